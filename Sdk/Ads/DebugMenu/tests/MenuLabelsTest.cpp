// The version strip and the player-id labels show what the facade and the native ad SDK stand-in
// report, "N/A" where there is nothing to show.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/QADEPlayerIdManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIVersionLabel.h"
#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::TextLabel;

using MenuLabelsTest = StartedFacadeTest;

TEST_F(MenuLabelsTest, TheVersionStripShowsTheSdkAndEngineVersionsFromItsFirstFrame) {
  ClientParameters::Instance().SdkVersion = "13.0.0";
  stavo::SceneObject& strip = NewObject("Version");
  const auto label = strip.AddComponent<TextLabel>();
  strip.AddComponent<QADEUIVersionLabel>();
  // Adding the component writes nothing yet; the text appears with the frame run below.
  EXPECT_EQ(label->text(), "");
  Host().RunFrames(1);
  EXPECT_EQ(label->text(), "QADE 13.0.0 Built with Stavo 1.0.0");
}

TEST_F(MenuLabelsTest, PlayerIdsShowTheGamesIdAndTheSdksAnonymousOneOrNotApplicable) {
  sdk_->Answer("getAnonymousQid", std::string("anon-7"));
  struct Case {
    std::optional<std::string> playerId;
    bool engineSide;
    std::string shownId, shownAnonymous;
  };
  // An id that is missing, empty or only spaces shows "N/A"; any other gets the prefix "18:". The
  // anonymous id depends on engineSide alone: when it is true the label shows "N/A", although the
  // SDK would still answer "anon-7".
  const Case cases[] = {
      {"123", false, "18:123", "anon-7"},
      {"", false, "N/A", "anon-7"},
      {"  ", false, "N/A", "anon-7"},
      {std::nullopt, true, "N/A", "N/A"},
      {"5", true, "18:5", "N/A"},
  };
  for (const auto& c : cases) {
    auto user = std::make_shared<UserContext>();
    // Leaves the id unset for nullopt, which is a different case from an empty id.
    if (c.playerId) user->SetPlayerId(*c.playerId);
    facade_->SetQadeContext(std::make_shared<QadeContext>(user, "2.15.4", true));
    facade_->SetImplementationExperimentationEnabled(c.engineSide);
    facade_->SetInitializationConfiguration(std::make_shared<InitializationConfiguration>(
        "config", InitializationConfiguration::Implementation::StavoQade, nullptr));
    const auto playerId = NewObject("PlayerId").AddComponent<TextLabel>();
    const auto anonymous = NewObject("Anonymous").AddComponent<TextLabel>();
    // Comes after the context and configuration are set, because the texts are compared without
    // running a frame.
    NewObject("Ids").AddComponent<QADEPlayerIdManager>(playerId, anonymous);
    EXPECT_EQ(playerId->text(), c.shownId) << c.playerId.value_or("(none)");
    EXPECT_EQ(anonymous->text(), c.shownAnonymous) << c.engineSide;
  }
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
