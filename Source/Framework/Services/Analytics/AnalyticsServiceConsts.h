/*
 * Gathers as compile-time text the names that must match between the code that fills the settings
 * context and the code that reads it. Nested structs separate context keys, internal values and
 * persistence categories, and the loose constants after them are shared defaults and messages.
 */
#pragma once
// The names the analytics service, its adapters and the SDK share: the settings context and its keys,
// persistence keys and fixed texts.

#include <string_view>

namespace TovelGames::Framework::Services::Analytics {

struct AnalyticsServiceConsts {
  struct Context {
    // The abstract adapter holds its own private copy of this text for its reads, so a change here
    // must be made there too.
    static constexpr std::string_view Name = "AnalyticsService";
    static constexpr std::string_view KeyEnvironment = "Environment";
    static constexpr std::string_view KeyAttributionImplementationId = "AttributionImplementationId";
    static constexpr std::string_view KeyATTAttributionRunMode = "ATTAttributionRunMode";
    static constexpr std::string_view KeyAttributionImplementationForceToUseOlderVersion =
        "AttributionImplementationForceToUseOlderVersion";
    static constexpr std::string_view KeyApplicationId = "ApplicationId";
    static constexpr std::string_view KeyApplicationVersion = "ApplicationVersion";
    static constexpr std::string_view KeyPayloadExtras = "PayloadExtras";
    static constexpr std::string_view KeyBufferType = "BufferType";
    static constexpr std::string_view KeyWorkerThreadFpsFrequency = "WorkerThreadFpsFrequency";
    // The lookup text has no "Max", unlike the constant's name. Go through the constant, since a
    // key typed from its name would not be found.
    static constexpr std::string_view KeyMaxBatchEventCountToSent = "BatchEventCountToSent";
    static constexpr std::string_view KeyMaxIterationForPendingEventsOnDestroy =
        "MaxIterationForPendingEventsOnDestroy";
    static constexpr std::string_view KeyMaxBatchEventCooldownInSeconds = "MaxBatchEventCooldownInSeconds";
    static constexpr std::string_view KeyHttp2ConnectionTimeout = "Http2ConnectionTimeout";
    // Here too the text differs from the name: it ends in "Persistence".
    static constexpr std::string_view KeyRevokeEventPersistency = "RevokeEventPersistence";
    // The collector's base URLs (text, ending in "/"); the SDK's built-in ones when absent.
    static constexpr std::string_view KeyAnalyticsUrlProd = "AnalyticsUrlProd";
    static constexpr std::string_view KeyAnalyticsUrlSandbox = "AnalyticsUrlSandbox";
    static constexpr std::string_view KeyUserUniqueId = "UserUniqueId";
    static constexpr std::string_view KeyIDFA = "IDFA";
    static constexpr std::string_view KeyAdjustAppToken = "AdjustAppToken";
    static constexpr std::string_view KeyAdjustRevenueEventToken = "AdjustRevenueEventToken";
    static constexpr std::string_view KeyAdjustAttributionEventToken = "AdjustAttributionEventToken";
    static constexpr std::string_view KeyAdjustCustomEventTokenMap = "AdjustCustomEventTokenMap";
  };
  // The attribution back-end id used by default and the key under which an id is persisted.
  // Changing the key's text would leave values saved under the old one unread.
  struct Internal {
    static constexpr std::string_view DefaultTrackingAttributionImplementation = "AppsFlyer";
    static constexpr std::string_view DbKeyTrackingAttributionImplementationId = "TrackingAttributionImplId";
  };
  struct EventPersistencyCategory {
    static constexpr std::string_view Attribution = "Attribution";
  };

  // A plain int equal to ATTAttributionAdapterRunMode::Normal, so keep the two in step if the enum
  // is renumbered.
  static constexpr int ATTAttributionRunModeDefaultValue = 0;
  static constexpr std::string_view EventIdMapping = "id_mapping";
  static constexpr std::string_view SdkVersion = "4.15.0";
  // The context name is written out inside this message and does not follow a change to Name.
  static constexpr std::string_view ContextNotDefined =
      "The context 'AnalyticsService' is not defined. Analytics Service will not be initialized.";
};

}  // namespace TovelGames::Framework::Services::Analytics
