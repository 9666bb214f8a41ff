/*
 * Drives the life cycle manager through a headless host: a test injects pause, focus, quit or
 * reachability changes, steps frames and compares the notes that the handlers left. Subscribers
 * are wrapped so that each event they raise adds one line to a shared list, which makes the order
 * across subscribers and manager visible. Injected events are checked after a frame has run, while
 * reachability is polled about every 15 seconds, so those tests count frames. The last tests cover
 * disposal and a change of engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Core/AppLifeCycle/SortedEventSubscriber.h"
#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"
#include "Source/Framework/Core/tests/RuntimeHostTest.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using Testing::RuntimeHostTest;

using Notes = std::vector<std::string>;

// A subscriber that notes every event it raises as "<name>.<event>".
std::shared_ptr<SortedEventSubscriber> NotingSubscriber(std::shared_ptr<SortedEventSubscriber> subscriber,
                                                        Notes& notes) {
  // The name is copied into the handlers. Capturing the subscriber's shared_ptr instead would make
  // it own itself through its own events.
  const std::string name = subscriber->Name();
  // notes is captured by reference, so the list must outlive every handler that can still be
  // called.
  const auto note = [&notes, name](const std::string& event) { notes.push_back(name + "." + event); };
  subscriber->OnPause().Subscribe([note](LifeCycleEventSender) { note("OnPause"); });
  subscriber->OnResume().Subscribe([note](LifeCycleEventSender) { note("OnResume"); });
  subscriber->OnGainFocus().Subscribe([note](LifeCycleEventSender) { note("OnGainFocus"); });
  subscriber->OnLooseFocus().Subscribe([note](LifeCycleEventSender) { note("OnLooseFocus"); });
  subscriber->OnQuit().Subscribe([note](LifeCycleEventSender) { note("OnQuit"); });
  subscriber->OnPauseStateChanged().Subscribe([note](LifeCycleEventSender, const PauseStateChangeEventArgs& args) {
    note(args.IsPaused ? "Paused" : "Resumed");
  });
  subscriber->OnFocusStateChanged().Subscribe([note](LifeCycleEventSender, const FocusStateChangeEventArgs& args) {
    note(args.IsFocussed ? "Focussed" : "Unfocussed");
  });
  subscriber->OnInternetAvailabilityChange().Subscribe(
      [note](LifeCycleEventSender, const InternetAvailabilityChangeEventArgs& args) {
        note(args.IsOnline ? "Online" : "Offline");
      });
  return subscriber;
}

class AppLifeCycleManagerTest : public RuntimeHostTest {
 protected:
  // The manager's own events, noted as "manager.<event>".
  void NoteManagerEvents() {
    const auto note = [this](const std::string& event) { notes_.push_back("manager." + event); };
    manager_.OnPause().Subscribe([note](LifeCycleEventSender) { note("OnPause"); });
    manager_.OnResume().Subscribe([note](LifeCycleEventSender) { note("OnResume"); });
    manager_.OnGainFocus().Subscribe([note](LifeCycleEventSender) { note("OnGainFocus"); });
    manager_.OnLooseFocus().Subscribe([note](LifeCycleEventSender) { note("OnLooseFocus"); });
    manager_.OnQuit().Subscribe([note](LifeCycleEventSender) { note("OnQuit"); });
    manager_.OnPauseStateChanged().Subscribe([note](LifeCycleEventSender sender, const PauseStateChangeEventArgs& args) {
      // The manager's own events carry no sender; a subscriber's events carry the subscriber.
      EXPECT_EQ(sender, nullptr);
      note(args.IsPaused ? "Paused" : "Resumed");
    });
    manager_.OnFocusStateChanged().Subscribe([note](LifeCycleEventSender, const FocusStateChangeEventArgs& args) {
      note(args.IsFocussed ? "Focussed" : "Unfocussed");
    });
    manager_.OnInternetAvailabilityChange().Subscribe(
        [note](LifeCycleEventSender, const InternetAvailabilityChangeEventArgs& args) {
          note(args.IsOnline ? "Online" : "Offline");
        });
  }
  void Register(std::shared_ptr<SortedEventSubscriber> subscriber) {
    manager_.RegisterSortedEventSubscriber(NotingSubscriber(std::move(subscriber), notes_));
  }
  // Runs the frames of 15 seconds at 1/60 s a frame, plus one.
  void RunOneCheckPeriod() { Host().RunFrames(15 * 60 + 1); }

  // Declared before manager_ and therefore destroyed after it, since the handlers held through the
  // manager write into this list.
  Notes notes_;
  AppLifeCycleManager manager_;
};

TEST_F(AppLifeCycleManagerTest, SubscribersHearEveryEventInAscendingStableOrder) {
  // Registered as 5, -10, 5 and expected as internal, A, B: the lower order goes first, and equal
  // orders keep the order of registration.
  Register(std::make_shared<SortedEventSubscriber>(5, "A"));
  Register(std::make_shared<InternalEventSubscriber>(-10, "internal"));
  Register(std::make_shared<SortedEventSubscriber>(5, "B"));

  struct Case {
    const char* name;
    std::function<void()> cause;
    Notes expected;
  };
  // The cases run in sequence on one host and build on each other: resume needs the pause before
  // it, focus gained needs the loss, and quit comes last. Within one subscriber the specific event
  // precedes the state-change event, and a subscriber finishes both before the next one begins.
  const Case cases[] = {
      {"pause", [this] { Host().InjectPause(true); },
       {"internal.OnPause", "internal.Paused", "A.OnPause", "A.Paused", "B.OnPause", "B.Paused"}},
      {"resume", [this] { Host().InjectPause(false); },
       {"internal.OnResume", "internal.Resumed", "A.OnResume", "A.Resumed", "B.OnResume", "B.Resumed"}},
      {"focus lost", [this] { Host().InjectFocus(false); },
       {"internal.OnLooseFocus", "internal.Unfocussed", "A.OnLooseFocus", "A.Unfocussed", "B.OnLooseFocus",
        "B.Unfocussed"}},
      {"focus gained", [this] { Host().InjectFocus(true); },
       {"internal.OnGainFocus", "internal.Focussed", "A.OnGainFocus", "A.Focussed", "B.OnGainFocus", "B.Focussed"}},
      {"offline", [this] { Host().SetInternetReachability(stavo::NetworkReachability::NotReachable); },
       {"internal.Offline", "A.Offline", "B.Offline"}},
      {"quit", [this] { Host().InjectQuit(); }, {"internal.OnQuit", "A.OnQuit", "B.OnQuit"}},
  };
  Host().Step();  // the availability check's first run
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notes_.clear();
    c.cause();
    // A whole period for each case, because the offline change is noticed by the polling check and
    // not in the next frame.
    RunOneCheckPeriod();
    EXPECT_EQ(notes_, c.expected);
  }
}

// On pause, quit and a reachability change the manager's own handlers run before the subscribers;
// on resume and on focus changes in both directions they run after them.
TEST_F(AppLifeCycleManagerTest, TheManagersOwnEventsComeFirstOnPauseAndQuitAndLastOtherwise) {
  Register(std::make_shared<SortedEventSubscriber>(0, "S"));
  NoteManagerEvents();
  Host().Step();

  Host().InjectPause(true);
  Host().Step();
  EXPECT_THAT(notes_, ElementsAre("manager.OnPause", "manager.Paused", "S.OnPause", "S.Paused"));
  notes_.clear();
  Host().InjectPause(false);
  Host().Step();
  EXPECT_THAT(notes_, ElementsAre("S.OnResume", "S.Resumed", "manager.OnResume", "manager.Resumed"));
  notes_.clear();
  // Both focus changes are queued before one frame. The loss must reach the subscriber and the
  // manager completely before the gain starts, and the two must not cancel out.
  Host().InjectFocus(false);
  Host().InjectFocus(true);
  Host().Step();
  EXPECT_THAT(notes_, ElementsAre("S.OnLooseFocus", "S.Unfocussed", "manager.OnLooseFocus", "manager.Unfocussed",
                                  "S.OnGainFocus", "S.Focussed", "manager.OnGainFocus", "manager.Focussed"));
  notes_.clear();
  Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
  RunOneCheckPeriod();
  EXPECT_THAT(notes_, ElementsAre("manager.Offline", "S.Offline"));
  notes_.clear();
  Host().InjectQuit();
  Host().Step();
  EXPECT_THAT(notes_, ElementsAre("manager.OnQuit", "S.OnQuit"));
}

TEST_F(AppLifeCycleManagerTest, RegistrationKeepsOneEntryPerSubscriber) {
  auto subscriber = NotingSubscriber(std::make_shared<SortedEventSubscriber>(1, "S"), notes_);
  manager_.RegisterSortedEventSubscriber(subscriber);
  // The second registration is ignored; otherwise the quit below would be noted twice.
  manager_.RegisterSortedEventSubscriber(subscriber);
  // Unregistering a stranger is harmless. This one has the same order as S, so a match by order
  // alone would remove S and leave the notes empty.
  manager_.UnregisterSortedEventSubscriber(std::make_shared<SortedEventSubscriber>(1, "never registered"));
  Host().InjectQuit();
  Host().Step();
  EXPECT_THAT(notes_, ElementsAre("S.OnQuit"));

  // Null is refused at registration, so it never becomes an entry.
  EXPECT_THROW(manager_.RegisterSortedEventSubscriber(nullptr), sys::ArgumentNullException);
}

TEST_F(AppLifeCycleManagerTest, UnregisteredSubscribersHearNothingMore) {
  auto subscriber = NotingSubscriber(std::make_shared<SortedEventSubscriber>(1, "S"), notes_);
  manager_.RegisterSortedEventSubscriber(subscriber);
  // The local pointer keeps the subscriber alive, so the silence below comes from the
  // unregistering and not from its destruction.
  manager_.UnregisterSortedEventSubscriber(subscriber);
  Host().InjectPause(true);
  Host().Step();
  EXPECT_TRUE(notes_.empty());
}

// The failing subscriber has the lower order and runs first, so "next" is reached only if the
// exception is caught between the two.
TEST_F(AppLifeCycleManagerTest, AThrowingSubscriberIsLoggedAndTheNextOneIsStillNotified) {
  auto failing = std::make_shared<SortedEventSubscriber>(1, "failing");
  failing->OnQuit().Subscribe([](LifeCycleEventSender) { throw std::runtime_error("quit failed"); });
  manager_.RegisterSortedEventSubscriber(failing);
  Register(std::make_shared<SortedEventSubscriber>(2, "next"));
  // Capturing starts after the registrations, so the lines counted below stem from the quit.
  stavo::ConsoleCapture console;

  Host().InjectQuit();
  Host().Step();

  EXPECT_THAT(notes_, ElementsAre("next.OnQuit"));
  const auto lines = console.Lines();
  ASSERT_EQ(lines.size(), 2u);  // the record and its exception
  EXPECT_EQ(lines[0].type, stavo::LogType::Error);
  EXPECT_THAT(lines[0].text, EndsWith("Callback throws an exception during the execution"));
}

TEST_F(AppLifeCycleManagerTest, ASubscriberSeesItselfAsSender) {
  auto subscriber = std::make_shared<SortedEventSubscriber>(0, "S");
  LifeCycleEventSender sender = nullptr;
  subscriber->OnPause().Subscribe([&](LifeCycleEventSender from) { sender = from; });
  manager_.RegisterSortedEventSubscriber(subscriber);
  Host().InjectPause(true);
  Host().Step();
  // Compares addresses: the sender must be the registered object itself, not a copy.
  EXPECT_EQ(sender, subscriber.get());
}

// The plain constructor accepts orders from zero upward and throws below it.
// InternalEventSubscriber takes negative orders too, which lets framework code run ahead of every
// game subscriber.
TEST(SortedEventSubscriberOrder, OrdersBelowZeroAreForTheFrameworkOnly) {
  try {
    SortedEventSubscriber subscriber(-1, "game");
    // Reached only when the constructor accepted -1.
    ADD_FAILURE() << "no exception";
  } catch (const sys::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Below zero order reserved for frameworks.");
  }
  // The smallest int32 shows that the order is kept as given, without clamping.
  const InternalEventSubscriber internal(std::numeric_limits<std::int32_t>::min(), "analytics");
  EXPECT_EQ(internal.Order(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(SortedEventSubscriber(0, "zero").Order(), 0);
}

TEST_F(AppLifeCycleManagerTest, ReachabilityChangesAreReportedEveryFifteenSeconds) {
  Register(std::make_shared<SortedEventSubscriber>(0, "S"));
  Host().Step();  // first check: still reachable, nothing to report

  Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
  // 15 seconds are 900 frames at 60 a second. After 898 the check is not yet due; the three frames
  // that follow reach 901 and must contain it.
  Host().RunFrames(15 * 60 - 2);
  EXPECT_TRUE(notes_.empty());
  Host().RunFrames(3);
  EXPECT_THAT(notes_, ElementsAre("S.Offline"));

  // Carrier data counts as reachable.
  notes_.clear();
  Host().SetInternetReachability(stavo::NetworkReachability::ReachableViaCarrierDataNetwork);
  RunOneCheckPeriod();
  EXPECT_THAT(notes_, ElementsAre("S.Online"));

  // Away and back within one period: nothing to report.
  notes_.clear();
  Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
  // One second offline falls between two checks. The check compares the state it finds with the
  // last one it saw, so a change that was undone in between leaves no trace.
  Host().RunFrames(60);
  Host().SetInternetReachability(stavo::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Runs long enough to include the next check, so the empty list is not just a matter of looking
  // too early.
  RunOneCheckPeriod();
  EXPECT_TRUE(notes_.empty());
}

TEST_F(AppLifeCycleManagerTest, AChangeDuringAPauseIsReportedInTheFirstFrameAfterTheResume) {
  Register(std::make_shared<SortedEventSubscriber>(0, "S"));
  Host().Step();
  Host().InjectPause(true);
  Host().Step();
  Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
  RunOneCheckPeriod();  // no checks while paused
  EXPECT_THAT(notes_, ElementsAre("S.OnPause", "S.Paused"));

  notes_.clear();
  Host().InjectPause(false);
  // One frame is enough: after a resume the check runs at once instead of waiting for a new
  // 15-second period.
  Host().Step();
  // The resume events come before the late Offline, so a subscriber knows it is running again when
  // it hears of the network.
  EXPECT_THAT(notes_, ElementsAre("S.OnResume", "S.Resumed", "S.Offline"));
}

TEST_F(AppLifeCycleManagerTest, DisposeRemovesTheHandlersAndTheSubscribersUntilInitializedAgain) {
  Register(std::make_shared<SortedEventSubscriber>(0, "S"));
  NoteManagerEvents();
  manager_.Dispose();
  // An empty task list shows that the polling task was removed too, not only the event handlers.
  EXPECT_EQ(StavoPlatformBroadcaster::Initialize()->GetTaskManager()->Count(), 0);  // the check stopped
  Host().InjectPause(true);
  Host().Step();
  EXPECT_TRUE(notes_.empty());

  // Installs the handlers again but does not bring the subscribers back.
  manager_.Initialize();
  Host().InjectPause(false);
  Host().Step();
  // The handlers on the manager's own events outlived Dispose, while S would have to be registered
  // again.
  EXPECT_THAT(notes_, ElementsAre("manager.OnResume", "manager.Resumed"));
}

TEST_F(AppLifeCycleManagerTest, TheManagerFollowsANewEngine) {
  Register(std::make_shared<SortedEventSubscriber>(0, "S"));
  // The manager outlives the engine. Its handlers were installed on the old engine's broadcaster,
  // so the pause on the new host does not reach it.
  StartHost(Config());
  Host().InjectPause(true);
  Host().Step();
  EXPECT_TRUE(notes_.empty());  // nothing has used the manager in this engine yet

  manager_.OnPause();  // any use installs the handlers on this engine's broadcaster
  Host().InjectPause(false);
  Host().Step();
  // S was registered under the first engine and is still in the list, so it needs no second
  // registration.
  EXPECT_THAT(notes_, ElementsAre("S.OnResume", "S.Resumed"));
}

}  // namespace
}  // namespace TovelGames::Framework::Core
