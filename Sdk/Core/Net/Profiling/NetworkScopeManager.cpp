/*
 * Counts bytes and transfers for the process as a whole, for each URL and for the scope open on
 * the reporting thread. A NetworkScope puts its id in a thread-local slot and restores the
 * previous one when it ends; Register reads that slot to choose the scope record. The records sit
 * behind accessLock_, while a separate lock guards creation and release of the single manager.
 * Results and saved states are deep copies.
 */
#include "Sdk/Core/Net/Profiling/NetworkScopeManager.h"

namespace Qalvi::Core::Net::Profiling {

namespace {

// created stays true after Dispose empties manager, which is what prevents a second manager from
// being made.
struct Instance {
  std::mutex lock;
  std::shared_ptr<NetworkScopeManager> manager;
  bool created = false;
};

Instance& TheInstance() {
  static Instance instance;
  return instance;
}

// Lets Register serve both directions: this type and OutgoingFields differ only in the members
// they select.
struct IncomingFields {
  std::uint64_t& Bytes(NetworkTrafficInfo& i) const { return i.IncomingTransferredBytes; }
  std::vector<std::uint64_t>& List(NetworkTrafficInfo& i) const { return i.IncomingBytesList; }
  std::uint64_t& Transfers(NetworkTrafficInfo& i) const { return i.IncomingTransfers; }
};

struct OutgoingFields {
  std::uint64_t& Bytes(NetworkTrafficInfo& i) const { return i.OutgoingTransferredBytes; }
  std::vector<std::uint64_t>& List(NetworkTrafficInfo& i) const { return i.OutgoingBytesList; }
  std::uint64_t& Transfers(NetworkTrafficInfo& i) const { return i.OutgoingTransfers; }
};

}  // namespace

std::shared_ptr<NetworkScopeManager> NetworkScopeManager::NetworkScopeManagerInstance() {
  Instance& instance = TheInstance();
  std::lock_guard lock(instance.lock);
  if (!instance.created) {
    instance.manager = std::make_shared<NetworkScopeManager>();
    instance.created = true;
  }
  return instance.manager;
}

bool NetworkScopeManager::WasInstanceCreated() {
  Instance& instance = TheInstance();
  std::lock_guard lock(instance.lock);
  return instance.created;
}

std::optional<ScopeUid>& NetworkScopeManager::CurrentNetworkScopeUid() {
  thread_local std::optional<ScopeUid> current;
  return current;
}

void NetworkScopeManager::OnScopeBegin(const std::string& networkScopeName, ScopeUid networkScopeUid) {
  {
    // The records are shared between threads and need the lock; the slot set after the block is
    // the thread's own. A repeated id keeps the name from its first use and only raises the count.
    std::lock_guard lock(accessLock_);
    auto& info = profilerState_.UsedScopeInfos[networkScopeUid];
    if (!info) info = std::make_shared<NetworkScopeInfo>(NetworkScopeInfo{networkScopeName, 0, {}});
    ++info->NumberOfCalls;
  }
  CurrentNetworkScopeUid() = networkScopeUid;
}

void NetworkScopeManager::OnScopeEnd(std::optional<ScopeUid> previousNetworkScopeUid) {
  CurrentNetworkScopeUid() = previousNetworkScopeUid;
}

// Adds one transfer to two or three records. Sizes of 100 and 50 for "a?x" and "a?y" give one "a"
// record with 150 bytes, 2 transfers and the list 100, 50. The total receives neither callers nor
// single sizes.
template <class Field>
void NetworkScopeManager::Register(const std::string* url, std::uint64_t dataSize, const NetworkCaller& caller,
                                   Field field) {
  const std::string callerId = GetMethodId(caller);
  std::lock_guard lock(accessLock_);
  NetworkTrafficInfo& total = *profilerState_.TotalTrafficInfo;
  field.Bytes(total) += dataSize;
  ++field.Transfers(total);
  if (const auto& scope = CurrentNetworkScopeUid()) {
    // The id may have no record, for instance after Reset inside an open scope; the transfer then
    // counts for the total and the URL alone.
    if (const auto found = profilerState_.UsedScopeInfos.find(*scope); found != profilerState_.UsedScopeInfos.end()) {
      NetworkTrafficInfo& traffic = found->second->TrafficInfo;
      field.Bytes(traffic) += dataSize;
      traffic.AddTransferCaller(callerId);
      ++field.Transfers(traffic);
    }
  }
  auto& perUrl = profilerState_.UrlTrafficInfos[GetUrlId(url)];
  if (!perUrl) perUrl = std::make_shared<NetworkTrafficInfo>();
  field.Bytes(*perUrl) += dataSize;
  field.List(*perUrl).push_back(dataSize);
  perUrl->AddTransferCaller(callerId);
  ++field.Transfers(*perUrl);
}

void NetworkScopeManager::RegisterNetworkIncomingTransfer(const std::string* url, std::uint64_t dataSize,
                                                          const NetworkCaller& caller) {
  Register(url, dataSize, caller, IncomingFields{});
}

void NetworkScopeManager::RegisterNetworkOutgoingTransfer(const std::string* url, std::uint64_t dataSize,
                                                          const NetworkCaller& caller) {
  Register(url, dataSize, caller, OutgoingFields{});
}

NetworkProfilingResult NetworkScopeManager::GetNetworkProfilingResult() {
  // Copies taken under the lock: the live records go on changing with every transfer reported.
  const ProfilerState state = SaveState();
  NetworkProfilingResult result;
  for (const auto& [uid, info] : state.UsedScopeInfos) result.NetworkScopeInfos.push_back(info);
  for (const auto& [url, info] : state.UrlTrafficInfos) result.UrlTrafficInfos.push_back({url, info});
  result.TotalTrafficInfo = state.TotalTrafficInfo;
  return result;
}

void NetworkScopeManager::Reset() {
  std::lock_guard lock(accessLock_);
  profilerState_.Reset();
}

ProfilerState NetworkScopeManager::SaveState() {
  std::lock_guard lock(accessLock_);
  // The return value is copied before the lock is released.
  return profilerState_;
}

void NetworkScopeManager::SetState(const ProfilerState& profilerState) {
  std::lock_guard lock(accessLock_);
  profilerState_ = profilerState;
}

void NetworkScopeManager::Dispose() {
  released_ = true;
  Instance& instance = TheInstance();
  std::lock_guard lock(instance.lock);
  // May drop the last owner, so nothing after this line may touch members.
  instance.manager.reset();
}

std::string NetworkScopeManager::GetUrlId(const std::string* url) {
  if (url == nullptr) return "null";
  const auto question = url->find('?');
  return question != std::string::npos && question > 0 ? url->substr(0, question) : *url;
}

NetworkScope::NetworkScope(const std::string& networkScopeName, ScopeUid networkScopeUid) {
  const auto manager = NetworkScopeManager::NetworkScopeManagerInstance();
  if (!manager) return;
  // Must be read before OnScopeBegin overwrites the slot. With B opened inside A, B restores A and
  // A restores what came before, so scopes have to end in reverse order on the thread that opened
  // them.
  parentNetworkScopeUid_ = NetworkScopeManager::CurrentNetworkScopeUid();
  open_ = true;
  manager->OnScopeBegin(networkScopeName, networkScopeUid);
}

void NetworkScope::Dispose() {
  // Makes an explicit Dispose followed by the destructor restore the slot once.
  if (!open_) return;
  open_ = false;
  NetworkScopeManager::OnScopeEnd(parentNetworkScopeUid_);
  parentNetworkScopeUid_.reset();
}

}  // namespace Qalvi::Core::Net::Profiling
