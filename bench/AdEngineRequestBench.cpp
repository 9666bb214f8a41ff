// What the body of the engine server's getInitConfig costs: the request built from the device facts
// (every native fact answered) and a user context with every id and token, and its body written as JSON
// text, beside writing the same document with nlohmann_json alone. Both outputs must be the same
// document. `ratio` is the request's time (building and writing) over the bare writer's.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Ads/Engine/GetConfigRequest.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace {

using Qalvi::QADE::AdEngineRequestParameters;
using Qalvi::QADE::DeviceInfo;
using Qalvi::QADE::GetConfigRequest;
using Qalvi::QADE::UserContext;

constexpr const char* kNativeFacts =
    R"({"device.idfa":"00000000-0000-0000-0000-000000000000","device.limitedAdTracking":"restricted",)"
    R"("device.osVersion":"Debian 12","device.carrier":"none","device.manufacturer":"Plovix","device.model":"desktop",)"
    R"("device.layoutSize":"large","device.locale":"en_GB","geo.countryCode":"GB",)"
    R"("user.gamelist":{"com.qalvi.other":{"installed":true,"lastPlayed":1700000000000}},)"
    R"("device.connection":"wifi","device.os":"Linux","device.androidId":"3f2a9c7e5b1d4a60",)"
    R"json("device.userAgent":"Mozilla/5.0 (X11; Linux x86_64)","device.connectionSubTypeId":"0"})json";

std::shared_ptr<UserContext> EveryIdAndToken() {
  auto user = std::make_shared<UserContext>();
  user->SetAppNetworkUserId(std::string("app-network-user-1"));
  user->SetQLiveId(std::string("qlive-1"));
  user->SetQLiveToken(std::string("qlive-token-0123456789"));
  user->SetFacebookId(std::string("facebook-1"));
  user->SetFacebookToken(std::string("facebook-token-0123456789"));
  user->SetPobId(std::string("pob-1"));
  user->SetPobToken(std::string("pob-token-0123456789"));
  user->UserAuthInfo(std::string("sn-1"), std::string("qid-1"), std::string("sn-token-0123456789"));
  user->SetOptionalFeatures(std::vector<std::string>{"rewardedVideo", "banner"});
  user->SetRewardEnabled(true);
  return user;
}

std::string RequestBody(const std::shared_ptr<UserContext>& user) {
  AdEngineRequestParameters parameters;
  parameters.UserContextParameters = user;
  parameters.AuthToken = "sn-token-0123456789";
  GetConfigRequest request(std::move(parameters));
  request.AddToContext(std::string(GetConfigRequest::PLAYER_ID_KEY), std::string("player-0123456789"));
  return request.SerializedBody();
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GetInitConfigBody(benchmark::State& state) {
  DeviceInfo::InstallNativeDeviceInfoReader([] { return std::optional<std::string>(kNativeFacts); });
  const std::shared_ptr<UserContext> user = EveryIdAndToken();
  const std::string body = RequestBody(user);
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(body);
  if (document.dump() != body) throw std::runtime_error("the request's body differs from the bare writer's");

  double ours = 0;
  double bare = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(RequestBody(user));
    ours += Seconds(start);
    const auto bareStart = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(document.dump());
    bare += Seconds(bareStart);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(iterations * static_cast<double>(body.size())));
  state.counters["nlohmann_us"] = benchmark::Counter(1e6 * bare / iterations);
  state.counters["request_us"] = benchmark::Counter(1e6 * ours / iterations);
  state.counters["ratio"] = benchmark::Counter(ours / bare);
  DeviceInfo::InstallNativeDeviceInfoReader(nullptr);
}
BENCHMARK(GetInitConfigBody);

}  // namespace
