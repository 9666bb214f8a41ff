#pragma once
// The HTTP client's connection settings for all hosts (pattern "*"), as the upload sets them.
// Process-wide, like the client they configure; any thread.

#include <atomic>

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

class HttpClientSettings {
 public:
  static HttpClientSettings& AllHosts();

  std::atomic<bool> Http2Enabled{false};
  std::atomic<bool> ReuseHttp1Connections{false};
  // Seconds an idle HTTP/2 connection is kept; 0 until set.
  std::atomic<int> Http2ConnectionTimeoutSeconds{0};
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
