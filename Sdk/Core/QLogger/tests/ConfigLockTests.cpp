/*
 * Checks when the configuration lock is held while change callbacks run, and that logging goes on
 * while the configuration changes. Callbacks probe the lock from a second thread, because the
 * raising thread can take it again and would learn nothing. Changes are raised after the lock is
 * released, except for the registration made inside the first read of the configuration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/Logger.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {
namespace {

using ConfigLock = QLoggerTest;

bool AnotherThreadCanTakeTheLock() {
  // The launch policy forces a separate thread, and get() waits for its answer. The probe never
  // blocks, and it gives the lock back when the lambda ends.
  return std::async(std::launch::async,
                    [] {
                      const std::unique_lock lock(Config::LockObject(), std::try_to_lock);
                      return lock.owns_lock();
                    })
      .get();
}

TEST_F(ConfigLock, TheFirstReadRaisesTheChangeWhileHoldingTheLockAndSubscribersTakeItAgain) {
  // Holds index 0, so the default "console" appender gets index 1 and the mask 2.
  Install(ConfigOf({}), {{"placeholder", recorder_}});
  std::vector<bool> lockFreeForOthers;
  const auto subscription = Config::OnConfigChanged().Subscribe([&] {
    lockFreeForOthers.push_back(AnotherThreadCanTakeTheLock());
    // Reads again on the raising thread; the first of these reads may be the one that raises.
    Config::Current()->GetAppenders("Any", LogLevel::Info);
    // Would deadlock under the first read if the lock could not be taken again by the thread that
    // holds it.
    Config::GetAppender(0);
  });

  Config::SetCurrent(nullptr);  // raised after the lock is released
  const std::uint32_t mask = Config::Current()->GetAppenders("Any", LogLevel::Info);
  Config::OnConfigChanged().Unsubscribe(subscription);

  EXPECT_EQ(mask, 2u) << "the default line routes Info to the new \"console\" at index 1";
  // Loggers that follow changes may make the first read before this subscriber runs, so the nested
  // delivery can come first.
  ASSERT_EQ(lockFreeForOthers.size(), 2u);
  // Counted instead of compared in order, because the nested delivery may come before or after the
  // outer one.
  EXPECT_EQ(std::count(lockFreeForOthers.begin(), lockFreeForOthers.end(), true), 1)
      << "the change of the current configuration, raised after the lock was released";
  EXPECT_EQ(std::count(lockFreeForOthers.begin(), lockFreeForOthers.end(), false), 1)
      << "the registration of \"console\" inside the first read, raised under the lock";
}

TEST_F(ConfigLock, ChangesRaisedOutsideTheFirstReadComeAfterTheLockIsReleased) {
  std::vector<bool> lockFreeForOthers;
  const auto subscription =
      Config::OnConfigChanged().Subscribe([&] { lockFreeForOthers.push_back(AnotherThreadCanTakeTheLock()); });
  Config::SetCurrent(ConfigOf({"/enable/warn/.*/console"}));
  Config::RegisterAppender("another", std::make_shared<RecordingAppender>());
  Config::SetPlayerId("p1");
  Config::OnConfigChanged().Unsubscribe(subscription);
  // One entry for each of the three calls above, all made with the lock free.
  EXPECT_EQ(lockFreeForOthers, (std::vector<bool>{true, true, true}));
}

TEST_F(ConfigLock, AThrowingSubscriberIsSwallowedAndEndsThatDelivery) {
  int later = 0;
  const auto throwing = Config::OnConfigChanged().Subscribe([] { throw std::runtime_error("subscriber failed"); });
  const auto counting = Config::OnConfigChanged().Subscribe([&] { ++later; });
  // The throwing callback was subscribed first, so this delivery ends before the counting one is
  // reached.
  EXPECT_NO_THROW(Config::SetPlayerId("p1"));
  Config::OnConfigChanged().Unsubscribe(throwing);
  Config::SetPlayerId("p2");
  Config::OnConfigChanged().Unsubscribe(counting);
  // Only "p2" was counted, after the throwing callback had been removed.
  EXPECT_EQ(later, 1);
}

TEST_F(ConfigLock, LoggingOnManyThreadsWhileTheConfigurationChanges) {
  Logger logger("Tests.Concurrent");
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&] {
      while (!stop.load()) logger.Info("record {0}", 1);
    });
  }
  for (int i = 0; i < 50; ++i) {
    Config::SetCurrent(ConfigOf({i % 2 == 0 ? "/enable/error/.*/console" : "/enable/trace/.*/console"}));
    // Three names take turns, so after the first three rounds these calls replace appenders
    // instead of adding more.
    Config::RegisterAppender("extra" + std::to_string(i % 3), std::make_shared<RecordingAppender>());
  }
  stop = true;
  // The writers use the logger by reference, so they must end before it is destroyed.
  for (auto& writer : writers) writer.join();
  Config::SetCurrent(ConfigOf({"/enable/trace/.*/console"}));
  EXPECT_TRUE(logger.IsEnabled(LogLevel::Trace));
  // The number of records is left open, as Info is off during the "error" rounds; what did arrive
  // must be whole.
  for (const auto& message : recorder_->Messages()) EXPECT_EQ(message, "record 1");
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing
