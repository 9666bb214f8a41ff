// Links that open the application: the launch link from the configuration, activations raised to the
// handlers of the moment, and the escape of query values.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/DeepLinks.h"
#include "Engine/Core/UrlEscape.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DeepLinksTest : public EngineTest {};

TEST_F(DeepLinksTest, TheLaunchLinkComesFromTheConfiguration) {
  // The fixture's own configuration sets no launch link, which reads as an empty string.
  EXPECT_EQ(DeepLinks::LaunchUrl(), "");
  EngineConfig config = Config();
  config.launchUrl = "https://shop.example.com/store-open/app?zt=1";
  StartHost(std::move(config));
  EXPECT_EQ(DeepLinks::LaunchUrl(), "https://shop.example.com/store-open/app?zt=1");
}

TEST_F(DeepLinksTest, AnActivationReachesTheHandlersOfItsMomentInOrder) {
  std::vector<std::string> heard;
  // Optional, so that the first handler can end one subscription and begin another while a link is
  // being delivered.
  std::optional<DeepLinkSubscription> second;
  std::optional<DeepLinkSubscription> late;
  DeepLinkSubscription first = DeepLinks::Subscribe([&](const std::string& url) {
    heard.push_back("first " + url);
    second.reset();  // unsubscribed before its turn: hears nothing
    // Subscribed in the middle of the first delivery, so it must hear only the second link. The
    // check on late keeps the second delivery from subscribing again.
    if (!late) late = DeepLinks::Subscribe([&](const std::string& lateUrl) { heard.push_back("late " + lateUrl); });
  });
  second = DeepLinks::Subscribe([&](const std::string& url) { heard.push_back("second " + url); });

  DeepLinks::Inject("https://a.example/1");
  DeepLinks::Inject("https://a.example/2");
  EXPECT_THAT(heard, ElementsAre("first https://a.example/1", "first https://a.example/2", "late https://a.example/2"));

  heard.clear();
  // The second subscription was already dropped inside the handler, so after these two resets
  // nobody is left to hear the third link.
  first.Reset();
  late.reset();
  DeepLinks::Inject("https://a.example/3");
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DeepLinksTest, ASubscriptionMayOutliveTheEngine) {
  DeepLinkSubscription kept = DeepLinks::Subscribe([](const std::string&) {});
  // Ends the engine while the subscription is still held; resetting it afterwards must do no harm.
  host_.reset();
  kept.Reset();
}

// Escaping works on UTF-8 bytes, so "ü" becomes %C3%BC. A space becomes %20, not a plus sign, and
// a percent sign is itself escaped, so escaping a value twice changes it again.
TEST(UrlEscapeTest, KeepsOnlyTheUnreservedCharacters) {
  struct Case {
    const char* value;
    const char* escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b+c", "a%20b%2Bc"},
      {"x=1&y=%", "x%3D1%26y%3D%25"},
      {"JWT.eyJ/ab+c==", "JWT.eyJ%2Fab%2Bc%3D%3D"},
      {"de_DE:ü", "de_DE%3A%C3%BC"},
      {"?#[]@!$'()*,;", "%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeUrlValue(c.value), c.escaped) << c.value;
}

}  // namespace
}  // namespace stavo::testing
