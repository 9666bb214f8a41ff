/*
 * Turns recorded traffic counts into readable text and summary records, and makes the deep copies
 * that keep snapshots apart from live counts. GetSummary can build a record per URL through
 * UrlRecord and AddSizes, and closes with a record of totals. AddSizes relies on the two number
 * helpers at the end, and its sort supplies the order the median needs. Zero transfers and empty
 * size lists yield zeros.
 */
#include "Sdk/Core/Net/Profiling/NetworkTrafficInfo.h"

#include <algorithm>
#include <cmath>

#include "Base/DateTime.h"
#include "Sdk/Core/Conversion/StringUtil.h"

namespace Qalvi::Core::Net::Profiling {

namespace {

using Util::LooseList;
using Util::LooseMap;

constexpr int kSummaryDigits = 6;

// Without the early return, no transfers would mean 0.0 / 0.0, which is NaN.
std::string Average(std::uint64_t bytes, std::uint64_t transfers) {
  if (transfers == 0) return "0";
  return Util::StringUtil::ToStringInvariant(static_cast<double>(bytes) / static_cast<double>(transfers));
}

// Adds total, minimum, maximum, mean and median of one direction's sizes under "<prefix>Bytes…". The
// list is sorted as a copy, so that summarising leaves the profiler's own records as they were.
void AddSizes(LooseMap& record, const std::string& prefix, std::uint64_t total, std::uint64_t transfers,
              std::vector<std::uint64_t> sizes) {
  // Puts the minimum at the front and the maximum at the back, and gives the order
  // GetMedianOfUlongs expects.
  std::sort(sizes.begin(), sizes.end());
  const double mean = transfers == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(transfers);
  record.Set(prefix + "BytesTotal", total);
  record.Set(prefix + "BytesMin", sizes.empty() ? std::uint64_t{0} : sizes.front());
  record.Set(prefix + "BytesMax", sizes.empty() ? std::uint64_t{0} : sizes.back());
  record.Set(prefix + "BytesMean", RoundToSignificantDigits(mean, kSummaryDigits));
  record.Set(prefix + "BytesMedian", RoundToSignificantDigits(GetMedianOfUlongs(sizes), kSummaryDigits));
}

LooseMap RecordHead(const std::string& dateTime, const std::string& runId) {
  LooseMap record;
  record.Set("dateTime", dateTime);
  record.Set("runId", runId);
  return record;
}

LooseMap UrlRecord(const std::string& dateTime, const std::string& runId, const std::string& profilingType,
                   const UrlTrafficInfo& url) {
  const NetworkTrafficInfo& info = *url.TrafficInfo;
  LooseMap record = RecordHead(dateTime, runId);
  record.Set("url", url.Url);
  record.Set("profilingType", profilingType);
  AddSizes(record, "incoming", info.IncomingTransferredBytes, info.IncomingTransfers, info.IncomingBytesList);
  AddSizes(record, "outgoing", info.OutgoingTransferredBytes, info.OutgoingTransfers, info.OutgoingBytesList);
  record.Set("incomingTransfers", info.IncomingTransfers);
  record.Set("outgoingTransfers", info.OutgoingTransfers);
  const std::vector<std::string> callers = info.TransferCallers();
  record.Set("urlCallers", std::make_shared<LooseList>(callers.begin(), callers.end()));
  return record;
}

}  // namespace

std::string NetworkTrafficInfo::ToString() const {
  return "outgoing=" + std::to_string(OutgoingTransferredBytes) + " bytes (" + std::to_string(OutgoingTransfers) +
         " transfers), incoming=" + std::to_string(IncomingTransferredBytes) + " bytes (" +
         std::to_string(IncomingTransfers) + " transfers), outgoing_average=" +
         Average(OutgoingTransferredBytes, OutgoingTransfers) + " bytes, incoming_average=" +
         Average(IncomingTransferredBytes, IncomingTransfers) + " bytes";
}

ProfilerState::ProfilerState(const ProfilerState& other) { *this = other; }

// Copies the records themselves, not the pointers, so later transfers leave the copy unchanged.
// The records in other must not be null, its total included.
ProfilerState& ProfilerState::operator=(const ProfilerState& other) {
  // Without this, self-assignment would clear the maps before copying from them.
  if (this == &other) return *this;
  UsedScopeInfos.clear();
  UrlTrafficInfos.clear();
  for (const auto& [uid, info] : other.UsedScopeInfos) UsedScopeInfos[uid] = std::make_shared<NetworkScopeInfo>(*info);
  for (const auto& [url, info] : other.UrlTrafficInfos) UrlTrafficInfos[url] = std::make_shared<NetworkTrafficInfo>(*info);
  TotalTrafficInfo = std::make_shared<NetworkTrafficInfo>(*other.TotalTrafficInfo);
  return *this;
}

void ProfilerState::Reset() {
  UsedScopeInfos.clear();
  UrlTrafficInfos.clear();
  // A new object instead of zeroed fields, so a holder of the old total keeps its figures.
  TotalTrafficInfo = std::make_shared<NetworkTrafficInfo>();
}

// Linear search that returns the first match, since scopes with different ids may share a name.
// The record is shared with this result, and null means no such scope.
std::shared_ptr<NetworkScopeInfo> NetworkProfilingResult::GetNetworkScopeInfo(const std::string& scopeName) const {
  for (const auto& info : NetworkScopeInfos) {
    if (info->ScopeName == scopeName) return info;
  }
  return nullptr;
}

std::string NetworkProfilingResult::ToString() const {
  std::string text = "\nNetwork Profiling Results:\nTotal: " + (TotalTrafficInfo ? TotalTrafficInfo->ToString() : "") +
                     "\n------------\nNetwork traffic per places in code:\n";
  for (const auto& info : NetworkScopeInfos) {
    text += "Place: \"" + info->ScopeName + "\" " + info->TrafficInfo.ToString() +
            ", calls=" + std::to_string(info->NumberOfCalls) + "\n";
  }
  text += "\n------------\nNetwork traffic per URLs:\n";
  for (const auto& info : UrlTrafficInfos) text += "URL: \"" + info.Url + "\" " + info.TrafficInfo->ToString() + "\n";
  return text;
}

std::vector<LooseMap> NetworkProfilingResult::GetSummary(const std::string& runId, const std::string& profilingType,
                                                         bool extended) const {
  // Read once, so that the records of one summary carry the same time.
  const std::string dateTime = sys::DateTime::Now().ToString("o");
  std::vector<LooseMap> records;
  if (extended) {
    for (const UrlTrafficInfo& url : UrlTrafficInfos) {
      // URLs without traffic are left out, but the closing summary is added even when extended is
      // false or nothing was recorded.
      if (url.TrafficInfo->IsTrafficDetected()) records.push_back(UrlRecord(dateTime, runId, profilingType, url));
    }
  }
  const NetworkTrafficInfo none;
  const NetworkTrafficInfo& total = TotalTrafficInfo ? *TotalTrafficInfo : none;
  LooseMap summary = RecordHead(dateTime, runId);
  // A profilingType of "net" becomes "netSummary" here, which tells this record from the URL
  // records.
  summary.Set("profilingType", profilingType + "Summary");
  summary.Set("incomingBytesSummary", total.IncomingTransferredBytes);
  summary.Set("outgoingBytesSummary", total.OutgoingTransferredBytes);
  summary.Set("incomingTransfersSummary", total.IncomingTransfers);
  summary.Set("outgoingTransfersSummary", total.OutgoingTransfers);
  records.push_back(std::move(summary));
  return records;
}

// Expects ascending order. For 2, 4, 6, 10 the middle pair is at indexes 1 and 2, giving (4 + 6) /
// 2 = 5; for 1, 3, 10 the middle is index 1, giving 3. Converting to double before adding avoids
// wrap-around of a 64-bit sum.
double GetMedianOfUlongs(const std::vector<std::uint64_t>& sorted) {
  const std::size_t n = sorted.size();
  if (n == 0) return 0;
  if (n % 2 == 1) return static_cast<double>(sorted[n / 2]);
  return (static_cast<double>(sorted[n / 2 - 1]) + static_cast<double>(sorted[n / 2])) / 2.0;
}

// Scales the number below 1, rounds it at the wanted digit and scales back. For 1234567.8 with 6
// digits the scale is 10000000; the fraction 0.12345678 becomes 123456.78, rounds to 123457 and
// comes back as 1234570.
double RoundToSignificantDigits(double number, int digits) {
  // log10(0) is minus infinity, so zero has to leave early.
  if (number == 0) return 0;
  const double sign = number < 0 ? -1.0 : 1.0;
  const double a = std::fabs(number);
  const double scale = std::pow(10.0, std::floor(std::log10(a)) + 1);
  const double factor = std::pow(10.0, digits);
  // Ties to even, as the class library rounds.
  return sign * scale * (std::nearbyint(a / scale * factor) / factor);
}

}  // namespace Qalvi::Core::Net::Profiling
