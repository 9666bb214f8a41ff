#pragma once
// The analytics SDK's configuration: identity, the collection endpoints, the buffer choice and the
// SQLite buffer's tuning. Created by the caller and shared by reference (std::shared_ptr) with the SDK,
// its buffer and its upload adapter. It has no lock: it is filled on the main thread before the SDK
// starts; afterwards the buffer's worker reads the tuning values and the upload path reads the
// endpoints, and only the legacy buffers write IsSDKOnline (an atomic text for that reason).

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/OrderedMap.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/BufferType.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/Environment.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

struct Event;

class TAConfig {
 public:
  // None leaves the entry's value empty in that event.
  using PayloadAddition = std::function<std::optional<std::string>()>;
  using PayloadAdditionMap = sys::OrderedMap<std::string, PayloadAddition>;

  static constexpr std::string_view InternalSDKVersion = "4.15.0";
  // The built-in collection endpoints; the instance's AnalyticsUrlProd / AnalyticsUrlSandbox start with
  // them and may be pointed elsewhere (tests point them at a local collector).
  static constexpr std::string_view DefaultAnalyticsUrlProd = "https://events.analytics.tovelgames.com/";
  static constexpr std::string_view DefaultAnalyticsUrlSandbox = "https://events.sandbox.analytics.tovelgames.com/";
  static constexpr std::string_view AttributionPath = "/id-mapping";
  static constexpr std::string_view AnalyticsEventPayloadKeyEventCreateIsClientOnline = "o";
  static constexpr std::string_view AnalyticsEventPayloadValueClientOnline = "1";
  static constexpr std::string_view AnalyticsEventPayloadValueClientOffline = "0";
  static constexpr std::string_view AnalyticsEventPayloadKeyEventCreateTimestamp = "t";

  // Env is Production whatever the argument.
  explicit TAConfig(bool setEnvAutomatically = true);
  TAConfig(const TAConfig&) = delete;
  TAConfig& operator=(const TAConfig&) = delete;

  std::optional<std::string> IDFA;
  std::optional<std::string> IDFV;
  std::optional<std::string> UserUniqueId;
  std::optional<std::string> ApplicationId;
  std::optional<std::string> ApplicationVersion;
  PayloadAdditionMap PayloadAdditions;
  Enums::Environment Env = Enums::Environment::Production;
  Enums::BufferType BufferType = Enums::BufferType::Sync;
  int WorkerThreadFpsFrequency = 120;
  int MaxBatchEventCountToSent = 40;
  float MaxBatchEventCooldownInSeconds = 3.0F;
  int MaxIterationForPendingEventsOnDestroy = 30;
  int Http2PingTimeout = 10;
  std::string AnalyticsUrlProd{DefaultAnalyticsUrlProd};
  std::string AnalyticsUrlSandbox{DefaultAnalyticsUrlSandbox};

  // "1" or "0": whether the last upload of a legacy buffer succeeded.
  std::string IsSDKOnline() const;
  TAConfig& SetSDKOnline();
  TAConfig& SetSDKOffline();

  std::string SDKVersion() const { return std::string(InternalSDKVersion); }

  TAConfig& SetApplicationId(std::optional<std::string> applicationId);
  TAConfig& SetUserId(std::optional<std::string> userId);
  TAConfig& SetIDFA(std::optional<std::string> idfa);
  TAConfig& SetIDFV(std::optional<std::string> idfv);
  TAConfig& SetApplicationVersion(std::optional<std::string> applicationVersion);
  // sys::ArgumentException for a key already present; the first function stays.
  TAConfig& AddToPayload(std::string key, PayloadAddition value);
  TAConfig& SetEnvironment(Enums::Environment environment);
  TAConfig& SetEnvironmentAutomatically();
  TAConfig& SetBufferType(Enums::BufferType bufferType);
  TAConfig& SetHttp2PingTimeout(int timeout);
  TAConfig& SetAnalyticsUrls(std::string productionUrl, std::string sandboxUrl);
  // The checked setters throw sys::ArgumentOutOfRangeException naming the argument and keep the field.
  TAConfig& SetWorkerThreadFpsFrequency(int workerThreadFpsFrequency);
  TAConfig& SetMaxBatchEventCountToSent(int maxBatchEventCountToSent);
  TAConfig& SetMaxIterationForPendingEventsOnDestroy(int maxIterationForPendingEventsOnDestroy);
  TAConfig& SetMaxBatchEventCooldownInSeconds(float maxBatchEventCooldownInSeconds);

  std::string AnalyticsEndpoint() const;
  // AnalyticsEndpoint without its trailing "/" characters, followed by "/id-mapping".
  std::string AttributionEndPoint() const;
  // The attribution endpoint for an "id_mapping" custom event, else AnalyticsEndpoint.
  std::string GetEventEndPoint(const Event& anEvent) const;

  // The system-information provider's device model and operating system.
  static std::string Device();
  static std::string OS();
  // The local UTC offset now, as FormatUtcOffset gives it.
  static std::string Timezone();
  // "hh:mm:ss", with a leading "-" west of UTC (-05:00:00, 00:00:00, 05:30:00).
  static std::string FormatUtcOffset(long offsetSeconds);

 private:
  std::atomic<bool> isSdkOnline_{true};
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
