#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace Qalvi::Core::Util {

// What a run of an external program produced, or the error that prevented or interrupted it.
class CommandLineResults {
 public:
  CommandLineResults(std::int32_t exitCode, std::string stdOut, std::string stdErr, std::string combinedOutput)
      : exitCode_(exitCode),
        stdOut_(std::move(stdOut)),
        stdErr_(std::move(stdErr)),
        combinedOutput_(std::move(combinedOutput)) {}
  explicit CommandLineResults(std::exception_ptr exception) : exception_(std::move(exception)) {}

  // 0 when no process ran.
  std::int32_t ExitCode() const { return exitCode_; }
  const std::string& StdOut() const { return stdOut_; }
  const std::string& StdErr() const { return stdErr_; }
  const std::exception_ptr& Exception() const { return exception_; }
  // The output and the error output, each without its trailing line breaks and followed by one.
  const std::string& CombinedOutput() const { return combinedOutput_; }

 private:
  std::int32_t exitCode_ = 0;
  std::string stdOut_;
  std::string stdErr_;
  std::exception_ptr exception_;
  std::string combinedOutput_;
};

}  // namespace Qalvi::Core::Util
