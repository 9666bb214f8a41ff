#pragma once
// A snapshot of the counts: the places in the code and the files that saw transfers, and the total,
// sharing their records with the recorder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Storage/Profiling/ProfilerState.h"

namespace Qalvi::Core::Util::Storage::Profiling {

class StorageProfilingResult {
 public:
  std::vector<std::shared_ptr<StorageScopeInfo>> StorageScopeInfos;
  std::vector<FileTransferInfo> FileTransferInfos;
  // None until the recorder fills it.
  std::shared_ptr<StorageTransferInfo> TotalTransferInfo;

  // The text report.
  std::string ToString() const;
  // One record per file that saw a transfer, then one summary record. Sorts the files' size lists.
  std::vector<LooseMap> GetSummary(const std::string& runId) const;
  // The first place named exactly so; none when there is none.
  std::shared_ptr<StorageScopeInfo> GetStorageScopeInfo(const std::string& scopeName) const;

  // Of a sorted list; none when it is empty.
  static std::optional<double> GetMedianOfUlongs(const std::vector<std::uint64_t>& list);
  // 0 stays 0; ties go to even.
  static double RoundToSignificantDigits(double value, int digits);
};

}  // namespace Qalvi::Core::Util::Storage::Profiling
