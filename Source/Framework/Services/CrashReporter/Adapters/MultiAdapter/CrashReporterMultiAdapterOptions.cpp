/*
 * Rejects a multi-adapter setup with no entries at all; a list whose entries make no adapter still
 * passes here, since neither their type nor their content is looked at.
 */
#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapterOptions.h"

#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter {

void CrashReporterMultiAdapterOptions::Validate() const {
  if (AdapterOptions.empty()) {
    throw Exceptions::CrashReporterAdapterOptionsValidationException("Adapters cannot be null or empty");
  }
}

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter
