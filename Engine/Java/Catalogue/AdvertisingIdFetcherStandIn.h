#pragma once
// The stand-in of com.qalvi.android.AdvertisingIdFetcher: each requestAdvertisingId(callback) returns at
// once and answers callback.onResult(advertising id, limit-ad-tracking) on a thread of its own, as the
// platform does. This machine has no advertising identifier, so by default it answers the zeroed one
// of a user who limits tracking; tests install their own script.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace stavo {

class JavaRegistry;

inline constexpr const char* kAdvertisingIdFetcherClass = "com.qalvi.android.AdvertisingIdFetcher";

struct AdvertisingIdScript {
  std::string advertisingId = "00000000-0000-0000-0000-000000000000";
  bool limitAdTracking = true;
  // When set, requestAdvertisingId raises this Java exception text and nothing answers.
  std::optional<std::string> failure;
};

class AdvertisingIdFetcherStandIn {
 public:
  explicit AdvertisingIdFetcherStandIn(AdvertisingIdScript script) : script_(std::move(script)) {}
  // Waits for the answers still on their way.
  ~AdvertisingIdFetcherStandIn();
  AdvertisingIdFetcherStandIn(const AdvertisingIdFetcherStandIn&) = delete;
  AdvertisingIdFetcherStandIn& operator=(const AdvertisingIdFetcherStandIn&) = delete;

  // Makes it the registry's fetcher class, replacing any other.
  static std::shared_ptr<AdvertisingIdFetcherStandIn> Install(JavaRegistry& registry, AdvertisingIdScript script);

  // Blocks until every answer begun so far has been delivered.
  void WaitForAnswers();
  int Requests() const;

 private:
  void Request(const std::shared_ptr<class JavaInstance>& callback);

  const AdvertisingIdScript script_;
  mutable std::mutex mutex_;
  std::vector<std::thread> answers_;
  int requests_ = 0;
};

}  // namespace stavo
