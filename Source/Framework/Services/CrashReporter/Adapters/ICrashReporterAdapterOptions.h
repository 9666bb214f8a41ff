#pragma once

namespace TovelGames::Framework::Services::CrashReporter::Adapters {

class ICrashReporterAdapterOptions {
 public:
  virtual ~ICrashReporterAdapterOptions() = default;
  // Throws CrashReporterAdapterOptionsValidationException when a mandatory option is missing.
  virtual void Validate() const = 0;
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters
