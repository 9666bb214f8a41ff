#pragma once
// The upload of the SQLite buffer: each event one POST on the platform's web requests, uncached and
// never retried here, its completion delivered on the main thread from the frame loop (through the
// framework's "_SceneAttachment"). Many requests may be in flight at once.

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Framework/Services/Analytics/SDK/Adapters/IHttpAdapter.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

class Http2ClientAdapter final : public IHttpAdapter {
 public:
  // Longest time a whole upload may take; the client's own default, not one the SDK specifies.
  static constexpr int RequestTimeoutSeconds = 60;
  // Most characters of an error body the failure log shows.
  static constexpr std::size_t MaxLoggedBodyLength = 300;

  void SendEvent(const TAConfig& config, const Event& anEvent, Callback onSuccess, Callback onFailure,
                 std::int64_t uid) override;
  void SendAttribution(const TAConfig& config, const Event& attributionEvent, Callback onSuccess, Callback onFailure,
                       std::int64_t uid) override;

  // The HTTP/2 connection time-out of all hosts, in seconds.
  void SetHttp2PingTimeout(int timeout);
  // Once per process (the load-time hook calls it): logs the client's user-agent text at Debug, then
  // HTTP/2 on and HTTP/1 connections reused for all hosts.
  static void EnsureHttpClientInitialized();

 private:
  static void Request(std::int64_t uid, std::string url, std::vector<std::uint8_t> postData, Callback onSuccess,
                      Callback onFailure);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
