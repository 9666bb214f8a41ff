#pragma once

#include <functional>
#include <map>
#include <string>

namespace TovelGames::Framework::Services::CrashReporter {

using CrashReporterMetadata = std::map<std::string, std::string>;

struct CrashReporterDelegate {
  // Asked each time a report is sent; its answer becomes a metadata value of that report.
  using MetadataCallback = std::function<std::string()>;
};

}  // namespace TovelGames::Framework::Services::CrashReporter
