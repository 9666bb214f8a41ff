#pragma once
// Runs an external program and captures what it writes. The program is started directly from an
// argument vector split out of the argument text (blanks separate, double quotes group, a backslash
// escapes a quote), never through a shell, so nothing in the text is interpreted.

#include <cstddef>
#include <string>

#include "Sdk/Core/Process/CommandLineResults.h"

namespace Qalvi::Core::Util {

class CommandLine {
 public:
  // The longest argument text accepted, in UTF-16 code units.
  static constexpr std::size_t kMaxCommandLine = 1536;

  // Never throws: a failure to start or run is the results' Exception. There are no windows here, so
  // `showCmdWindow` changes nothing.
  static CommandLineResults RunSpecific(const std::string& command, const std::string& arguments, bool showCmdWindow);
  static CommandLineResults Run(const std::string& command, const std::string& arguments);
  // A non-zero exit code raises an error with the combined output; then a recorded error is raised.
  static CommandLineResults RunAndThrowOnError(const std::string& command, const std::string& arguments);
};

}  // namespace Qalvi::Core::Util
