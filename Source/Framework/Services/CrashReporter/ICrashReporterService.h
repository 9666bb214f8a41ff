#pragma once
// Crash reports, handled exceptions, log breadcrumbs, metadata and the player's ids, forwarded to the
// crash reporter's adapter. Without an adapter (crash reporting off) every call does nothing and
// answers false or none.

#include <exception>
#include <optional>
#include <string>

#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/CrashReporter/Adapters/ICrashReporterAdapter.h"

namespace TovelGames::Framework::Services::CrashReporter {

class ICrashReporterService : public virtual Core::IService {
 public:
  // Sender: the adapter that reported itself initialized.
  virtual Adapters::AdapterInitializedEvent& OnAdapterInitialized() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void AddMetadata(const std::string& key, const CrashReporterMetadata& value) = 0;
  virtual void AddMetadata(const std::string& key, CrashReporterDelegate::MetadataCallback metadataCallback) = 0;
  virtual void RemoveMetadata(const std::string& key) = 0;
  virtual void RecordException(const std::exception_ptr& e,
                               const std::optional<CrashReporterMetadata>& metadata = std::nullopt,
                               const std::optional<std::string>& contextName = std::nullopt) = 0;
  virtual void RecordLog(const std::string& message) = 0;
  virtual void SetQid(const std::string& qid) = 0;
  virtual bool IsInitialized() = 0;

  // Whether the adapter of type T exists and is initialized.
  template <class T>
  bool IsInitialized() {
    T* adapter = GetAdapter<T>();
    return adapter && adapter->IsInitialized();
  }
  template <class T>
  T* GetAdapter() {
    Adapters::ICrashReporterAdapter* adapter = CurrentAdapter();
    return adapter ? adapter->GetAdapter<T>() : nullptr;
  }

 protected:
  virtual Adapters::ICrashReporterAdapter* CurrentAdapter() = 0;
};

}  // namespace TovelGames::Framework::Services::CrashReporter
