#include "Sdk/Core/StavoUtil/PluginCallbackBridge.h"

#include <exception>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Core/Collections/Getters.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::StavoUtil {

namespace {

using ErrorHandling::Preconditions;
using PluginCallbackBridgeLog = QLogger::Log<PluginCallbackBridge>;

// The answer's members; none when the text is no JSON object.
Util::LooseMapPtr ParseObject(std::string_view text) {
  try {
    JsonUtil::JsonReader reader(text);
    const sys::Object value = reader.ReadObject();
    const auto* map = value.As<Util::LooseMapPtr>();
    return map ? *map : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

std::atomic<PluginCallbackBridge*> PluginCallbackBridge::instance = nullptr;

PluginCallbackBridge::PluginCallbackBridge() {
  RegisterMessage(std::string(InvokeCallbackMessage), [this](const sys::Object& value) {
    const auto* text = value.As<std::string>();
    InvokeCallback(text ? std::string_view(*text) : std::string_view());
  });
}

PluginCallbackBridge::~PluginCallbackBridge() { Forget(); }

PluginCallbackBridge& PluginCallbackBridge::Instance() {
  if (PluginCallbackBridge* live = instance.load()) return *live;
  stavo::Engine& engine = stavo::Engine::Current();
  stavo::Ref<stavo::SceneObject> object = engine.CreateObject(std::string(ObjectName));
  if (stavo::Application::isPlaying()) engine.DontDestroyOnLoad(*object);
  object->SetHideFlags(stavo::HideFlags::HideAndDontSave);
  object->AddComponent<PluginCallbackBridge>();
  return *instance.load();
}

void PluginCallbackBridge::Awake() {
  PluginCallbackBridge* expected = nullptr;
  if (instance.compare_exchange_strong(expected, this)) {
    GetSceneObject().SetName(std::string(ObjectName));
  } else if (expected != this) {
    PluginCallbackBridgeLog::Warn("There should only be one instance of PluginCallbackBridge. Removing this one.");
    stavo::Engine::Current().DestroyImmediate(GetSceneObject());
  }
}

void PluginCallbackBridge::OnDestroy() { Forget(); }

void PluginCallbackBridge::Forget() {
  PluginCallbackBridge* self = this;
  instance.compare_exchange_strong(self, nullptr);
}

std::optional<std::string> PluginCallbackBridge::RegisterPluginCallback(CallbackHandler callback,
                                                                      bool keepRegisteredOnCallback) {
  if (!Preconditions::NotNull(callback)) return std::nullopt;
  std::lock_guard lock(callbacksLockObject);
  const std::string id = std::to_string(++callbackIndex);
  if (callbacks.size() < static_cast<std::size_t>(maxCallbacks)) {
    callbacks.emplace(id, PluginCallback{keepRegisteredOnCallback, std::move(callback)});
    PluginCallbackBridgeLog::Trace("Plugin callback with id: {0} registered", id);
  } else {
    PluginCallbackBridgeLog::Error("Plugin callback with id: {0} was not registered because maximum number of registered callbacks "
               "was reached.",
               id);
  }
  return id;
}

bool PluginCallbackBridge::UnregisterCallback(const std::optional<std::string>& callbackId) {
  if (!Preconditions::NotNull(callbackId)) return false;
  std::lock_guard lock(callbacksLockObject);
  if (callbacks.erase(*callbackId) > 0) {
    PluginCallbackBridgeLog::Trace("Plugin callback with id: {0} unregistered", *callbackId);
    return true;
  }
  PluginCallbackBridgeLog::Warn("The callback identified by {0} was not found. Did not remove anything.", *callbackId);
  return false;
}

void PluginCallbackBridge::InvokeCallback(std::string_view rawResponse) {
  const Util::LooseMapPtr response = ParseObject(rawResponse);
  if (!response) {
    PluginCallbackBridgeLog::Error("Could not deserialize to JSON.");
    return;
  }
  const sys::Object id = Util::CollectionsUtil::GetObject(*response, "callbackId", {});
  const auto* callbackId = id.As<std::string>();
  if (!callbackId) {
    PluginCallbackBridgeLog::Error("CallbackId was null.");
    return;
  }
  const sys::Object data = Util::CollectionsUtil::GetObject(*response, "data", {});
  const sys::Object error = Util::CollectionsUtil::GetObject(*response, "error", {});

  std::lock_guard lock(callbacksLockObject);
  const auto found = callbacks.find(*callbackId);
  if (found == callbacks.end()) {
    PluginCallbackBridgeLog::Warn(
        "Callback with ID {0} cannot be found. This may have been unregistered purposely, but notifying just in "
        "case not. Called with data: {1}, error: {2}",
        *callbackId, data, error);
    return;
  }
  // A copy: the callback may unregister itself or register others.
  const PluginCallback registered = found->second;
  if (!registered.KeepRegisteredOnCallback) callbacks.erase(found);
  registered.Callback(PluginCallbackResult(*callbackId, data, error));
  PluginCallbackBridgeLog::Trace("Plugin callback with id: {0} invoked", *callbackId);
}

}  // namespace Qalvi::Core::StavoUtil
