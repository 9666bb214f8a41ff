#include "Sdk/Core/Net/Profiling/NetworkTrafficInfo.h"

#include <cmath>

#include "Sdk/Core/Conversion/StringUtil.h"

namespace Qalvi::Core::Net::Profiling {

namespace {

std::string Average(std::uint64_t bytes, std::uint64_t transfers) {
  if (transfers == 0) return "0";
  return Util::StringUtil::ToStringInvariant(static_cast<double>(bytes) / static_cast<double>(transfers));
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

ProfilerState& ProfilerState::operator=(const ProfilerState& other) {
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
  TotalTrafficInfo = std::make_shared<NetworkTrafficInfo>();
}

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

double GetMedianOfUlongs(const std::vector<std::uint64_t>& sorted) {
  const std::size_t n = sorted.size();
  if (n == 0) return 0;
  if (n % 2 == 1) return static_cast<double>(sorted[n / 2]);
  return (static_cast<double>(sorted[n / 2 - 1]) + static_cast<double>(sorted[n / 2])) / 2.0;
}

double RoundToSignificantDigits(double number, int digits) {
  if (number == 0) return 0;
  const double sign = number < 0 ? -1.0 : 1.0;
  const double a = std::fabs(number);
  const double scale = std::pow(10.0, std::floor(std::log10(a)) + 1);
  const double factor = std::pow(10.0, digits);
  // Ties to even, as the class library rounds.
  return sign * scale * (std::nearbyint(a / scale * factor) / factor);
}

}  // namespace Qalvi::Core::Net::Profiling
