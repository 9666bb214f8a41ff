#pragma once
// The engine's one curl multi handle. Installed on the running engine when its first request is sent
// and stepped in frame phase 3 without waiting; curl is touched on the engine's thread only. Its
// connection pool serves every transfer, so a request reuses the connection an earlier one left open,
// as the HttpClientSettings allow.

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include <curl/curl.h>

#include "Engine/Core/NetworkPump.h"

namespace stavo {

class CurlTransfer;

class CurlNetworkPump final : public NetworkPump {
 public:
  CurlNetworkPump();
  // Transfers still open are abandoned: their operations never complete.
  ~CurlNetworkPump() override;
  CurlNetworkPump(const CurlNetworkPump&) = delete;
  CurlNetworkPump& operator=(const CurlNetworkPump&) = delete;

  // The running engine's pump, installed on first use. Main thread.
  static std::shared_ptr<CurlNetworkPump> OfCurrentEngine();

  void Add(CurlTransfer& transfer);
  // Takes a transfer out before it is done; nothing when it is not in.
  void Remove(CurlTransfer& transfer);
  void Pump() override;

  // Tests: a request sent from now on that sets a time-out waits no longer than `seconds`, so that a
  // client meets its own time-out without the wait; one that sets none still has none. 0 (the default)
  // leaves every request its own.
  void SetLongestTimeoutSeconds(int seconds) { longestTimeoutSeconds_ = std::max(seconds, 0); }
  // The time-out a request that sets `requested` seconds (0: none) gets.
  int TimeoutFor(int requested) const {
    return requested > 0 && longestTimeoutSeconds_ > 0 ? std::min(requested, longestTimeoutSeconds_) : requested;
  }

 private:
  void CompleteRefused();

  CURLM* multi_;
  std::unordered_set<CurlTransfer*> active_;
  // Refused by curl at the start; completed in the next step so that no request ends inside its send.
  std::vector<CurlTransfer*> refused_;
  int longestTimeoutSeconds_ = 0;
};

}  // namespace stavo
