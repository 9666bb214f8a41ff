#pragma once
// The component of the engine object "AppsFlyerSceneComponent", to which the attribution SDK addresses
// its install-conversion and app-open attribution callbacks. Each callback is brought onto the main
// thread and turned into implementation events for the attribution adapter. The adapter creates the
// object and hands it itself and a one-shot start callback. No exception leaves a callback.

#include <functional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Source/Framework/Services/Analytics/Adapters/IAnalyticsAdapter.h"

namespace Plovix::Shell {

class AppsFlyerSceneComponent final : public stavo::Component {
 public:
  static constexpr std::string_view ObjectName = "AppsFlyerSceneComponent";

  // Runs once, before the component's first frame.
  static sys::SubscriptionId AddOnInitialize(std::function<void()> action);
  static bool RemoveOnInitialize(sys::SubscriptionId id);
  // The adapter that made the object, through a handle that answers none once the adapter is gone (a
  // callback then reports the missing adapter).
  static void SetAdapter(std::function<TovelGames::Framework::Services::Analytics::IAnalyticsAdapter*()> adapter);

  void onConversionDataSuccess(std::string conversionData);
  void onConversionDataFail(std::string error);
  void onAppOpenAttribution(std::string attributionData);
  void onAppOpenAttributionFailure(std::string error);

 protected:
  void Awake() override;
  void Start() override;

 private:
  using Callback = void (AppsFlyerSceneComponent::*)(std::string);
  // False when the call was queued for the main thread instead.
  bool OnMainThread(std::string_view name, Callback callback, const std::string& argument);
};

}  // namespace Plovix::Shell
