// The consent-management stand-in draws its screen with the services it asks about; a tap on accept or
// deny answers it and takes the panel away.

#include "Engine/UI/UsercentricsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/tests/UiTest.h"

namespace stavo {
namespace {

class UsercentricsScreenTest : public testing::UiTest {
 protected:
  // The platform is one shared instance that outlives a test, so it is reset both before and
  // after. The answer has to be set before Initialize, which uses it.
  UsercentricsScreenTest() {
    UsercentricsPlatform::Shared().Reset();
    UsercentricsPlatform::Shared().AnswerInitializationWith(
        {true, {{"analytics", false, "Analytics Inc.", false}, {"essential", true, "Our App", true}}});
    UsercentricsPlatform::Shared().Initialize({}, {}, {});
    UsercentricsScreen::Install();
  }
  ~UsercentricsScreenTest() override { UsercentricsPlatform::Shared().Reset(); }

  // Shows the first layer, steps a frame so the screen is built, checks the service names and taps
  // the centre of the named button. If no such button exists or no answer comes, the result stays
  // empty and the caller's comparison fails.
  std::optional<std::vector<bool>> ShowAndTap(const std::string& buttonName) {
    std::optional<std::vector<bool>> answer;
    UsercentricsPlatform::Shared().Show(UsercentricsPlatform::Layer::First, [&](const UsercentricsConsentUserResponse& r) {
      // Makes an empty list first, so an answer without consents still differs from no answer at
      // all.
      answer.emplace();
      for (const auto& consent : r.consents) answer->push_back(consent.status);
    });
    Host().Step();
    std::vector<std::string> texts;
    for (const auto& label : GetEngine().FindObjectsOfType<TextLabel>()) texts.push_back(label->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Analytics Inc."), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Our App (essential)"), texts.end());
    for (const auto& rect : GetEngine().FindObjectsOfType<RectTransform>()) {
      if (rect->GetSceneObject().Name() != buttonName) continue;
      const ScreenRect onScreen = ScreenRectOf(*rect);
      Tap((onScreen.min + onScreen.max) * 0.5f);
      break;
    }
    Host().Step();
    return answer;
  }
};

TEST_F(UsercentricsScreenTest, AcceptConsentsToEveryServiceAndDenyKeepsTheEssentialOnes) {
  // The values follow the order of the services given in the fixture: analytics, then the
  // essential one. The second call also shows that the screen can come up again after it was
  // answered.
  EXPECT_EQ(ShowAndTap("AcceptButton"), (std::vector<bool>{true, true}));
  EXPECT_FALSE(UsercentricsPlatform::Shared().ShownLayer());
  EXPECT_EQ(ShowAndTap("DenyButton"), (std::vector<bool>{false, true}));
  for (const auto& rect : GetEngine().FindObjectsOfType<RectTransform>()) {
    EXPECT_NE(rect->GetSceneObject().Name(), "UsercentricsScreen") << "the panel is taken away";
  }
}

}  // namespace
}  // namespace stavo
