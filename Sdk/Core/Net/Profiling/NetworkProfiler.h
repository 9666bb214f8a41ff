#pragma once
// The profiler's facade. Switched off in this system: it reports itself disabled and ignores
// transfers; Reset and Dispose still reach a manager that exists.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Core/Net/Profiling/NetworkScopeManager.h"

namespace Qalvi::Core::Net::Profiling {

class NetworkProfiler {
 public:
  static bool IsEnabled() { return false; }
  static bool TryActivate() { return false; }
  static void RegisterNetworkIncomingTransfer(const std::string& /*url*/, std::uint64_t /*dataSize*/) {}
  static void RegisterNetworkOutgoingTransfer(const std::string& /*url*/, std::uint64_t /*dataSize*/) {}
  static std::optional<NetworkProfilingResult> GetNetworkProfilingResult() { return std::nullopt; }
  static std::optional<ProfilerState> SaveState() { return std::nullopt; }
  static void SetState(const ProfilerState& /*profilerState*/) {}
  static void Reset();
  static void Dispose();
};

class NetworkRegistrationExecutor {
 public:
  static bool Activated() { return false; }
  static void Activate() {}
  static void Input(const std::string& /*url*/, std::uint64_t /*dataSize*/) {}
  static void Output(const std::string& /*url*/, std::uint64_t /*dataSize*/) {}
};

// Passes transfers to the manager when one exists.
class NetworkScopeManagerHelper {
 public:
  static void RegisterNetworkIncomingTransfer(const std::string* url, std::uint64_t dataSize, const NetworkCaller& caller);
  static void RegisterNetworkOutgoingTransfer(const std::string* url, std::uint64_t dataSize, const NetworkCaller& caller);
};

}  // namespace Qalvi::Core::Net::Profiling
