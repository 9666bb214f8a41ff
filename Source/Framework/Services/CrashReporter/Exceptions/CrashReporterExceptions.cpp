/*
 * Builds each exception's text from the name at fault unless the caller supplies a message, and
 * keeps the name either way for handlers to read.
 */
#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"

#include "Base/Format.h"

namespace TovelGames::Framework::Services::CrashReporter::Exceptions {

// The base class is initialized before optionName_, so the name is still whole when it is
// formatted and is moved from only afterwards.
CrashReporterAdapterOptionsValidationException::CrashReporterAdapterOptionsValidationException(
    std::string optionName, std::optional<std::string> message)
    : CrashReporterServiceException(message ? std::move(*message)
                                            : sys::Format("'{0}' option is mandatory for CrashReporter library. "
                                                          "Please check the initialization parameters.",
                                                          optionName)),
      optionName_(std::move(optionName)) {}

// With only "metadataCallback" given, the text becomes "'metadataCallback' is NOT a valid
// argument."; a supplied message is used unchanged.
CrashReporterInvalidArgumentException::CrashReporterInvalidArgumentException(std::string argumentName,
                                                                             std::optional<std::string> message)
    : CrashReporterServiceException(message ? std::move(*message)
                                            : sys::Format("'{0}' is NOT a valid argument.", argumentName)),
      argumentName_(std::move(argumentName)) {}

}  // namespace TovelGames::Framework::Services::CrashReporter::Exceptions
