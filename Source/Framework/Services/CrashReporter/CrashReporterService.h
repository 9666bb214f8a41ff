#pragma once
// Builds the adapter its settings name and forwards every call to it. Loaded only once the age gate is
// verified; under sunset phase 2, or with an unsupported adapter, it runs the whole session without
// one. Exceptions of the adapter reach the caller. Main thread only.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/CrashReporter/ICrashReporterService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::CrashReporter {

class CrashReporterService : public Core::AbstractService, public ICrashReporterService {
 public:
  CrashReporterService();

  Adapters::AdapterInitializedEvent& OnAdapterInitialized() override { return onAdapterInitialized_; }
  void SetUserId(const std::string& userId) override;
  void AddMetadata(const std::string& key, const CrashReporterMetadata& value) override;
  void AddMetadata(const std::string& key, CrashReporterDelegate::MetadataCallback metadataCallback) override;
  void RemoveMetadata(const std::string& key) override;
  void RecordException(const std::exception_ptr& e, const std::optional<CrashReporterMetadata>& metadata,
                       const std::optional<std::string>& contextName) override;
  void RecordLog(const std::string& message) override;
  void SetQid(const std::string& qid) override;
  bool IsInitialized() override;
  using ICrashReporterService::IsInitialized;

  void Awake() override;
  void Start() override;

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_userService}; }

 protected:
  Adapters::ICrashReporterAdapter* CurrentAdapter() override { return _adapter.get(); }

 private:
  std::unique_ptr<Adapters::ICrashReporterAdapter> CreateAdapter();

  std::unique_ptr<Adapters::ICrashReporterAdapter> _adapter;
  Core::ServiceDependency<User::IUserService> _userService;
  Adapters::AdapterInitializedEvent onAdapterInitialized_;
};

}  // namespace TovelGames::Framework::Services::CrashReporter
