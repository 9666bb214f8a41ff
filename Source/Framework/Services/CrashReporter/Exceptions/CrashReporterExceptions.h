/*
 * Gives the crash reporter's failures a common base, so that a caller can catch them together or
 * single out a refused option or argument. Both concrete types carry the name they complain about
 * next to the readable text.
 */
#pragma once

#include <optional>
#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::CrashReporter::Exceptions {

class CrashReporterServiceException : public sys::Exception {
 public:
  using sys::Exception::Exception;
};

// A mandatory option of an adapter is missing.
class CrashReporterAdapterOptionsValidationException : public CrashReporterServiceException {
 public:
  explicit CrashReporterAdapterOptionsValidationException(std::string optionName,
                                                          std::optional<std::string> message = std::nullopt);
  const std::string& OptionName() const { return optionName_; }

 private:
  std::string optionName_;
};

// Raised for an argument an adapter can't work with, such as missing options or an empty metadata
// callback.
class CrashReporterInvalidArgumentException : public CrashReporterServiceException {
 public:
  explicit CrashReporterInvalidArgumentException(std::string argumentName,
                                                 std::optional<std::string> message = std::nullopt);
  // Refers to the exception's own member; copy it to keep it beyond the handler.
  const std::string& ArgumentName() const { return argumentName_; }

 private:
  std::string argumentName_;
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Exceptions
