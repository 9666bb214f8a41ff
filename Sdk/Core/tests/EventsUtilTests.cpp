/*
 * Covers the event helpers by what happens when a handler throws, is missing, or changes the
 * subscriptions. SafeEvent and SafeInvoke catch a handler's exception and log it under the
 * handler's type name, and they refuse to run without a logger. PropertyUpdatedNotifier does
 * neither: its handlers' exceptions reach the code that changed the property. RecordingLogger and
 * PreconditionFailures collect what would be reported, so each test can compare the exact records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PreconditionFailures.h"
#include "RecordingLogger.h"
#include "Sdk/Core/Collections/KeyValueList.h"
#include "Sdk/Core/Events/EventsUtil.h"
#include "Sdk/Core/Events/PropertyUpdatedNotifier.h"
#include "Sdk/Core/Events/SafeEvent.h"

namespace Qalvi::Core::EventsUtilTests {

// Stands outside the unnamed namespace because its type name is part of the expected log text;
// inside, the name would carry an extra unnamed part.
struct FailingHandler {
  void operator()(int) const { throw std::runtime_error("handler broke"); }
};

namespace {

using Tasks::testing::RecordingLogger;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using testing::PreconditionFailures;
using ::testing::SizeIs;
using Util::KeyValueList;
using Util::PropertyUpdatedEventArgs;
using Util::PropertyUpdatedNotifier;
using Util::SafeEvent;

// The last word is the name of the argument that was null.
const std::string kNullLog = "Precondition Failed! Object is null when it's supposed to be not null. log";

TEST(SafeEvent, AThrowingHandlerIsLoggedByNameAndTheLaterHandlersStillRun) {
  RecordingLogger log;
  SafeEvent<int> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int value) { calls.push_back("first " + std::to_string(value)); });
  event.Subscribe(FailingHandler());
  event.Subscribe(std::function<void(int)>());  // a missing handler is skipped
  event.Subscribe([&](int value) { calls.push_back("third " + std::to_string(value)); });

  event.Raise(&log, 5);

  EXPECT_THAT(calls, ElementsAre("first 5", "third 5"));
  const auto lines = log.Lines();
  // One record for four subscriptions: the empty function is passed over without being logged as a
  // failure.
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_EQ(lines[0].level, QLogger::LogLevel::Error);
  EXPECT_EQ(lines[0].text, "Encountered exception in event handler: Qalvi.Core.EventsUtilTests.FailingHandler.");
  EXPECT_EQ(lines[0].exceptionMessage, "handler broke");
}

TEST(SafeEvent, WithoutALoggerNoHandlerRunsAndThePreconditionFails) {
  PreconditionFailures failures;
  SafeEvent<> event;
  int calls = 0;
  event.Subscribe([&] { ++calls; });
  // The logger is checked before the handlers run, so the counter stays at zero even though the
  // handler itself would not throw.
  event.Raise(nullptr);
  EXPECT_EQ(calls, 0);
  EXPECT_THAT(failures.Texts(), ElementsAre(kNullLog));
}

TEST(SafeEvent, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  RecordingLogger log;
  SafeEvent<> event;
  std::vector<std::string> calls;
  // Captured by reference because the id is known only after the first handler has been
  // subscribed; by the time of the raise it holds the real id.
  sys::SubscriptionId second = 0;
  event.Subscribe([&] {
    calls.push_back("first");
    event.Unsubscribe(second);
    event.Subscribe([&] { calls.push_back("added"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });

  event.Raise(&log);
  // The raise works on the handlers present when it began: "second" still runs after being
  // unsubscribed, and "added" waits for a later raise.
  EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST(EventsUtil, SafeInvokeCallsOneHandlerAndContainsItsException) {
  RecordingLogger log;
  std::vector<std::string> seen;
  const std::function<void(const std::string&, int)> handler = [&](const std::string& sender, int value) {
    seen.push_back(sender + ":" + std::to_string(value));
  };
  Util::EventsUtil::SafeInvoke(handler, &log, std::string("client"), 3);
  EXPECT_THAT(seen, ElementsAre("client:3"));

  // The handler is wrapped in a std::function, yet the log must name the wrapped type.
  const std::function<void(int)> failing = FailingHandler();
  Util::EventsUtil::SafeInvoke(failing, &log, 1);
  ASSERT_THAT(log.Lines(), SizeIs(1));
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("FailingHandler"));
}

TEST(EventsUtil, SafeInvokeWithoutHandlerDoesNothingAndWithoutLoggerFailsItsPrecondition) {
  PreconditionFailures failures;
  RecordingLogger log;
  // A missing handler is a normal case: it leaves neither a log line nor a failed precondition.
  Util::EventsUtil::SafeInvoke(std::function<void()>(), &log);
  EXPECT_THAT(log.Lines(), IsEmpty());
  EXPECT_THAT(failures.Texts(), IsEmpty());

  bool called = false;
  Util::EventsUtil::SafeInvoke(std::function<void(bool)>([&](bool) { called = true; }), nullptr, true);
  EXPECT_FALSE(called);
  EXPECT_THAT(failures.Texts(), ElementsAre(kNullLog));
}

enum class Field { Name, Size };

// TryNotifyPropertyUpdated compares first, then assigns, then raises, and returns whether there
// was a change. The handler reads the field itself, so "Name=b" proves that the assignment came
// before the raise.
TEST(PropertyUpdatedNotifier, RaisesOnlyForARealChangeWithTheFieldAlreadyUpdated) {
  PropertyUpdatedNotifier<Field> notifier;
  std::string name = "a";
  std::vector<std::string> seen;
  notifier.PropertyUpdated().Subscribe(
      [&](const PropertyUpdatedNotifier<Field>& sender, const PropertyUpdatedEventArgs<Field>& args) {
        EXPECT_EQ(&sender, &notifier);
        seen.push_back(std::string(args.Property() == Field::Name ? "Name" : "Size") + "=" + name);
      });

  EXPECT_FALSE(notifier.TryNotifyPropertyUpdated(name, std::string("a"), Field::Name));
  EXPECT_THAT(seen, IsEmpty());
  EXPECT_TRUE(notifier.TryNotifyPropertyUpdated(name, std::string("b"), Field::Name));
  EXPECT_EQ(name, "b");
  // Raises without comparing anything. The text is "Size=b" because the handler prints the name
  // variable whichever property is reported.
  notifier.NotifyPropertyUpdated(Field::Size);
  EXPECT_THAT(seen, ElementsAre("Name=b", "Size=b"));

  std::shared_ptr<int> none;
  // Two null pointers count as equal, so nothing is raised; going from null to an object is a
  // change.
  EXPECT_FALSE(notifier.TryNotifyPropertyUpdated(none, std::shared_ptr<int>(), Field::Size));
  EXPECT_TRUE(notifier.TryNotifyPropertyUpdated(none, std::make_shared<int>(1), Field::Size));
}

TEST(PropertyUpdatedNotifier, AThrowingHandlerReachesTheCallerAfterTheFieldChanged) {
  PropertyUpdatedNotifier<Field> notifier;
  int later = 0;
  notifier.PropertyUpdated().Subscribe([](const auto&, const auto&) { throw std::runtime_error("no"); });
  notifier.PropertyUpdated().Subscribe([&](const auto&, const auto&) { ++later; });
  int size = 1;
  // There is no rollback: size stays 2 after the throw, and the second handler is not reached.
  // Callers must expect the new value even when the call fails.
  EXPECT_THROW(notifier.TryNotifyPropertyUpdated(size, 2, Field::Size), std::runtime_error);
  EXPECT_EQ(size, 2);
  EXPECT_EQ(later, 0);
}

TEST(KeyValueList, KeepsDuplicateKeysInTheOrderAdded) {
  KeyValueList<std::string, int> list;
  list.Add("k", 1);
  list.Add("j", 2);
  list.Add("k", 3);
  // The second "k" neither replaces the first nor moves next to it.
  EXPECT_THAT(list, ElementsAre(Pair("k", 1), Pair("j", 2), Pair("k", 3)));
}

}  // namespace
}  // namespace Qalvi::Core::EventsUtilTests
