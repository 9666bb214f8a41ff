/*
 * Pins down the delivery rules of the message bus: order, duplicates, changes and nested
 * publications during a delivery, exceptions and bad topics. Three recorders share one log, so its
 * lines show the order of deliveries across subscribers and topics. An action attached to a
 * recorder lets a test act on the bus from inside a delivery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Game/Core/MessageBus/MessageBus.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;

// Records its name on delivery, then runs an optional action.
class Recorder final : public MessageBus::Subscriber {
 public:
  // The name is copied in, but the log is held by reference and must outlive the recorder.
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnEvent(const MessageBus::Event& event) override {
    // The line holds the topic's number, as in "b:12" for SCORE_UPDATE, so renumbering the enum
    // changes the expected strings.
    log_.push_back(name_ + ":" + std::to_string(static_cast<int>(event.topic)));
    // Runs after the line is logged, so whatever the action causes appears below it.
    if (action) action();
  }
  std::function<void()> action;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class MessageBusTest : public ::testing::Test {
 protected:
  MessageBus bus;
  // Declared before the recorders, which bind to it when they are constructed.
  std::vector<std::string> log;
  Recorder a{"a", log};
  Recorder b{"b", log};
  Recorder c{"c", log};
};

// Subscribing b before a shows that the order comes from the subscriptions and not from the names
// or the objects' addresses.
TEST_F(MessageBusTest, DeliversInSubscriptionOrderOnlyToTheTopic) {
  bus.Subscribe(Topic::SCORE_UPDATE, b);
  bus.Subscribe(Topic::SCORE_UPDATE, a);
  bus.Subscribe(Topic::GAME_END, c);
  bus.Publish(MessageBus::Event(Topic::GAME_PAUSE, nullptr));
  EXPECT_TRUE(log.empty());
  bus.Publish(MessageBus::Event(Topic::SCORE_UPDATE, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"b:12", "a:12"}));
}

// Two deliveries, then one more after a single unsubscribe, make 3 lines. Unsubscribing b, which
// never subscribed, changes nothing.
TEST_F(MessageBusTest, DuplicateSubscriptionDeliversTwiceAndUnsubscribeRemovesOne) {
  bus.Subscribe(Topic::BLOCK_PLACE, a);
  bus.Subscribe(Topic::BLOCK_PLACE, a);
  bus.Publish(MessageBus::Event(Topic::BLOCK_PLACE, nullptr));
  EXPECT_EQ(log.size(), 2U);
  bus.Unsubscribe(Topic::BLOCK_PLACE, a);
  bus.Unsubscribe(Topic::BLOCK_PLACE, b);
  bus.Publish(MessageBus::Event(Topic::BLOCK_PLACE, nullptr));
  EXPECT_EQ(log.size(), 3U);
}

// During the first publication a removes itself and b and adds c, yet b still gets that event and
// c does not. The second publication reaches c alone.
TEST_F(MessageBusTest, ChangesDuringDeliveryCountFromTheNextPublication) {
  a.action = [&] {
    bus.Unsubscribe(Topic::PIECE_DROP, a);
    bus.Unsubscribe(Topic::PIECE_DROP, b);
    bus.Subscribe(Topic::PIECE_DROP, c);
  };
  bus.Subscribe(Topic::PIECE_DROP, a);
  bus.Subscribe(Topic::PIECE_DROP, b);
  bus.Publish(MessageBus::Event(Topic::PIECE_DROP, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"a:5", "b:5"}));
  log.clear();
  bus.Publish(MessageBus::Event(Topic::PIECE_DROP, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"c:5"}));
}

// While handling topic 3, a publishes topic 9, which reaches c and b in full before b gets the
// outer event.
TEST_F(MessageBusTest, NestedPublicationIsDeliveredBeforeTheOuterOneContinues) {
  a.action = [&] { bus.Publish(MessageBus::Event(Topic::MERGE_CHAIN_END, nullptr)); };
  bus.Subscribe(Topic::BLOCKS_MERGE, a);
  bus.Subscribe(Topic::BLOCKS_MERGE, b);
  bus.Subscribe(Topic::MERGE_CHAIN_END, c);
  bus.Subscribe(Topic::MERGE_CHAIN_END, b);
  bus.Publish(MessageBus::Event(Topic::BLOCKS_MERGE, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"a:3", "c:9", "b:9", "b:3"}));
}

// The recorder logs before it throws, so a's line is there; b, next in order, gets nothing.
TEST_F(MessageBusTest, SubscriberExceptionStopsDeliveryAndReachesThePublisher) {
  a.action = [] { throw std::runtime_error("boom"); };
  bus.Subscribe(Topic::GAME_END, a);
  bus.Subscribe(Topic::GAME_END, b);
  EXPECT_THROW(bus.Publish(MessageBus::Event(Topic::GAME_END, nullptr)), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"a:13"}));
}

TEST_F(MessageBusTest, EventCarriesOriginAndData) {
  auto data = std::make_shared<const MessageBus::EventData>(MessageBus::EventData{{"score", sys::Object(42)}});
  const MessageBus::Event event(Topic::SCORE_UPDATE, sys::Object(std::string("origin")), data);
  EXPECT_EQ(*event.data->at("score").As<int>(), 42);
  EXPECT_EQ(*event.origin.As<std::string>(), "origin");
}

// The cast makes a value that is no topic, and the bus refuses it at subscription.
TEST_F(MessageBusTest, UnknownTopicIsRejected) {
  EXPECT_THROW(bus.Subscribe(static_cast<Topic>(20), a), sys::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Plovix::Game
