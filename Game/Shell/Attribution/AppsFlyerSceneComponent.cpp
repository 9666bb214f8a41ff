/*
 * Receives the attribution SDK's callbacks as text, moves them to the main thread when needed, and
 * publishes the two successful kinds as analytics events. The adapter that supplies the service
 * and the id is reached through a process-wide handle, as is the start event, so both can be set
 * before a component exists. Each published payload goes out twice: once with typed values in a
 * provider event, and once as strings in a tracking request. The two failure callbacks are just
 * logged.
 */
#include "Game/Shell/Attribution/AppsFlyerSceneComponent.h"

#include <exception>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Base/Invariant.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Services/Analytics/Events/TrackEventRequest.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace Plovix::Shell {
namespace {

namespace Analytics = TovelGames::Framework::Services::Analytics;
using TovelGames::Framework::Core::ThreadDispatcher;
using TovelGames::Framework::Core::Logging::Logger;

// A static inside a function is built on first use, so callers do not depend on the order in which
// files are initialized. There is one handle for all components, and a later SetAdapter replaces
// it.
std::function<Analytics::IAnalyticsAdapter*()>& AdapterHandle() {
  static std::function<Analytics::IAnalyticsAdapter*()> handle;
  return handle;
}

// Asks the handle anew on each call, so an adapter that has gone since is seen as null instead of
// being kept as a stale pointer.
Analytics::IAnalyticsAdapter* CurrentAdapter() { return AdapterHandle() ? AdapterHandle()() : nullptr; }

sys::Event<>& OnInitialize() {
  static sys::Event<> event;
  return event;
}

Logger& logger() { return Logger::Factory::Create<AppsFlyerSceneComponent>(); }

// The integer test has to come before the general number test, which is true for integers too and
// would turn them into doubles.
sys::Object ValueOf(const nlohmann::ordered_json& value) {
  if (value.is_null()) return sys::Object();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  return value.dump();  // nested objects and arrays keep their JSON text
}

// The SDK's parse of a callback's JSON; none when the text is no JSON object.
std::optional<Analytics::AnalyticsObjectMap> ParsePayload(const std::string& json) {
  // Parsing without exceptions turns bad text into a value that is no object, so both cases leave
  // through the same check.
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  Analytics::AnalyticsObjectMap payload;
  for (const auto& [key, value] : parsed.items()) payload.Set(key, ValueOf(value));
  return payload;
}

// A null value keeps its key with no string, so it stays distinct from an empty text.
Analytics::AnalyticsStringMap AsStrings(const Analytics::AnalyticsObjectMap& payload) {
  Analytics::AnalyticsStringMap strings;
  for (const auto& [key, value] : payload) {
    strings.Set(key, value.IsNull() ? std::nullopt : std::optional<std::string>(value.ToString()));
  }
  return strings;
}

}  // namespace

sys::SubscriptionId AppsFlyerSceneComponent::AddOnInitialize(std::function<void()> action) {
  return OnInitialize().Subscribe(std::move(action));
}

bool AppsFlyerSceneComponent::RemoveOnInitialize(sys::SubscriptionId id) { return OnInitialize().Unsubscribe(id); }

void AppsFlyerSceneComponent::SetAdapter(std::function<Analytics::IAnalyticsAdapter*()> adapter) {
  AdapterHandle() = std::move(adapter);
}

void AppsFlyerSceneComponent::Awake() {
  // Keeps the object across scene loads, so that callbacks arriving later still find their
  // receiver. This applies only while playing.
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
  logger().Debug("TVAppsFlyerSceneComponent Initialized!");
}

void AppsFlyerSceneComponent::Start() {
  logger().Debug("TVAppsFlyerSceneComponent STARTED!");
  OnInitialize().Raise();
  // Clearing after the raise makes the subscriptions one-shot: a second component that starts does
  // not run them again. An action added after this point waits for the next component's Start.
  OnInitialize().Clear();
}

// A caller must return at once on false, since the same callback runs again later on the owner
// thread, where this check then passes. With no dispatcher there is nowhere to queue, so the
// callback goes on in the calling thread.
bool AppsFlyerSceneComponent::OnMainThread(std::string_view name, Callback callback, const std::string& argument) {
  const std::shared_ptr<ThreadDispatcher> dispatcher = ThreadDispatcher::GlobalInstance();
  if (!dispatcher || dispatcher->IsOnOwnerThread()) return true;
  logger().Debug(sys::Format("{0} is called on separate thread. Calling on main thread.", std::string(name)));
  // The argument is copied into the task because the caller's string is gone by the time it runs.
  // The reference is tested then, and the call is dropped if the component no longer exists.
  dispatcher->RunOnOwnerThreadAsync([self = stavo::Ref<AppsFlyerSceneComponent>(*this), callback, argument] {
    if (self) (self.Get()->*callback)(argument);
  });
  return false;
}

void AppsFlyerSceneComponent::onConversionDataSuccess(std::string conversionData) {
  if (!OnMainThread("onConversionDataSuccess", &AppsFlyerSceneComponent::onConversionDataSuccess, conversionData)) {
    return;
  }
  // Names the stage in the error log: 0 is the first log line, 1 parsing and finding the service,
  // 2 the provider event, 3 the second log line, 4 the conversion to strings and 5 the tracking
  // request. A new stage needs its own increment, or the later numbers lose their meaning.
  int step = 0;
  try {
    logger().Debug("onConversionDataSuccess " + conversionData);
    ++step;
    const std::optional<Analytics::AnalyticsObjectMap> payload = ParsePayload(conversionData);
    // Thrown to reach the handler below, so that bad data and a missing service are logged with
    // their step like other failures.
    if (!payload) throw sys::FormatException("The conversion data is no JSON object.");
    Analytics::IAnalyticsAdapter* adapter = CurrentAdapter();
    if (!adapter || !adapter->GetService()) {
      throw sys::InvalidOperationException("No analytics service to report to.");
    }
    Analytics::IAnalyticsService& service = *adapter->GetService();
    const std::string id = adapter->GetImplementationId();
    ++step;
    // Published before the strings are made, so a failure in the later steps does not hold this
    // event back.
    service.PublishEvent(std::make_shared<Analytics::TrackingProviderConversionEvent>(id, *payload));
    ++step;
    logger().Debug("Sending appsflyer_conversion_event");
    ++step;
    Analytics::AnalyticsStringMap parameters = AsStrings(*payload);
    ++step;
    service.PublishEvent(
        std::make_shared<Analytics::TrackEventRequest>(id, "appsflyer_conversion_event", std::move(parameters), true));
  } catch (const std::exception& error) {
    logger().Error(sys::Format("Exception occured during execution in step: {0}", step) + " (" + error.what() + ")");
  }
}

void AppsFlyerSceneComponent::onConversionDataFail(std::string error) {
  if (!OnMainThread("onConversionDataFail", &AppsFlyerSceneComponent::onConversionDataFail, error)) return;
  logger().Debug("onConversionDataFail " + error);
}

void AppsFlyerSceneComponent::onAppOpenAttribution(std::string attributionData) {
  if (!OnMainThread("onAppOpenAttribution", &AppsFlyerSceneComponent::onAppOpenAttribution, attributionData)) return;
  logger().Debug("onAppOpenAttribution " + attributionData);
  const std::optional<Analytics::AnalyticsObjectMap> payload = ParsePayload(attributionData);
  // Unlike the conversion callback, this one logs a separate message for each missing piece and
  // returns, without a step number.
  if (!payload) {
    logger().Warn("AppOpenAttributionData is null. May be a SDK internal error?");
    return;
  }
  Analytics::IAnalyticsAdapter* adapter = CurrentAdapter();
  if (!adapter) {
    logger().Error("AppsFlyer Adapter cannot be null at this point. Please contact with the infra team.");
    return;
  }
  Analytics::IAnalyticsService* service = adapter->GetService();
  if (!service) {
    logger().Error(
        "Analytics Service that registered to Adapter cannot be null at this point. "
        "Please contact with the infra team.");
    return;
  }
  const std::string id = adapter->GetImplementationId();
  service->PublishEvent(std::make_shared<Analytics::TrackingProviderAppOpenAttributionEvent>(id, *payload));
  service->PublishEvent(
      std::make_shared<Analytics::TrackEventRequest>(id, "appsflyer_appopenttribution", AsStrings(*payload), false));
}

void AppsFlyerSceneComponent::onAppOpenAttributionFailure(std::string error) {
  if (!OnMainThread("onAppOpenAttributionFailure", &AppsFlyerSceneComponent::onAppOpenAttributionFailure, error)) {
    return;
  }
  logger().Debug("onAppOpenAttributionFailure " + error);
}

}  // namespace Plovix::Shell
