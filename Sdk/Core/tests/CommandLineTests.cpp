#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Base/Exception.h"
#include "PreconditionFailures.h"
#include "Sdk/Core/Process/CommandLine.h"
#include "Sdk/Core/Process/ProcessStartException.h"

namespace {

using Qalvi::Core::testing::PreconditionFailures;
using Qalvi::Core::Util::CommandLine;
using Qalvi::Core::Util::CommandLineResults;
using Qalvi::Core::Util::ProcessStartException;

std::string ExceptionMessage(const CommandLineResults& results) {
  try {
    if (results.Exception()) std::rethrow_exception(results.Exception());
  } catch (const sys::Exception& error) {
    return error.Message();
  }
  return "(none)";
}

TEST(CommandLine, ArgumentTextUpToTheLimitRuns) {
  const CommandLineResults atLimit = CommandLine::Run("true", std::string(1536, 'a'));
  EXPECT_EQ(atLimit.Exception(), nullptr);
  EXPECT_EQ(atLimit.ExitCode(), 0);

  PreconditionFailures failures;
  const CommandLineResults overLimit = CommandLine::Run("false", std::string(1537, 'a'));
  EXPECT_EQ(overLimit.ExitCode(), 0);
  EXPECT_EQ(ExceptionMessage(overLimit), "Command line argument string is too long!");
  EXPECT_THAT(
      failures.Texts(),
      ::testing::ElementsAre("Precondition Failed! Statement is not true. Command line argument string is too long!"));
}

TEST(CommandLine, CombinedOutputEndsEachPartWithOneLineBreak) {
  const CommandLineResults results = CommandLine::Run("sh", "-c \"printf 'x\\n\\r\\n'; printf y >&2\"");
  EXPECT_EQ(results.StdOut(), "x\n\r\n");
  EXPECT_EQ(results.StdErr(), "y");
  EXPECT_EQ(results.CombinedOutput(), "x\ny\n");
  EXPECT_EQ(CommandLine::Run("true", "").CombinedOutput(), "");
}

TEST(CommandLine, ArgumentsReachTheProgramUninterpreted) {
  const CommandLineResults results = CommandLine::Run("printf", "\"%s|\" \"a b\" $HOME;echo c\\\"d \"\"");
  EXPECT_EQ(results.StdOut(), "a b|$HOME;echo|c\"d||");
}

TEST(CommandLine, BothStreamsAreDrainedTogether) {
  // More error output than a pipe holds, written before any standard output.
  const CommandLineResults results = CommandLine::Run("sh", "-c \"head -c 300000 /dev/zero >&2; echo done\"");
  EXPECT_EQ(results.StdErr().size(), 300000u);
  EXPECT_EQ(results.StdOut(), "done\n");
}

TEST(CommandLine, ExitCodesAndStartFailures) {
  EXPECT_EQ(CommandLine::Run("sh", "-c \"exit 3\"").ExitCode(), 3);
  const CommandLineResults missing = CommandLine::Run("/nonexistent/program", "");
  EXPECT_EQ(missing.ExitCode(), 0);
  EXPECT_THAT(ExceptionMessage(missing), ::testing::HasSubstr("No such file or directory"));

  try {
    CommandLine::RunAndThrowOnError("sh", "-c \"echo out; echo oops >&2; exit 2\"");
    ADD_FAILURE() << "no exception";
  } catch (const sys::Exception& error) {
    EXPECT_EQ(error.Message(), "out\noops\n");
  }
  EXPECT_THROW(CommandLine::RunAndThrowOnError("/nonexistent/program", ""), ProcessStartException);
  EXPECT_EQ(CommandLine::RunAndThrowOnError("echo", "fine").StdOut(), "fine\n");
}

}  // namespace
