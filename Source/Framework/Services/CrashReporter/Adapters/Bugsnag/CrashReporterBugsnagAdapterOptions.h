#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Console.h"
#include "Source/Framework/Services/CrashReporter/Adapters/ICrashReporterAdapterOptions.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag {

class CrashReporterBugsnagAdapterOptions : public ICrashReporterAdapterOptions {
 public:
  // The reporting project's key, 32 hexadecimal digits; mandatory.
  std::optional<std::string> ApiKey;
  bool AutoNotify = true;
  // The least severe engine log message reported as an error.
  stavo::LogType NotifyLevel = stavo::LogType::Exception;
  int MaximumBreadcrumbs = 50;
  // Seconds during which an identical log message is reported once.
  int UniqueLogsPerSecond = 5;
  bool AutoCaptureSessions = true;
  bool AutoDetectAnrs = true;
  bool AutoDetectAppHangs = true;
  bool AutoDetectOOMs = true;
  bool AutoDetectCrashes = true;
  bool AutoDetectThermalKills = true;
  bool AutoDetectStavoLog = true;
  // None or empty: the adapter's "Global" section.
  std::optional<std::string> OverrideMetaDataSection;

  void Validate() const override;
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag
