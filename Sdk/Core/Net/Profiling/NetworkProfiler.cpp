/*
 * Forwards resets, disposal and transfer reports to the process-wide manager, and does nothing
 * when there is none.
 */
#include "Sdk/Core/Net/Profiling/NetworkProfiler.h"

namespace Qalvi::Core::Net::Profiling {

namespace {

// The manager only when it was made already: the facade never makes one.
std::shared_ptr<NetworkScopeManager> ExistingManager() {
  // After disposal WasInstanceCreated() stays true but the instance is null, so callers test the
  // pointer in either case.
  return NetworkScopeManager::WasInstanceCreated() ? NetworkScopeManager::NetworkScopeManagerInstance() : nullptr;
}

}  // namespace

void NetworkProfiler::Reset() {
  if (const auto manager = ExistingManager()) manager->Reset();
}

void NetworkProfiler::Dispose() {
  // Dispose drops the stored pointer; the local shared_ptr keeps the manager alive until the call
  // returns.
  if (const auto manager = ExistingManager()) manager->Dispose();
}

void NetworkScopeManagerHelper::RegisterNetworkIncomingTransfer(const std::string* url, std::uint64_t dataSize,
                                                                const NetworkCaller& caller) {
  if (const auto manager = ExistingManager()) manager->RegisterNetworkIncomingTransfer(url, dataSize, caller);
}

void NetworkScopeManagerHelper::RegisterNetworkOutgoingTransfer(const std::string* url, std::uint64_t dataSize,
                                                                const NetworkCaller& caller) {
  if (const auto manager = ExistingManager()) manager->RegisterNetworkOutgoingTransfer(url, dataSize, caller);
}

}  // namespace Qalvi::Core::Net::Profiling
