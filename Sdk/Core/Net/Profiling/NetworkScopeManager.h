#pragma once
// The profiler's recording machinery: one manager per process, scopes per thread. Transfers may be
// reported from any thread; a scope opened on one thread does not count traffic reported on another.

#include <mutex>
#include <optional>
#include <string>

#include "Sdk/Core/Net/Profiling/NetworkTrafficInfo.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Net::Profiling {

// Who made a transfer: the declaring type and the method.
struct NetworkCaller {
  std::string DeclaringType;
  std::string Name;
};

class NetworkScopeManager : public Util::IDisposable {
 public:
  // Made on first use; none once disposed, and never made again.
  static std::shared_ptr<NetworkScopeManager> NetworkScopeManagerInstance();
  static bool WasInstanceCreated();

  void OnScopeBegin(const std::string& networkScopeName, ScopeUid networkScopeUid);
  static void OnScopeEnd(std::optional<ScopeUid> previousNetworkScopeUid);
  void RegisterNetworkIncomingTransfer(const std::string* url, std::uint64_t dataSize, const NetworkCaller& caller);
  void RegisterNetworkOutgoingTransfer(const std::string* url, std::uint64_t dataSize, const NetworkCaller& caller);
  // Copies of the records, which later transfers leave as they are.
  NetworkProfilingResult GetNetworkProfilingResult();
  void Reset();
  ProfilerState SaveState();
  void SetState(const ProfilerState& profilerState);
  bool IsReleased() const { return released_; }
  void Dispose() override;

  // "null" for none; the part before the first "?" unless it stands first.
  static std::string GetUrlId(const std::string* url);
  static std::string GetMethodId(const NetworkCaller& caller) { return caller.DeclaringType + "/" + caller.Name; }
  // The innermost open scope of the calling thread.
  static std::optional<ScopeUid>& CurrentNetworkScopeUid();

 private:
  template <class Field>
  void Register(const std::string* url, std::uint64_t dataSize, const NetworkCaller& caller, Field field);

  std::mutex accessLock_;
  ProfilerState profilerState_;
  bool released_ = false;
};

// Marks a region of code on this thread; traffic reported inside counts for the innermost scope.
class NetworkScope : public Util::IDisposable {
 public:
  NetworkScope(const std::string& networkScopeName, ScopeUid networkScopeUid);
  ~NetworkScope() override { Dispose(); }
  NetworkScope(const NetworkScope&) = delete;
  NetworkScope& operator=(const NetworkScope&) = delete;

  static bool IsNetworkScope() { return NetworkScopeManager::CurrentNetworkScopeUid().has_value(); }
  void Dispose() override;

 private:
  std::optional<ScopeUid> parentNetworkScopeUid_;
  bool open_ = false;
};

}  // namespace Qalvi::Core::Net::Profiling
