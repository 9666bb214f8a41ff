#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapterOptions.h"

#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag {

void CrashReporterBugsnagAdapterOptions::Validate() const {
  if (!ApiKey || ApiKey->empty()) throw Exceptions::CrashReporterAdapterOptionsValidationException("ApiKey");
}

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag
