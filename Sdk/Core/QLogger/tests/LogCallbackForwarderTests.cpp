/*
 * Feeds engine console messages to the forwarder by hand and checks the log records that come out.
 * The kind of message decides the level, and the stack text follows the message on a new line.
 * With recursion prevented, messages whose stack points back into the logging code are ignored,
 * since they would otherwise travel in circles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Logger.h"
#include "Sdk/Core/QLogger/Stavo/LogCallbackForwarder.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {
namespace {

using LogCallbackForwarderTest = QLoggerTest;
using StavoUtil::LogCallbackForwarder;

TEST_F(LogCallbackForwarderTest, TurnsEngineMessagesIntoRecordsByKind) {
  LogCallbackForwarder forwarder;
  forwarder.Handler("x", "y", stavo::LogType::Warning);
  forwarder.Handler("plain", "at Game.Update", stavo::LogType::Log);
  forwarder.Handler("failed", "", stavo::LogType::Error);
  forwarder.Handler("asserted", "", stavo::LogType::Assert);
  forwarder.Handler("thrown", "", stavo::LogType::Exception);
  // 7 is none of the known kinds; it yields no record, hence five records from six calls.
  forwarder.Handler("unknown", "", static_cast<stavo::LogType>(7));

  const auto records = recorder_->Records();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].level, LogLevel::Warn);
  EXPECT_EQ(records[0].message, "x\ny");
  EXPECT_EQ(records[0].name, "Qalvi.Core.StavoUtil.LogCallbackForwarder");
  EXPECT_EQ(records[1].level, LogLevel::Info);
  // Error, Assert and Exception all become Error.
  for (std::size_t i = 2; i < records.size(); ++i) EXPECT_EQ(records[i].level, LogLevel::Error);
}

TEST_F(LogCallbackForwarderTest, IgnoresMessagesTheLoggerProducedWhenRecursionIsPrevented) {
  LogCallbackForwarder guarded("Tests.Forwarded", true);
  LogCallbackForwarder unguarded(std::make_shared<Logger>("Tests.Forwarded"), false);
  // Each stack names a different part of the logging path, and each one alone is enough to be
  // ignored.
  for (const std::string stack :
       {"at Qalvi.Core.QLogger.Logger.Log", "at ConsoleAppender.Write", "at LogCallbackForwarder.Handler"}) {
    guarded.Handler("looped", stack, stavo::LogType::Log);
  }
  EXPECT_TRUE(recorder_->Records().empty());
  // The first of those stacks passes here, so it is the flag that stops the message, not the text.
  unguarded.Handler("kept", "at Qalvi.Core.QLogger.Logger.Log", stavo::LogType::Log);
  EXPECT_EQ(recorder_->Messages(), (std::vector<std::string>{"kept\nat Qalvi.Core.QLogger.Logger.Log"}));
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing
