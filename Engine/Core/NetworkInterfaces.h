#pragma once
// Whether this machine can reach a network, judged from its interfaces: one that is up, running, not
// the loopback and holds an IPv4 or IPv6 address counts as a local-area connection. A desktop cannot
// tell a carrier network from a LAN, and an interface says nothing about the internet behind it, so
// this is the platform's usual rough answer, not a probe of any server.

#include <span>

#include "Engine/Core/ApplicationInfo.h"

namespace stavo {

struct InterfaceFacts {
  unsigned flags = 0;  // the IFF_ flags
  int addressFamily = 0;  // AF_INET, AF_INET6, or another (AF_PACKET) for none
};

NetworkReachability ReachabilityOf(std::span<const InterfaceFacts> interfaces);

// Asks the system (getifaddrs); NotReachable when it cannot answer. One system call: callers that ask
// every frame cache the answer.
NetworkReachability ReachabilityFromThisMachine();

}  // namespace stavo
