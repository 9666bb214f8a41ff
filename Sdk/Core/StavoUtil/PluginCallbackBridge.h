#pragma once
// Hands callbacks to native plug-in code as short text ids. The native side answers by sending the
// engine message "InvokeCallback" with a JSON object {"callbackId", "data", "error"} to the engine
// object "PluginCallbackBridge"; the bridge calls the callback with the parsed answer.
//
// One live component per process, made on first use of Instance (main thread). Registration, removal
// and delivery may happen on any thread; a callback runs on the delivering thread under the bridge's
// lock, which it may take again to register or unregister callbacks.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Scene/Component.h"
#include "Sdk/Core/StavoUtil/PluginCallbackResult.h"

namespace Qalvi::Core::StavoUtil {

class PluginCallbackBridge : public stavo::Component {
 public:
  static constexpr std::string_view ObjectName = "PluginCallbackBridge";
  static constexpr std::string_view InvokeCallbackMessage = "InvokeCallback";
  static constexpr std::int32_t maxCallbacks = 1024;

  using CallbackHandler = std::function<void(const PluginCallbackResult& result)>;

  struct PluginCallback {
    bool KeepRegisteredOnCallback;
    CallbackHandler Callback;
  };

  PluginCallbackBridge();
  ~PluginCallbackBridge() override;

  // The live component, made on a hidden persistent object when there is none. Main thread.
  static PluginCallbackBridge& Instance();

  // The new id ("1", "2", …), also when the map is full and nothing was stored; none without a callback.
  std::optional<std::string> RegisterPluginCallback(CallbackHandler callback, bool keepRegisteredOnCallback = false);
  bool UnregisterCallback(const std::optional<std::string>& callbackId);
  // The native side's answer, as JSON text.
  void InvokeCallback(std::string_view rawResponse);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Forget();

  static std::atomic<PluginCallbackBridge*> instance;

  std::recursive_mutex callbacksLockObject;
  std::int32_t callbackIndex = 0;
  std::unordered_map<std::string, PluginCallback> callbacks;
};

}  // namespace Qalvi::Core::StavoUtil
