#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapter.h"

#include <chrono>
#include <utility>

#include "Engine/Core/Console.h"
#include "Engine/Crash/CrashReportingSdk.h"
#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag {

namespace {

template <class Handler>
auto WhileAlive(const std::shared_ptr<bool>& alive, Handler handler) {
  return [alive = std::weak_ptr<bool>(alive), handler = std::move(handler)](auto&& argument) {
    return alive.expired() || handler(std::forward<decltype(argument)>(argument));
  };
}

}  // namespace

CrashReporterBugsnagAdapter::CrashReporterBugsnagAdapter(
    std::shared_ptr<const CrashReporterBugsnagAdapterOptions> options)
    : _options(std::move(options)) {
  if (!_options) throw Exceptions::CrashReporterInvalidArgumentException("options");
}

void CrashReporterBugsnagAdapter::Initialize() { stavo::CrashReportingSdk::Shared().Start(BuildConfiguration()); }

stavo::CrashReportingConfiguration CrashReporterBugsnagAdapter::BuildConfiguration() {
  stavo::CrashReportingConfiguration configuration;
  configuration.apiKey = _options->ApiKey.value_or("");
  configuration.autoDetectErrors = _options->AutoNotify;
  configuration.enabledErrorTypes = {.anrs = _options->AutoDetectAnrs,
                                     .crashes = _options->AutoDetectCrashes,
                                     .appHangs = _options->AutoDetectAppHangs,
                                     .thermalKills = _options->AutoDetectThermalKills,
                                     .engineLogMessages = _options->AutoDetectStavoLog,
                                     .ooms = _options->AutoDetectOOMs};
  configuration.autoTrackSessions = _options->AutoCaptureSessions;
  configuration.uniqueLogsTimePeriod = std::chrono::seconds(_options->UniqueLogsPerSecond);
  configuration.notifyLogLevel = _options->NotifyLevel;
  configuration.releaseStage = GetReleaseStage();
  configuration.maximumBreadcrumbs = _options->MaximumBreadcrumbs;
  configuration.scriptingBackend = FindScriptingBackend();
  configuration.runtimeVersion = FindRuntimeVersion();
  configuration.apiCompatibilityLevel = FindApiCompatibilityLevel();
  configuration.onBeforeNotify =
      WhileAlive(alive_, [this](stavo::CrashReport& report) { return OnBeforeNotify(report); });
  configuration.onSessionStart = WhileAlive(
      alive_, [this](const std::shared_ptr<stavo::CrashSession>& session) { return OnSessionStart(session); });
  return configuration;
}

std::string CrashReporterBugsnagAdapter::MetadataSection() const {
  const auto& section = _options->OverrideMetaDataSection;
  return section && !section->empty() ? *section : std::string(MetaDataSection);
}

bool CrashReporterBugsnagAdapter::OnBeforeNotify(stavo::CrashReport& report) {
  const std::string section = MetadataSection();
  for (const auto& [key, callback] : _delegateCallbacks) report.AddMetadata(section, key, callback());
  return true;
}

bool CrashReporterBugsnagAdapter::OnSessionStart(const std::shared_ptr<stavo::CrashSession>& session) {
  _session = session;
  if (_userId) session->SetUser(*_userId, std::nullopt, std::nullopt);
  _isInitialized = true;
  onAdapterInitialized_.Raise(*this, CrashReporterAdapterInitializedEventArgs(AdapterNames::Bugsnag));
  return true;
}

void CrashReporterBugsnagAdapter::SetUserId(const std::string& userId) {
  _userId = userId;
  if (const auto session = _session.lock()) session->SetUser(userId, std::nullopt, std::nullopt);
}

void CrashReporterBugsnagAdapter::AddMetadata(const std::string& key, const CrashReporterMetadata& value) {
  stavo::CrashReportingSdk::Shared().AddMetadata(MetadataSection(), key, value);
}

void CrashReporterBugsnagAdapter::AddMetadata(const std::string& key,
                                              CrashReporterDelegate::MetadataCallback metadataCallback) {
  if (!metadataCallback) throw Exceptions::CrashReporterInvalidArgumentException("metadataCallback");
  _delegateCallbacks[key] = std::move(metadataCallback);
}

void CrashReporterBugsnagAdapter::RemoveMetadata(const std::string& key) { _delegateCallbacks.erase(key); }

void CrashReporterBugsnagAdapter::RecordException(const std::exception_ptr& e,
                                                  const std::optional<CrashReporterMetadata>& metadata,
                                                  const std::optional<std::string>& contextName) {
  stavo::CrashReportingSdk::Shared().Notify(
      e, stavo::CrashSeverity::Error, [&, section = MetadataSection()](stavo::CrashReport& report) {
        if (contextName) report.SetContext(*contextName);
        if (metadata) {
          for (const auto& [key, value] : *metadata) report.AddMetadata(section, key, value);
        }
        return true;
      });
}

void CrashReporterBugsnagAdapter::RecordLog(const std::string& message) {
  if (!_isInitialized) return;
  stavo::CrashReportingSdk::Shared().LeaveBreadcrumb("Log", {{"message", message}}, stavo::BreadcrumbType::Log);
}

void CrashReporterBugsnagAdapter::SetQid(const std::string&) {
  stavo::Console::Log("[Crashlytics] Bugsnag Adapter doesn't support qid");
}

std::string CrashReporterBugsnagAdapter::GetReleaseStage() { return "production"; }

std::string CrashReporterBugsnagAdapter::FindScriptingBackend() { return "Native"; }

std::string CrashReporterBugsnagAdapter::FindRuntimeVersion() { return "C++" + std::to_string(__cplusplus); }

std::string CrashReporterBugsnagAdapter::FindApiCompatibilityLevel() { return "C++20"; }

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag
