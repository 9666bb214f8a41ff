/*
 * Checks that the wrapper around an ad SDK's custom content item reads its texts from that item
 * and forwards the tracking calls in order, and that it can't be built without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Sdk/Ads/Testing/MockCustomContent.h"
#include "Source/Framework/Services/Advertising/QADE/QADECustomContentInternal.h"

namespace TovelGames::Framework::Services::Advertising::QADE {
namespace {

using ::Qalvi::QADE::Testing::MockCustomContent;

TEST(QADECustomContentInternalTests, AnswersWhatTheEngineItemHoldsAndPassesEveryCallOnUnchanged) {
  // The strict mock fails the test on any call that isn't expected below, so the wrapper can't add
  // calls of its own.
  auto item = std::make_shared<::testing::StrictMock<MockCustomContent>>();
  item->slotName = "CC";
  item->JSONPayloadString = R"({"title":"Hi"})";
  QADECustomContentInternal wrapper(item);

  EXPECT_EQ(wrapper.SlotName(), "CC");
  // The line item was never set, and it must come back as absent, not as empty text.
  EXPECT_EQ(wrapper.LineItemId(), std::nullopt);
  EXPECT_EQ(wrapper.PayloadJsonString(), R"({"title":"Hi"})");

  ::testing::InSequence order;
  EXPECT_CALL(*item, TrackDisplayed());
  EXPECT_CALL(*item, TrackClicked(std::optional<std::string>("https://a")));
  // A missing address has to arrive as an empty optional, distinct from an empty string.
  EXPECT_CALL(*item, TrackAndHandleClicked(std::optional<std::string>()));
  EXPECT_CALL(*item, TrackFailedToDisplay(std::optional<std::string>("no room")));
  EXPECT_CALL(*item, Dispose());
  wrapper.TrackDisplayed();
  wrapper.TrackClicked("https://a");
  wrapper.TrackAndHandleClicked(std::nullopt);
  wrapper.TrackFailedToDisplay("no room");
  wrapper.Dispose();
}

TEST(QADECustomContentInternalTests, RefusesAMissingEngineItem) {
  EXPECT_THROW(QADECustomContentInternal(nullptr), sys::ArgumentNullException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::QADE
