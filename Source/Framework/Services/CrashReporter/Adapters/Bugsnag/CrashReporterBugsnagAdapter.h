#pragma once
// Reports through the crash-reporting vendor's SDK. Counts as initialized from the first session the
// SDK starts; breadcrumbs from RecordLog are dropped until then. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Crash/CrashReportingTypes.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapterOptions.h"
#include "Source/Framework/Services/CrashReporter/Adapters/ICrashReporterAdapter.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag {

class CrashReporterBugsnagAdapter : public ICrashReporterAdapter {
 public:
  static constexpr std::string_view MetaDataSection = "Global";

  // Throws CrashReporterInvalidArgumentException "options" for none.
  explicit CrashReporterBugsnagAdapter(std::shared_ptr<const CrashReporterBugsnagAdapterOptions> options);
  CrashReporterBugsnagAdapter(const CrashReporterBugsnagAdapter&) = delete;
  CrashReporterBugsnagAdapter& operator=(const CrashReporterBugsnagAdapter&) = delete;

  AdapterNames Name() const override { return AdapterNames::Bugsnag; }
  AdapterInitializedEvent& OnAdapterInitialized() override { return onAdapterInitialized_; }
  // Starts the SDK.
  void Initialize() override;
  void SetUserId(const std::string& userId) override;
  void AddMetadata(const std::string& key, const CrashReporterMetadata& value) override;
  // Throws CrashReporterInvalidArgumentException "metadataCallback" for none.
  void AddMetadata(const std::string& key, CrashReporterDelegate::MetadataCallback metadataCallback) override;
  // Forgets a metadata callback; metadata added as a map stays.
  void RemoveMetadata(const std::string& key) override;
  void RecordException(const std::exception_ptr& e, const std::optional<CrashReporterMetadata>& metadata,
                       const std::optional<std::string>& contextName) override;
  void RecordLog(const std::string& message) override;
  // Not supported: a console line only.
  void SetQid(const std::string& qid) override;
  bool IsInitialized() const override { return _isInitialized; }

  // The texts that describe this build's runtime to the SDK.
  static std::string GetReleaseStage();
  static std::string FindScriptingBackend();
  static std::string FindRuntimeVersion();
  static std::string FindApiCompatibilityLevel();

 protected:
  std::vector<ICrashReporterAdapter*> AdapterCandidates() override { return {this}; }

 private:
  stavo::CrashReportingConfiguration BuildConfiguration();
  std::string MetadataSection() const;
  bool OnBeforeNotify(stavo::CrashReport& report);
  bool OnSessionStart(const std::shared_ptr<stavo::CrashSession>& session);

  bool _isInitialized = false;
  std::shared_ptr<const CrashReporterBugsnagAdapterOptions> _options;
  std::map<std::string, CrashReporterDelegate::MetadataCallback> _delegateCallbacks;
  std::weak_ptr<stavo::CrashSession> _session;
  std::optional<std::string> _userId;
  AdapterInitializedEvent onAdapterInitialized_;
  // The SDK outlives the adapter; its callbacks reach the adapter only while this lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag
