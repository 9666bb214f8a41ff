#pragma once

#include <memory>
#include <vector>

#include "Source/Framework/Services/CrashReporter/Adapters/ICrashReporterAdapterOptions.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter {

class CrashReporterMultiAdapterOptions : public ICrashReporterAdapterOptions {
 public:
  // One adapter per Bugsnag entry, in order; other entries are ignored.
  std::vector<std::shared_ptr<const ICrashReporterAdapterOptions>> AdapterOptions;

  void Validate() const override;
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter
