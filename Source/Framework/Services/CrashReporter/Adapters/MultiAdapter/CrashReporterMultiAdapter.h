#pragma once
// Fans every call out to one Bugsnag adapter per Bugsnag entry of its options, in order; initialized
// when all of them are. An adapter that throws stops the fan-out. Main thread only.

#include <memory>
#include <vector>

#include "Source/Framework/Services/CrashReporter/Adapters/ICrashReporterAdapter.h"
#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapterOptions.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter {

class CrashReporterMultiAdapter : public ICrashReporterAdapter {
 public:
  // Throws CrashReporterInvalidArgumentException "options" for none.
  explicit CrashReporterMultiAdapter(const std::shared_ptr<const CrashReporterMultiAdapterOptions>& options);
  CrashReporterMultiAdapter(const CrashReporterMultiAdapter&) = delete;
  CrashReporterMultiAdapter& operator=(const CrashReporterMultiAdapter&) = delete;

  AdapterNames Name() const override { return AdapterNames::MultiAdapter; }
  AdapterInitializedEvent& OnAdapterInitialized() override { return onAdapterInitialized_; }
  void Initialize() override;
  void SetUserId(const std::string& userId) override;
  void AddMetadata(const std::string& key, const CrashReporterMetadata& value) override;
  void AddMetadata(const std::string& key, CrashReporterDelegate::MetadataCallback metadataCallback) override;
  void RemoveMetadata(const std::string& key) override;
  void RecordException(const std::exception_ptr& e, const std::optional<CrashReporterMetadata>& metadata,
                       const std::optional<std::string>& contextName) override;
  void RecordLog(const std::string& message) override;
  void SetQid(const std::string& qid) override;
  // False without adapters.
  bool IsInitialized() const override;

 protected:
  std::vector<ICrashReporterAdapter*> AdapterCandidates() override;

 private:
  std::vector<std::unique_ptr<ICrashReporterAdapter>> _adapters;
  AdapterInitializedEvent onAdapterInitialized_;
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter
