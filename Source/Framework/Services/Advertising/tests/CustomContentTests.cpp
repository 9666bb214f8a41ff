/*
 * Checks that the custom content wrapper hands its getters and tracking calls to the item behind
 * it, by giving it an item that writes down what it hears.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/AdTypes/CustomContent.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {
namespace {

using ::testing::ElementsAre;

// An item that answers fixed texts and notes what it was told.
class RecordingItem final : public ICustomContentInternal {
 public:
  AdEventArgs::NullableText LineItemId() const override { return "line"; }
  // One text is absent on purpose: the wrapper must keep it absent and not turn it into an empty
  // string.
  AdEventArgs::NullableText SlotName() const override { return std::nullopt; }
  AdEventArgs::NullableText PayloadJsonString() const override { return R"({"title":"x"})"; }
  void TrackClicked(const AdEventArgs::NullableText& url) override { calls.push_back("clicked " + url.value_or("")); }
  void TrackAndHandleClicked(const AdEventArgs::NullableText& url) override {
    calls.push_back("handled " + url.value_or(""));
  }
  void TrackDisplayed() override { calls.push_back("displayed"); }
  void TrackFailedToDisplay(const AdEventArgs::NullableText& message) override {
    calls.push_back("failed " + message.value_or(""));
  }
  void Dispose() override { calls.push_back("disposed"); }

  std::vector<std::string> calls;
};

TEST(CustomContentTest, EveryMemberGoesToTheItemUnchanged) {
  // The test keeps its own share of the item, so the recorded calls can still be read after the
  // wrapper has been disposed.
  auto item = std::make_shared<RecordingItem>();
  CustomContent content(item);
  EXPECT_EQ(content.LineItemId(), "line");
  EXPECT_EQ(content.SlotName(), std::nullopt);
  EXPECT_EQ(content.PayloadJsonString(), R"({"title":"x"})");
  content.TrackDisplayed();
  content.TrackClicked("u1");
  content.TrackAndHandleClicked("u2");
  content.TrackFailedToDisplay("too big");
  content.Dispose();
  // The match is on order and number as well as text, so a call forwarded twice, or a click sent
  // to the wrong one of the two click methods, fails here.
  EXPECT_THAT(item->calls, ElementsAre("displayed", "clicked u1", "handled u2", "failed too big", "disposed"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
