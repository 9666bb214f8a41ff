/*
 * Copies flags and address family out of the system's interface list, then judges the copies.
 * ReachabilityOf makes no system call, so it can be given made-up interfaces.
 */
#include "Engine/Core/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace stavo {
namespace {

bool IsConnected(const InterfaceFacts& facts) {
  const bool usable = (facts.flags & IFF_UP) != 0 && (facts.flags & IFF_RUNNING) != 0 && (facts.flags & IFF_LOOPBACK) == 0;
  // getifaddrs lists an interface once per address, so its AF_PACKET entry fails here while its
  // AF_INET entry can pass.
  return usable && (facts.addressFamily == AF_INET || facts.addressFamily == AF_INET6);
}

struct InterfaceListDeleter {
  void operator()(ifaddrs* list) const { ::freeifaddrs(list); }
};

}  // namespace

NetworkReachability ReachabilityOf(std::span<const InterfaceFacts> interfaces) {
  return std::any_of(interfaces.begin(), interfaces.end(), IsConnected) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                        : NetworkReachability::NotReachable;
}

NetworkReachability ReachabilityFromThisMachine() {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
  // The list belongs to the caller and must go back through freeifaddrs, even if push_back throws.
  const std::unique_ptr<ifaddrs, InterfaceListDeleter> list(first);
  std::vector<InterfaceFacts> interfaces;
  for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
    // An entry may have no address; family 0 then makes IsConnected reject it.
    interfaces.push_back({entry->ifa_flags, entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : 0});
  }
  return ReachabilityOf(interfaces);
}

}  // namespace stavo
