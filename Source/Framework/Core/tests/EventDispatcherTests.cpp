/*
 * Checks a static dispatcher that passes an event's type and payload to the listeners registered
 * for that type. Adding a listener returns a UUID reference, and a listener can be removed by that
 * reference or by an equal callback. Recorder listeners note who was called and with which payload
 * object, which makes order and identity visible to the tests. The registrations are static, so
 * the fixture resets them before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Source/Framework/Core/Events/EventDispatcher.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::ElementsAre;

constexpr const char* kType = "analytics_event_track";

class EventDispatcherTest : public ::testing::Test {
 protected:
  EventDispatcherTest() { EventDispatcher::Reset(); }
  ~EventDispatcherTest() override { EventDispatcher::Reset(); }

  // The callback captures the fixture, so it must not stay registered longer than the fixture
  // lives; the Reset in the destructor sees to that.
  EventDispatchAction Recorder(std::string name) {
    return EventDispatchAction([this, name](const std::string& eventType, const EventPayload& payload) {
      heard_.push_back(name);
      EXPECT_EQ(eventType, kType);
      // Keeps the address for comparison only. A payload written as {} at the call is gone once
      // the dispatch returns, so the pointer must not be followed later.
      payloads_.push_back(&payload);
    });
  }

  std::vector<std::string> heard_;
  std::vector<const EventPayload*> payloads_;
};

// 8-4-4-4-12 lower-case hex digits, version 4, RFC 4122 variant.
bool IsUuidV4(const std::string& text) {
  // The length is tested first, so the indexes are in range. Index 14 opens the third group (8 + 1
  // + 4 + 1) and holds the version; index 19 opens the fourth (14 + 4 + 1) and holds the variant,
  // which is 8, 9, a or b.
  if (text.size() != 36 || text[14] != '4' || std::string_view("89ab").find(text[19]) == std::string_view::npos) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

struct Forwarder {
  int calls = 0;
  void Forward(const std::string&, const EventPayload&) { ++calls; }
};

TEST_F(EventDispatcherTest, LaterRegistrationsHearFirstWithTheSamePayload) {
  for (const char* name : {"A", "B", "C"}) EventDispatcher::AddEventListener(kType, Recorder(name));
  const EventPayload payload{{"event_name", sys::Object("att_prompt")}};
  EventDispatcher::DispatchEvent(kType, payload);
  EXPECT_THAT(heard_, ElementsAre("C", "B", "A"));
  // Equal addresses prove that the listeners share the caller's payload and get no copies.
  EXPECT_THAT(payloads_, ElementsAre(&payload, &payload, &payload));
}

TEST_F(EventDispatcherTest, OnceListenerHearsOneDispatch) {
  EventDispatcher::AddEventListener(kType, Recorder("once"), true);
  EventDispatcher::AddEventListener(kType, Recorder("always"));
  // "always" was registered later and so hears first. The first dispatch gives "always", "once";
  // the second gives only "always".
  EventDispatcher::DispatchEvent(kType, {});
  EXPECT_EQ(EventDispatcher::EventListenerCountByType(kType), 1);
  EventDispatcher::DispatchEvent(kType, {});
  EXPECT_THAT(heard_, ElementsAre("always", "once", "always"));
}

TEST_F(EventDispatcherTest, OnceListenerSharingItsCallbackRemovesOnlyItself) {
  Forwarder forwarder;
  auto action = EventDispatchAction::Bind(forwarder, &Forwarder::Forward);
  EventDispatcher::AddEventListener(kType, action);
  // This one-time listener compares equal to the lasting one above, so removing it by callback
  // could take out the wrong entry. The call count shows that it does not: 2 after the first
  // dispatch, then 3, because one listener is left.
  EventDispatcher::AddEventListener(kType, EventDispatchAction::Bind(forwarder, &Forwarder::Forward), true);
  EventDispatcher::DispatchEvent(kType, {});
  EXPECT_EQ(forwarder.calls, 2);
  EventDispatcher::DispatchEvent(kType, {});
  EXPECT_EQ(forwarder.calls, 3);
  EventDispatcher::RemoveEventListener(kType, action);
  EXPECT_EQ(EventDispatcher::EventListenerCountByType(kType), 0);
}

TEST_F(EventDispatcherTest, ReferencesAreDistinctUuidsAndRemoveOneRegistration) {
  auto action = Recorder("A");
  auto first = EventDispatcher::AddEventListener(kType, action);
  // Registering one action twice makes two entries, each with its own reference, so a reference
  // can remove exactly one of them.
  auto second = EventDispatcher::AddEventListener(kType, action);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_TRUE(IsUuidV4(*first)) << *first;
  EventDispatcher::RemoveEventListener(kType, *first);
  EXPECT_EQ(EventDispatcher::EventListenerCountByType(kType), 1);
  // An unknown reference removes nothing and raises nothing.
  EventDispatcher::RemoveEventListener(kType, std::string_view("unknown"));
  EXPECT_EQ(EventDispatcher::EventListenerCountByType(kType), 1);
}

TEST_F(EventDispatcherTest, RejectsEmptyTypesAndCallbacksAndIgnoresUnknownTypes) {
  // A refused registration returns no reference and adds nothing to the count, so callers need to
  // check the result before they use it.
  EXPECT_EQ(EventDispatcher::AddEventListener("", Recorder("A")), std::nullopt);
  EXPECT_EQ(EventDispatcher::AddEventListener(kType, EventDispatchAction()), std::nullopt);
  EXPECT_EQ(EventDispatcher::EventListenerCountByType(""), 0);
  EXPECT_EQ(EventDispatcher::EventListenerCountByType(kType), 0);
  EventDispatcher::DispatchEvent("nobody", {});
  EXPECT_TRUE(heard_.empty());
}

TEST(EventDispatchAction, EqualWhenBoundToTheSameMethodAndObject) {
  Forwarder one;
  Forwarder two;
  EXPECT_EQ(EventDispatchAction::Bind(one, &Forwarder::Forward), EventDispatchAction::Bind(one, &Forwarder::Forward));
  EXPECT_FALSE(EventDispatchAction::Bind(one, &Forwarder::Forward) == EventDispatchAction::Bind(two, &Forwarder::Forward));
  auto lambda = EventDispatchAction([](const std::string&, const EventPayload&) {});
  // Callbacks made from lambdas are equal only when one is a copy of the other; the same code
  // written twice is not equal. To remove a listener by its callback, keep the action that was
  // registered.
  auto copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == EventDispatchAction([](const std::string&, const EventPayload&) {}));
}

}  // namespace
}  // namespace TovelGames::Framework::Core
