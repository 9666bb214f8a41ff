#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"

#include <memory>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageReceiver.h"

namespace Qalvi::QADE {

struct StavoQadeNativeInterface::State {
  bool setUp = false;
  bool createdMessageReceiver = false;
  std::unique_ptr<stavo::AndroidJavaClass> stavoHelperClass;
};

StavoQadeNativeInterface::State& StavoQadeNativeInterface::TheState() {
  static State state;
  return state;
}

void StavoQadeNativeInterface::Reset() { TheState() = State{}; }

const stavo::AndroidJavaClass* StavoQadeNativeInterface::HelperClass() {
  State& state = TheState();
  if (!state.setUp) Setup(state);
  return state.stavoHelperClass.get();
}

void StavoQadeNativeInterface::Setup(State& state) {
  state.setUp = true;
  if (!state.createdMessageReceiver && stavo::Engine::Exists()) {
    auto& engine = stavo::Engine::Current();
    auto object = engine.CreateObject(std::string(NativeMessageReceiverObjectName));
    object->AddComponent<StavoQadeNativeMessageReceiver>();
    state.createdMessageReceiver = true;
    if (engine.GetApplication().isPlaying) engine.DontDestroyOnLoad(*object);
  }
  // A package without the helper leaves the road unbound: every call is then a no-op.
  try {
    state.stavoHelperClass = std::make_unique<stavo::AndroidJavaClass>(StavoHelperClass);
  } catch (const stavo::AndroidJavaException& exception) {
    AdLogger::Warning("StavoQadeNativeInterface: the platform helper is not available: " + exception.ToString());
    return;
  }
  CallStatic(InitializeMethod, NativeInterface::CurrentActivity());
}

void StavoQadeNativeInterface::WarnCallStaticFailure(const stavo::AndroidJavaException& exception) {
  AdLogger::Warning("StavoQadeNativeInterface Error occurred in CallStatic: " + exception.ToString());
}

void StavoQadeNativeInterface::WarnTypedCallStaticFailure(const stavo::AndroidJavaException& exception) {
  AdLogger::Warning("StavoQadeNativeInterface Error occurred in CallStatic<T>: " + exception.ToString());
}

// --- device facts and credits kept by the platform

StavoQadeNativeInterface::Text StavoQadeNativeInterface::GetDeviceInfo() {
  if (HelperClass() == nullptr) return std::nullopt;
  return CallStatic<Text>(GetDeviceInfoMethod, NativeInterface::CurrentActivity());
}

StavoQadeNativeInterface::Text StavoQadeNativeInterface::GetNativePendingCredits() {
  if (HelperClass() == nullptr) return std::nullopt;
  return CallStatic<Text>(GetPendingCreditsMethod, NativeInterface::CurrentActivity());
}

// --- creative adapters

NativeHandle StavoQadeNativeInterface::CreateMraidCreativeAdapter(const Text& lineItemJson,
                                                                  std::string_view placementType) {
  if (HelperClass() == nullptr || !lineItemJson) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreateMraidCreativeAdapterMethod, NativeInterface::CurrentActivity(), lineItemJson,
                                  std::string(placementType));
}

NativeHandle StavoQadeNativeInterface::CreateImageCreativeAdapter(const Text& lineItemJson,
                                                                  std::string_view placementType) {
  if (HelperClass() == nullptr || !lineItemJson) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreateImageCreativeAdapterMethod, NativeInterface::CurrentActivity(), lineItemJson,
                                  std::string(placementType));
}

void StavoQadeNativeInterface::LoadAdCreativeAdapter(const NativeHandle& adapter) {
  if (HelperClass() == nullptr || !adapter.HasObject()) return;
  CallStatic(LoadAdCreativeAdapterMethod, NativeInterface::CurrentActivity(), adapter);
}

void StavoQadeNativeInterface::ShowAdCreativeAdapter(const NativeHandle& adapter, const NativeHandle& container) {
  if (adapter.HasObject() && container.HasObject()) CallStatic(ShowAdCreativeAdapterMethod, adapter, container);
}

void StavoQadeNativeInterface::IsCloseAllowedUpdateCreativeAdapter(const NativeHandle& adapter, bool isCloseAllowed) {
  if (adapter.HasObject()) CallStatic(IsCloseAllowedUpdateCreativeAdapterMethod, adapter, isCloseAllowed);
}

bool StavoQadeNativeInterface::IsAdTranslucentCreativeAdapter(const NativeHandle& adapter) {
  return adapter.HasObject() && CallStatic<bool>(IsAdTranslucentCreativeAdapterMethod, adapter);
}

void StavoQadeNativeInterface::OnAdVisibleCreativeAdapter(const NativeHandle& adapter) {
  if (adapter.HasObject()) CallStatic(OnAdVisibleCreativeAdapterMethod, adapter);
}

void StavoQadeNativeInterface::OnAdHiddenCreativeAdapter(const NativeHandle& adapter) {
  if (adapter.HasObject()) CallStatic(OnAdHiddenCreativeAdapterMethod, adapter);
}

void StavoQadeNativeInterface::OnCloseAllowedChangedCreativeAdapter(const NativeHandle& adapter,
                                                                    const NativeHandle& /*container*/) {
  if (adapter.HasObject()) CallStatic(OnCloseAllowedChangedCreativeAdapterMethod, adapter);
}

void StavoQadeNativeInterface::RequestCloseCreativeAdapter(const NativeHandle& adapter) {
  if (adapter.HasObject()) CallStatic(RequestCloseCreativeAdapterMethod, adapter);
}

void StavoQadeNativeInterface::DestroyAdCreativeAdapter(const NativeHandle& adapter) {
  if (adapter.HasObject()) CallStatic(DestroyAdCreativeAdapterMethod, adapter);
}

// --- the full-screen container and the platform's dialogs

NativeHandle StavoQadeNativeInterface::CreateInterstitialAdContainer() {
  if (HelperClass() == nullptr) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreateInterstitialAdContainerMethod, NativeInterface::CurrentActivity());
}

void StavoQadeNativeInterface::CloseAdContainer(const NativeHandle& container) {
  if (container.HasObject()) CallStatic(CloseAdContainerMethod, container);
}

NativeHandle StavoQadeNativeInterface::CreateConfirmationDialog(const Text& message, const Text& positiveText,
                                                                const Text& negativeText) {
  if (HelperClass() == nullptr) return NativeHandle::Zero;
  return CallStatic<NativeHandle>(CreateConfirmationDialogMethod, NativeInterface::CurrentActivity(), message,
                                  positiveText, negativeText);
}

void StavoQadeNativeInterface::ShowConfirmationDialog(const NativeHandle& dialog) {
  if (dialog.HasObject()) CallStatic(ShowConfirmationDialogMethod, dialog);
}

void StavoQadeNativeInterface::DismissConfirmationDialog(const NativeHandle& dialog) {
  if (dialog.HasObject()) CallStatic(DismissConfirmationDialogMethod, dialog);
}

void StavoQadeNativeInterface::ShowProgressDialog(const Text& message) {
  if (HelperClass() != nullptr) CallStatic(ShowProgressDialogMethod, NativeInterface::CurrentActivity(), message);
}

void StavoQadeNativeInterface::DismissProgressDialog() { CallStatic(DismissProgressDialogMethod); }

// --- what the helper's messages ask

NativeHandle StavoQadeNativeInterface::GetNativeHandle(const Core::Util::LooseMapPtr& fields) {
  if (!fields) {
    AdLogger::Warning("StavoQadeNativeInterface GetNativeHandle() Json is null.");
    return NativeHandle::Zero;
  }
  const sys::Object* hashCode = fields->Find(std::string(StavoQadeNativeMessageReceiver::HASH_CODE_KEY));
  if (hashCode == nullptr) {
    AdLogger::Warning("StavoQadeNativeInterface GetNativeHandle() No hashcode found.");
    return NativeHandle::Zero;
  }
  return NativeHandle::CreateWithNativeMessage(hashCode->ToString()).value_or(NativeHandle::Zero);
}

}  // namespace Qalvi::QADE
