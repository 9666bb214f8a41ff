#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapter.h"

#include <algorithm>

#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapter.h"
#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter {

CrashReporterMultiAdapter::CrashReporterMultiAdapter(
    const std::shared_ptr<const CrashReporterMultiAdapterOptions>& options) {
  if (!options) throw Exceptions::CrashReporterInvalidArgumentException("options");
  for (const auto& entry : options->AdapterOptions) {
    if (auto bugsnagOptions = std::dynamic_pointer_cast<const Bugsnag::CrashReporterBugsnagAdapterOptions>(entry)) {
      _adapters.push_back(std::make_unique<Bugsnag::CrashReporterBugsnagAdapter>(std::move(bugsnagOptions)));
    }
  }
}

void CrashReporterMultiAdapter::Initialize() {
  for (const auto& adapter : _adapters) {
    adapter->OnAdapterInitialized().Subscribe(
        [this](ICrashReporterAdapter& sender, const CrashReporterAdapterInitializedEventArgs& args) {
          onAdapterInitialized_.Raise(sender, args);
        });
    adapter->Initialize();
  }
  if (IsInitialized()) {
    onAdapterInitialized_.Raise(*this, CrashReporterAdapterInitializedEventArgs(AdapterNames::MultiAdapter));
  }
}

void CrashReporterMultiAdapter::SetUserId(const std::string& userId) {
  for (const auto& adapter : _adapters) adapter->SetUserId(userId);
}

void CrashReporterMultiAdapter::AddMetadata(const std::string& key, const CrashReporterMetadata& value) {
  for (const auto& adapter : _adapters) adapter->AddMetadata(key, value);
}

void CrashReporterMultiAdapter::AddMetadata(const std::string& key,
                                            CrashReporterDelegate::MetadataCallback metadataCallback) {
  for (const auto& adapter : _adapters) adapter->AddMetadata(key, metadataCallback);
}

void CrashReporterMultiAdapter::RemoveMetadata(const std::string& key) {
  for (const auto& adapter : _adapters) adapter->RemoveMetadata(key);
}

void CrashReporterMultiAdapter::RecordException(const std::exception_ptr& e,
                                                const std::optional<CrashReporterMetadata>& metadata,
                                                const std::optional<std::string>& contextName) {
  for (const auto& adapter : _adapters) adapter->RecordException(e, metadata, contextName);
}

void CrashReporterMultiAdapter::RecordLog(const std::string& message) {
  for (const auto& adapter : _adapters) adapter->RecordLog(message);
}

void CrashReporterMultiAdapter::SetQid(const std::string& qid) {
  for (const auto& adapter : _adapters) adapter->SetQid(qid);
}

bool CrashReporterMultiAdapter::IsInitialized() const {
  return !_adapters.empty() &&
         std::all_of(_adapters.begin(), _adapters.end(), [](const auto& adapter) { return adapter->IsInitialized(); });
}

std::vector<ICrashReporterAdapter*> CrashReporterMultiAdapter::AdapterCandidates() {
  std::vector<ICrashReporterAdapter*> candidates;
  for (const auto& adapter : _adapters) candidates.push_back(adapter.get());
  return candidates;
}

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter
