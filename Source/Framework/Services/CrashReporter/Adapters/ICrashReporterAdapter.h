#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterAdapterInitializedEventArgs.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterDelegate.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterServiceConsts.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters {

class ICrashReporterAdapter;

// Sender: the adapter that got initialized.
using AdapterInitializedEvent = sys::Event<ICrashReporterAdapter&, const CrashReporterAdapterInitializedEventArgs&>;

class ICrashReporterAdapter {
 public:
  virtual ~ICrashReporterAdapter() = default;

  virtual AdapterNames Name() const = 0;
  virtual AdapterInitializedEvent& OnAdapterInitialized() = 0;
  virtual void Initialize() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void AddMetadata(const std::string& key, const CrashReporterMetadata& value) = 0;
  virtual void AddMetadata(const std::string& key, CrashReporterDelegate::MetadataCallback metadataCallback) = 0;
  virtual void RemoveMetadata(const std::string& key) = 0;
  virtual void RecordException(const std::exception_ptr& e, const std::optional<CrashReporterMetadata>& metadata,
                               const std::optional<std::string>& contextName) = 0;
  virtual void RecordLog(const std::string& message) = 0;
  virtual void SetQid(const std::string& qid) = 0;
  virtual bool IsInitialized() const = 0;

  // The adapter of type T among the adapters this one stands for, or none.
  template <class T>
  T* GetAdapter() {
    for (ICrashReporterAdapter* candidate : AdapterCandidates()) {
      if (auto* adapter = dynamic_cast<T*>(candidate)) return adapter;
    }
    return nullptr;
  }

 protected:
  // Where GetAdapter looks, in order: a single adapter is itself, a composite its parts.
  virtual std::vector<ICrashReporterAdapter*> AdapterCandidates() = 0;
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters
