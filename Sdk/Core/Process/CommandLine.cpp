#include "Sdk/Core/Process/CommandLine.h"

#include <string_view>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Process/ArgumentText.h"
#include "Sdk/Core/Process/ChildProcess.h"

namespace Qalvi::Core::Util {

namespace {

constexpr std::string_view kTooLong = "Command line argument string is too long!";

// The text without its trailing line breaks, then one line break; nothing for empty text.
std::string AsOutputLine(std::string_view text) {
  const auto end = text.find_last_not_of("\r\n");
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(0, end + 1)) + "\n";
}

}  // namespace

CommandLineResults CommandLine::RunSpecific(const std::string& command, const std::string& arguments,
                                            bool /*showCmdWindow*/) {
  if (!ErrorHandling::Preconditions::True(sys::Utf16Length(arguments) <= kMaxCommandLine, kTooLong)) {
    return CommandLineResults(std::make_exception_ptr(sys::ArgumentException(std::string(kTooLong))));
  }
  try {
    std::vector<std::string> argv = detail::SplitArguments(arguments);
    argv.insert(argv.begin(), command);
    detail::ChildOutput output = detail::RunChild(argv);
    std::string combined = AsOutputLine(output.stdOut) + AsOutputLine(output.stdErr);
    return CommandLineResults(output.exitCode, std::move(output.stdOut), std::move(output.stdErr), std::move(combined));
  } catch (const std::exception&) {
    return CommandLineResults(std::current_exception());
  }
}

CommandLineResults CommandLine::Run(const std::string& command, const std::string& arguments) {
  return RunSpecific(command, arguments, false);
}

CommandLineResults CommandLine::RunAndThrowOnError(const std::string& command, const std::string& arguments) {
  CommandLineResults results = Run(command, arguments);
  if (results.ExitCode() != 0) throw sys::Exception(results.CombinedOutput());
  if (results.Exception()) std::rethrow_exception(results.Exception());
  return results;
}

}  // namespace Qalvi::Core::Util
