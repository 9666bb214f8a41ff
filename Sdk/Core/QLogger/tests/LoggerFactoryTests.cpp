/*
 * Checks the shared logger factory and the per-type facade: when a logger is made anew, when it is
 * shared, and what replacing or disposing the factory does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/QLogger/Logger.h"
#include "Sdk/Core/QLogger/LoggerFactory.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {

// Declared outside the unnamed namespace so that its full name is the plain one expected below.
struct RaceTag {};

namespace {

using LoggerFactoryTest = QLoggerTest;

TEST_F(LoggerFactoryTest, MakesANewLoggerForEveryCall) {
  const auto factory = LoggerFactory::Instance();
  const auto first = factory->ForName("Tests.Name");
  const auto second = factory->ForName("Tests.Name");
  EXPECT_NE(first, second);
  EXPECT_EQ(std::dynamic_pointer_cast<Logger>(factory->ForType<RaceTag>())->Name(),
            "Qalvi.Core.QLogger.testing.RaceTag");
  EXPECT_EQ(LoggerFactory::Instance(), factory);
}

TEST_F(LoggerFactoryTest, ReplacingTheFactoryWritesAnErrorThroughBoth) {
  // Makes sure a factory exists, since only replacing one is reported.
  LoggerFactory::Instance();
  LoggerFactory::SetInstance(std::make_shared<LoggerFactoryQLogger>());
  const auto records = recorder_->Records();
  // One record goes through the old factory and one through the new.
  ASSERT_EQ(records.size(), 2u);
  for (const auto& record : records) {
    EXPECT_EQ(record.level, LogLevel::Error);
    EXPECT_EQ(record.name, "Qalvi.Core.QLogger.LoggerFactory");
    EXPECT_EQ(record.message, "Attempting to set new LoggerFactory.Instance while one already exists");
  }
  EXPECT_THROW(LoggerFactory::SetInstance(nullptr), sys::ArgumentNullException);
}

TEST_F(LoggerFactoryTest, DisposeEmptiesTheHolder) {
  const auto before = LoggerFactory::Instance();
  LoggerFactory::Dispose();
  // The old factory is still held by the local pointer, so its address cannot be reused and the
  // comparison is sound.
  EXPECT_NE(LoggerFactory::Instance(), before);
}

TEST_F(LoggerFactoryTest, TheFacadeMakesOneLoggerPerTypeWhateverTheThreads) {
  std::vector<LoggerBase*> seen(8);
  std::vector<std::thread> threads;
  // Each thread writes its own element, with i captured by value, so the vector needs no lock; it
  // is read after the joins.
  for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &Log<RaceTag>::Instance(); });
  for (auto& thread : threads) thread.join();
  for (LoggerBase* logger : seen) EXPECT_EQ(logger, seen.front());
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing
