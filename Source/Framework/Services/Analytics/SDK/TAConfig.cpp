#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

#include <cstdlib>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Source/Framework/Services/Analytics/SDK/AttributionEvents.h"
#include "Source/Framework/Services/Analytics/SystemInfo/AppSystemInfo.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

[[noreturn]] void OutOfRange(std::string_view message, std::string_view argument) {
  throw sys::ArgumentOutOfRangeException(std::string(message) + " (Parameter '" + std::string(argument) + "')");
}

std::string TwoDigits(long value) {
  std::string text = std::to_string(value);
  return value < 10 ? "0" + text : text;
}

}  // namespace

TAConfig::TAConfig(bool /*setEnvAutomatically*/) {}

std::string TAConfig::IsSDKOnline() const {
  return std::string(isSdkOnline_.load() ? AnalyticsEventPayloadValueClientOnline
                                         : AnalyticsEventPayloadValueClientOffline);
}

TAConfig& TAConfig::SetSDKOnline() {
  isSdkOnline_ = true;
  return *this;
}

TAConfig& TAConfig::SetSDKOffline() {
  isSdkOnline_ = false;
  return *this;
}

TAConfig& TAConfig::SetApplicationId(std::optional<std::string> applicationId) {
  ApplicationId = std::move(applicationId);
  return *this;
}

TAConfig& TAConfig::SetUserId(std::optional<std::string> userId) {
  UserUniqueId = std::move(userId);
  return *this;
}

TAConfig& TAConfig::SetIDFA(std::optional<std::string> idfa) {
  IDFA = std::move(idfa);
  return *this;
}

TAConfig& TAConfig::SetIDFV(std::optional<std::string> idfv) {
  IDFV = std::move(idfv);
  return *this;
}

TAConfig& TAConfig::SetApplicationVersion(std::optional<std::string> applicationVersion) {
  ApplicationVersion = std::move(applicationVersion);
  return *this;
}

TAConfig& TAConfig::AddToPayload(std::string key, PayloadAddition value) {
  PayloadAdditions.Add(std::move(key), std::move(value));
  return *this;
}

TAConfig& TAConfig::SetEnvironment(Enums::Environment environment) {
  Env = environment;
  return *this;
}

TAConfig& TAConfig::SetEnvironmentAutomatically() { return SetEnvironment(Enums::Environment::Production); }

TAConfig& TAConfig::SetBufferType(Enums::BufferType bufferType) {
  BufferType = bufferType;
  return *this;
}

TAConfig& TAConfig::SetHttp2PingTimeout(int timeout) {
  Http2PingTimeout = timeout;
  return *this;
}

TAConfig& TAConfig::SetAnalyticsUrls(std::string productionUrl, std::string sandboxUrl) {
  AnalyticsUrlProd = std::move(productionUrl);
  AnalyticsUrlSandbox = std::move(sandboxUrl);
  return *this;
}

TAConfig& TAConfig::SetWorkerThreadFpsFrequency(int workerThreadFpsFrequency) {
  if (workerThreadFpsFrequency < 60 || workerThreadFpsFrequency > 240) {
    OutOfRange("Worker Thread FPS frequency should be between 60 and 240 (inclusive).", "workerThreadFpsFrequency");
  }
  WorkerThreadFpsFrequency = workerThreadFpsFrequency;
  return *this;
}

TAConfig& TAConfig::SetMaxBatchEventCountToSent(int maxBatchEventCountToSent) {
  if (maxBatchEventCountToSent < 1 || maxBatchEventCountToSent > 50) {
    OutOfRange("Max Batch Event Count to Sent should be between 1 and 50 (inclusive).", "maxBatchEventCountToSent");
  }
  MaxBatchEventCountToSent = maxBatchEventCountToSent;
  return *this;
}

TAConfig& TAConfig::SetMaxIterationForPendingEventsOnDestroy(int maxIterationForPendingEventsOnDestroy) {
  if (maxIterationForPendingEventsOnDestroy < 1) {
    OutOfRange("Max Iteration For Pending Events On Destroy should be at least 1.",
               "maxIterationForPendingEventsOnDestroy");
  }
  MaxIterationForPendingEventsOnDestroy = maxIterationForPendingEventsOnDestroy;
  return *this;
}

TAConfig& TAConfig::SetMaxBatchEventCooldownInSeconds(float maxBatchEventCooldownInSeconds) {
  // Written so that NaN is refused too.
  if (!(maxBatchEventCooldownInSeconds >= 3.0F)) {
    OutOfRange("Max batch event cooldown value should be at least 3.0f.", "maxBatchEventCooldownInSeconds");
  }
  MaxBatchEventCooldownInSeconds = maxBatchEventCooldownInSeconds;
  return *this;
}

std::string TAConfig::AnalyticsEndpoint() const {
  return Env != Enums::Environment::Sandbox ? AnalyticsUrlProd : AnalyticsUrlSandbox;
}

std::string TAConfig::AttributionEndPoint() const {
  std::string endpoint = AnalyticsEndpoint();
  while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
  return endpoint + std::string(AttributionPath);
}

std::string TAConfig::GetEventEndPoint(const Event& anEvent) const {
  return AttributionEvents::IsAttributionEvent(anEvent) ? AttributionEndPoint() : AnalyticsEndpoint();
}

std::string TAConfig::Device() { return AppSystemInfo::Current()->DeviceModel(); }

std::string TAConfig::OS() { return AppSystemInfo::Current()->OperatingSystem(); }

std::string TAConfig::Timezone() {
  const std::int64_t now = sys::WallClock::UtcNowTicks();
  const auto offset = sys::WallClock::LocalOffsetAt(now);
  return FormatUtcOffset(static_cast<long>(offset.Ticks() / sys::TimeSpan::TicksPerSecond));
}

std::string TAConfig::FormatUtcOffset(long offsetSeconds) {
  const long magnitude = std::labs(offsetSeconds);
  return std::string(offsetSeconds < 0 ? "-" : "") + TwoDigits(magnitude / 3600) + ":" +
         TwoDigits(magnitude / 60 % 60) + ":" + TwoDigits(magnitude % 60);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
