#include "Sdk/Core/Storage/Profiling/StorageProfilingResult.h"

#include <algorithm>
#include <cmath>

#include "Base/DateTime.h"
#include "Base/Format.h"

namespace Qalvi::Core::Util::Storage::Profiling {

namespace {

constexpr int kSummaryDigits = 6;

double Mean(std::uint64_t bytes, std::uint64_t transfers) {
  if (transfers == 0) return 0.0;
  return StorageProfilingResult::RoundToSignificantDigits(static_cast<double>(bytes) / static_cast<double>(transfers),
                                                          kSummaryDigits);
}

// Sorts `sizes`, then adds total, min, max, mean and median under "<prefix>Bytes…".
void AddSizes(LooseMap& record, const std::string& prefix, std::uint64_t total, std::uint64_t transfers,
              std::vector<std::uint64_t>& sizes) {
  std::sort(sizes.begin(), sizes.end());
  record.Set(prefix + "BytesTotal", total);
  record.Set(prefix + "BytesMin", sizes.empty() ? std::uint64_t{0} : sizes.front());
  record.Set(prefix + "BytesMax", sizes.empty() ? std::uint64_t{0} : sizes.back());
  record.Set(prefix + "BytesMean", Mean(total, transfers));
  const std::optional<double> median = StorageProfilingResult::GetMedianOfUlongs(sizes);
  record.Set(prefix + "BytesMedian",
             median ? StorageProfilingResult::RoundToSignificantDigits(*median, kSummaryDigits) : 0.0);
}

LooseMap RecordHead(const std::string& dateTime, const std::string& runId, const char* profilingType) {
  LooseMap record;
  record.Set("dateTime", dateTime);
  record.Set("runId", runId);
  record.Set("profilingType", std::string(profilingType));
  return record;
}

}  // namespace

std::string StorageProfilingResult::ToString() const {
  const StorageTransferInfo empty;
  std::string text = sys::Format(
      "\nStorage Profiling Results:\nTotal: {0}\n------------\nStorage transfer per places in code:\n",
      (TotalTransferInfo ? *TotalTransferInfo : empty).TransferText());
  for (const auto& scope : StorageScopeInfos) {
    text += "Place: \"" + scope->ScopeName() + "\" " + scope->TransferInfo->TransferText() +
            ", calls=" + std::to_string(scope->NumberOfCalls) + "\n";
  }
  text += "\n------------\nStorage transfer per files:\n";
  for (const auto& file : FileTransferInfos) {
    if (!file.TransferInfo->IsTransferDetected()) continue;
    text += "File: \"" + file.FileName + "\" " + file.TransferInfo->TransferText() + "\n";
  }
  return text + "\n";
}

std::vector<LooseMap> StorageProfilingResult::GetSummary(const std::string& runId) const {
  const std::string dateTime = sys::DateTime::Now().ToString("o");
  std::vector<LooseMap> records;
  for (const auto& file : FileTransferInfos) {
    StorageTransferInfo& info = *file.TransferInfo;
    if (!info.IsTransferDetected()) continue;
    LooseMap record = RecordHead(dateTime, runId, "storageProfiling");
    record.Set("file", file.FileName);
    AddSizes(record, "input", info.InputBytes, info.InputTransfers, info.InputBytesList);
    AddSizes(record, "output", info.OutputBytes, info.OutputTransfers, info.OutputBytesList);
    record.Set("inputTransfers", info.InputTransfers);
    record.Set("outputTransfers", info.OutputTransfers);
    if (const auto callers = info.TransferCallers(); !callers.empty()) {
      record.Set("fileCallers", std::make_shared<LooseList>(callers.begin(), callers.end()));
    }
    records.push_back(std::move(record));
  }
  const StorageTransferInfo empty;
  const StorageTransferInfo& total = TotalTransferInfo ? *TotalTransferInfo : empty;
  LooseMap summary = RecordHead(dateTime, runId, "storageProfilingSummary");
  summary.Set("inputBytesSummary", total.InputBytes);
  summary.Set("outputBytesSummary", total.OutputBytes);
  summary.Set("inputTransfersSummary", total.InputTransfers);
  summary.Set("outputTransfersSummary", total.OutputTransfers);
  records.push_back(std::move(summary));
  return records;
}

std::shared_ptr<StorageScopeInfo> StorageProfilingResult::GetStorageScopeInfo(const std::string& scopeName) const {
  const auto found = std::find_if(StorageScopeInfos.begin(), StorageScopeInfos.end(),
                                  [&](const auto& scope) { return scope->ScopeName() == scopeName; });
  return found == StorageScopeInfos.end() ? nullptr : *found;
}

std::optional<double> StorageProfilingResult::GetMedianOfUlongs(const std::vector<std::uint64_t>& list) {
  if (list.empty()) return std::nullopt;
  const std::size_t middle = list.size() / 2;
  if (list.size() % 2 == 1) return static_cast<double>(list[middle]);
  const auto sum = static_cast<std::int64_t>(list[middle - 1] + list[middle]);
  return static_cast<double>(sum) / 2.0;
}

double StorageProfilingResult::RoundToSignificantDigits(double value, int digits) {
  if (value == 0.0) return 0.0;
  const double sign = value < 0 ? -1.0 : 1.0;
  const double magnitude = std::fabs(value);
  const double scale = std::pow(10.0, std::floor(std::log10(magnitude)) + 1);
  const double power = std::pow(10.0, digits);
  // The default floating-point rounding mode rounds ties to even.
  return scale * sign * (std::nearbyint(magnitude / scale * power) / power);
}

}  // namespace Qalvi::Core::Util::Storage::Profiling
