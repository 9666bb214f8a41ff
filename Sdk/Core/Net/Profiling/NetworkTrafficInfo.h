#pragma once
// The records of the network traffic profiler: traffic per scope, per URL and in total.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::Core::Net::Profiling {

struct NetworkTrafficInfo {
  std::uint64_t IncomingTransferredBytes = 0;
  std::vector<std::uint64_t> IncomingBytesList;
  std::uint64_t OutgoingTransferredBytes = 0;
  std::vector<std::uint64_t> OutgoingBytesList;
  std::uint64_t IncomingTransfers = 0;
  std::uint64_t OutgoingTransfers = 0;

  bool IsTrafficDetected() const {
    return IncomingTransferredBytes != 0 || OutgoingTransferredBytes != 0 || IncomingTransfers != 0 ||
           OutgoingTransfers != 0;
  }
  std::vector<std::string> TransferCallers() const { return {transferCallers.begin(), transferCallers.end()}; }
  void AddTransferCaller(const std::string& caller) { transferCallers.insert(caller); }
  // "outgoing=… bytes (… transfers), incoming=…, outgoing_average=… bytes, incoming_average=… bytes"
  std::string ToString() const;

  std::set<std::string> transferCallers;
};

struct NetworkScopeInfo {
  std::string ScopeName;
  std::int64_t NumberOfCalls = 0;
  NetworkTrafficInfo TrafficInfo;
};

struct UrlTrafficInfo {
  std::string Url;
  std::shared_ptr<NetworkTrafficInfo> TrafficInfo;
};

using ScopeUid = std::int64_t;

// The profiler's state; its copy holds copies of every record.
class ProfilerState {
 public:
  static constexpr std::size_t InitialDictSizeForScopeInfos = 65536;
  static constexpr std::size_t InitialDictSizeForTrafficPerUrlInfosInfos = 8192;

  ProfilerState() = default;
  ProfilerState(const ProfilerState& other);
  ProfilerState& operator=(const ProfilerState& other);

  void Reset();

  std::map<ScopeUid, std::shared_ptr<NetworkScopeInfo>> UsedScopeInfos;
  std::map<std::string, std::shared_ptr<NetworkTrafficInfo>> UrlTrafficInfos;
  std::shared_ptr<NetworkTrafficInfo> TotalTrafficInfo = std::make_shared<NetworkTrafficInfo>();
};

struct NetworkProfilingResult {
  std::vector<std::shared_ptr<NetworkScopeInfo>> NetworkScopeInfos;
  std::vector<UrlTrafficInfo> UrlTrafficInfos;
  std::shared_ptr<NetworkTrafficInfo> TotalTrafficInfo;

  // The first record of that name, or none.
  std::shared_ptr<NetworkScopeInfo> GetNetworkScopeInfo(const std::string& scopeName) const;
  std::string ToString() const;
  // With `extended`, one record per URL that saw traffic (its byte sizes' total, minimum, maximum,
  // mean and median each way, its transfers and callers), then always one record of the whole
  // traffic, typed `profilingType` + "Summary". Every record carries the local time and `runId`.
  std::vector<Util::LooseMap> GetSummary(const std::string& runId, const std::string& profilingType,
                                         bool extended) const;
};

// Of a sorted list; 0 for an empty one.
double GetMedianOfUlongs(const std::vector<std::uint64_t>& sorted);
double RoundToSignificantDigits(double number, int digits);

}  // namespace Qalvi::Core::Net::Profiling
