#pragma once
// A batched job storage in the SDK's preferences: batch N is the text value prefix + N (its jobs'
// lines joined by "\n"), with its job count under prefix + N + "-cnt" and the highest id ever written
// under prefix + "MaxBatchId". Everything runs on the calling thread; callers use one storage from one
// thread at a time. Init raises OnJobLoaded synchronously and removes what it read (persisted by the
// next save); OnInsufficientJobStorage is never raised.
//
// A batch holds at most MaxCallsPerBatch jobs; under MaxStorageUsage (counted in UTF-16 units) a new
// job makes room by dropping the oldest lines of the current batch only. With SavePreferences on,
// every Store and EndBatch saves. Stored counters outside their ranges are damage: logged and reset. Failures of the serializer, of OnJobLoaded handlers, and of the
// preferences inside Store and EndBatch are logged; those of Init, BeginBatch and Dispose reach the
// caller. A storage whose construction failed a check stays inert: every operation logs a failed
// precondition and does nothing (BeginBatch answers 0).
//
// The preferences, settings and serializer are shared with the owner.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Base/Invariant.h"
#include "Base/Utf16.h"
#include "Sdk/Core/Jobs/BatcherSettings.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Preferences/PreferencesBase.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Services/Common/Jobs/IBatchedJobStorage.h"
#include "Sdk/Services/Common/Jobs/IJobSerializer.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

// Names the logger ("Qalvi.Qdk.Services.Common.PreferencesJobStorageLog").
class PreferencesJobStorageLog {};

template <class TJob>
class PreferencesJobStorage : public IBatchedJobStorage<TJob> {
 public:
  using Base = IBatchedJobStorage<TJob>;
  using Serializer = IJobSerializer<TJob>;

  // `prefsPrefix` may be empty, not none.
  PreferencesJobStorage(std::shared_ptr<Core::Util::PreferencesBase> prefs,
                        std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                        std::optional<std::string> prefsPrefix, std::shared_ptr<Serializer> serializer);

  PreferencesJobStorage(const PreferencesJobStorage&) = delete;
  PreferencesJobStorage& operator=(const PreferencesJobStorage&) = delete;

  typename Base::JobLoadedEvent& OnJobLoaded() override { return jobLoaded_; }
  typename Base::InsufficientJobStorageEvent& OnInsufficientJobStorage() override { return insufficient_; }
  bool IsDisposed() const override { return disposed_; }

  std::int32_t MaxCallsPerBatch() const { return maxCallsPerBatch_; }
  void MaxCallsPerBatch(std::int32_t value) { maxCallsPerBatch_ = value; }
  bool SavePreferences() const { return savePreferences_; }
  void SavePreferences(bool value) { savePreferences_ = value; }

  void Init() override;
  void Store(const TJob& job) override;
  std::int32_t BeginBatch() override;
  void EndBatch(std::int32_t batchId) override;
  void Dispose() override { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing);

 private:
  using Log = Core::QLogger::Log<PreferencesJobStorageLog>;

  std::string BatchKey(std::int32_t batchId) const {
    return prefsPrefix_ + sys::ToInvariantString(static_cast<std::int64_t>(batchId));
  }
  static std::int64_t Length(std::string_view text) { return static_cast<std::int64_t>(sys::Utf16Length(text)); }
  bool CheckUsable(std::string_view condition) const {
    return static_cast<bool>(Core::ErrorHandling::Preconditions::True(initialized_ && !disposed_, condition));
  }
  // A missing value reads as empty.
  std::string BatchValue(const std::string& key) const { return prefs_->HasKey(key) ? prefs_->GetString(key) : std::string(); }
  void LoadBatch(std::int32_t batchId);
  // Forgets the batch and its count, without a save.
  void DeleteBatch(std::int32_t batchId);

  typename Base::JobLoadedEvent jobLoaded_;
  typename Base::InsufficientJobStorageEvent insufficient_;
  std::string prefsPrefix_;
  std::string prefsMaxBatchIdKey_;
  std::shared_ptr<Core::Util::PreferencesBase> prefs_;
  std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings_;
  std::shared_ptr<Serializer> serializer_;
  bool initialized_ = false;
  std::int64_t usedStorage_ = 0;
  std::int32_t currentBatchId_ = 0;
  bool disposed_ = false;
  std::int32_t maxCallsPerBatch_ = 100;
  bool savePreferences_ = true;
};

template <class TJob>
PreferencesJobStorage<TJob>::PreferencesJobStorage(std::shared_ptr<Core::Util::PreferencesBase> prefs,
                                                   std::shared_ptr<const Core::Util::BatcherSettings> batcherSettings,
                                                   std::optional<std::string> prefsPrefix,
                                                   std::shared_ptr<Serializer> serializer) {
  using Core::ErrorHandling::Preconditions;
  bool valid = static_cast<bool>(Preconditions::NotNull(prefs, "prefs"));
  valid = static_cast<bool>(Preconditions::NotNull(batcherSettings, "batcherSettings")) && valid;
  valid = static_cast<bool>(Preconditions::NotNullStruct(prefsPrefix, "prefsPrefix")) && valid;
  valid = static_cast<bool>(Preconditions::NotNull(serializer, "serializer")) && valid;
  if (!valid) return;
  prefs_ = std::move(prefs);
  batcherSettings_ = std::move(batcherSettings);
  prefsPrefix_ = std::move(*prefsPrefix);
  prefsMaxBatchIdKey_ = prefsPrefix_ + "MaxBatchId";
  serializer_ = std::move(serializer);
}

template <class TJob>
void PreferencesJobStorage<TJob>::Init() {
  using Core::ErrorHandling::Preconditions;
  if (!Preconditions::True(prefs_ != nullptr, "configured")) return;
  const bool fresh = static_cast<bool>(Preconditions::True(!initialized_ && !disposed_, "!initialized && !disposed"));
  const bool heard = static_cast<bool>(Preconditions::True(jobLoaded_.Count() > 0, "OnJobLoaded"));
  if (!fresh || !heard) return;
  initialized_ = true;
  const std::int32_t maxConcurrentBatches = batcherSettings_->MaxConcurrentBatches;
  std::int32_t maxBatchId = prefs_->GetInt(prefsMaxBatchIdKey_, maxConcurrentBatches);
  if (maxBatchId < 0 || maxBatchId > maxConcurrentBatches) {
    Log::Error("The stored highest batch id {0} is outside 0..{1}: it is reset and every batch id is read.", maxBatchId,
               maxConcurrentBatches);
    prefs_->DeleteKey(prefsMaxBatchIdKey_);
    maxBatchId = maxConcurrentBatches;
  }
  // Wide enough to step past the largest id.
  for (std::int64_t batchId = 0; batchId <= maxBatchId; ++batchId) {
    const auto id = static_cast<std::int32_t>(batchId);
    LoadBatch(id);
    prefs_->DeleteKey(BatchKey(id));
    prefs_->DeleteKey(BatchKey(id) + "-cnt");
  }
  usedStorage_ = 0;
}

template <class TJob>
void PreferencesJobStorage<TJob>::LoadBatch(std::int32_t batchId) {
  const std::string value = BatchValue(BatchKey(batchId));
  for (std::size_t start = 0; start < value.size();) {
    const std::size_t end = std::min(value.find('\n', start), value.size());
    const std::string piece = value.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    try {
      const SerializedJobLine::Parts parts = SerializedJobLine::SplitAtLastComma(piece);
      const JobEventArgs<TJob> loaded(serializer_->Deserialize(std::string(parts.data), std::string(parts.additional)));
      jobLoaded_.Raise(&Log::Instance(), this, loaded);
    } catch (...) {
      Log::Error(std::current_exception(), "Error deserializing job from preferences.  String: {0}", piece);
    }
  }
}

template <class TJob>
void PreferencesJobStorage<TJob>::Store(const TJob& job) {
  using Core::ErrorHandling::Preconditions;
  const bool isJob = static_cast<bool>(Preconditions::True(!(job == TJob{}), "!job.Equals(default(TJob))"));
  const bool usable = CheckUsable("Store: initialized && !disposed");
  if (!isJob || !usable) return;
  try {
    const std::string serialized = serializer_->Serialize(job);
    const std::int64_t length = Length(serialized);
    const std::int64_t maxStorageUsage = batcherSettings_->MaxStorageUsage;
    if (maxStorageUsage >= 1 && maxStorageUsage < length) {
      Log::Error("The job is larger than MaxStorageUsage:{0} Job.Length:{1}", maxStorageUsage, length);
      return;
    }
    const std::string key = BatchKey(currentBatchId_);
    std::int32_t count = prefs_->GetInt(key + "-cnt", 0);
    if (count < 0 || count > maxCallsPerBatch_) {
      const std::string stored = BatchValue(key);
      const auto lines = static_cast<std::int32_t>(stored.empty() ? 0 : std::count(stored.begin(), stored.end(), '\n') + 1);
      Log::Error("The job count {0} of batch {1} is outside 0..MaxCallsPerBatch: it is reset to the {2} stored jobs.",
                 count, currentBatchId_, lines);
      count = lines;
    }
    std::int64_t added = length;
    if (count == 0) {
      prefs_->SetString(key, serialized);
    } else {
      std::string value = BatchValue(key);
      std::int64_t removed = 0;
      // Each pass drops a stored line: the loop ends with them.
      while (!value.empty() && (count >= maxCallsPerBatch_ ||
                                (maxStorageUsage >= 1 && usedStorage_ - removed + length + 1 > maxStorageUsage))) {
        const std::size_t lineEnd = value.find('\n');
        const std::size_t removedBytes = lineEnd == std::string::npos ? value.size() : lineEnd + 1;
        removed += Length(std::string_view(value).substr(0, removedBytes));
        value.erase(0, removedBytes);
        --count;
      }
      // The separator counts only when one is written: a batch emptied by eviction gets none.
      const bool separated = !value.empty();
      prefs_->SetString(key, separated ? value + "\n" + serialized : serialized);
      added = length - removed + (separated ? 1 : 0);
    }
    usedStorage_ += added;
    prefs_->SetInt(key + "-cnt", count + 1);
    if (prefs_->GetInt(prefsMaxBatchIdKey_, 0) < currentBatchId_) prefs_->SetInt(prefsMaxBatchIdKey_, currentBatchId_);
    if (savePreferences_) prefs_->Save();
  } catch (...) {
    Log::Error(std::current_exception(), "Error saving job to preferences: {0}", job);
  }
}

template <class TJob>
std::int32_t PreferencesJobStorage<TJob>::BeginBatch() {
  if (!CheckUsable("BeginBatch: initialized && !disposed")) return 0;
  const std::int32_t previous = currentBatchId_;
  currentBatchId_ = previous + 1 > batcherSettings_->MaxConcurrentBatches ? 0 : previous + 1;
  // A reused id starts empty.
  DeleteBatch(currentBatchId_);
  return previous;
}

template <class TJob>
void PreferencesJobStorage<TJob>::EndBatch(std::int32_t batchId) {
  if (!CheckUsable("EndBatch: initialized && !disposed")) return;
  try {
    DeleteBatch(batchId);
    if (savePreferences_) prefs_->Save();
  } catch (...) {
    Log::Error(std::current_exception(), "Error deleting batch ID {0}.", batchId);
  }
}

template <class TJob>
void PreferencesJobStorage<TJob>::DeleteBatch(std::int32_t batchId) {
  const std::string key = BatchKey(batchId);
  usedStorage_ -= Length(BatchValue(key));
  prefs_->DeleteKey(key);
  prefs_->DeleteKey(key + "-cnt");
}

template <class TJob>
void PreferencesJobStorage<TJob>::Dispose(bool disposing) {
  if (disposed_) return;
  disposed_ = true;
  if (disposing && savePreferences_ && prefs_) prefs_->Save();
}

}  // namespace Qalvi::Qdk::Services::Common
