#pragma once
// The engine-side ad engine's road to the native platform helper class, which draws creatives,
// full-screen containers and dialogs and tells the device's facts. Its first use (a creative,
// container, dialog, device-information or pending-credit call) sets the road up once: the persistent
// receiver object "StavoQadeAdsObject" for the helper's messages, the helper class bound, and the
// helper's "initialize" with the current activity. Without the class every call sends nothing and
// answers its empty value (false, none, the empty handle). A Java exception raised by a call becomes
// one warning and the empty value; every other failure reaches the caller. The helper answers later,
// by messages to the receiver object (frame phase 4).
//
// Main thread only; the static state has no lock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Sdk/Ads/Native/GuardedStaticCall.h"
#include "Sdk/Ads/Native/NativeHandle.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class StavoQadeNativeInterface {
 public:
  using Text = std::optional<std::string>;

  static constexpr std::string_view NativeMessageReceiverObjectName = "StavoQadeAdsObject";
  static constexpr std::string_view StavoHelperClass = "com.qalvi.sdk.mobileads.stavo.StavoQadeStavoHelper";
  static constexpr std::string_view StavoPlayerClass = stavo::kJavaPlayerClass;
  static constexpr std::string_view CurrentActivityMethod = "currentActivity";
  static constexpr std::string_view InitializeMethod = "initialize";
  static constexpr std::string_view GetDeviceInfoMethod = "getDeviceInfo";
  static constexpr std::string_view GetPendingCreditsMethod = "getPendingCredits";
  static constexpr std::string_view CreateMraidCreativeAdapterMethod = "createMraidCreativeAdapter";
  static constexpr std::string_view CreateImageCreativeAdapterMethod = "createImageCreativeAdapter";
  static constexpr std::string_view LoadAdCreativeAdapterMethod = "loadAdCreativeAdapter";
  static constexpr std::string_view ShowAdCreativeAdapterMethod = "showAdCreativeAdapter";
  static constexpr std::string_view IsCloseAllowedUpdateCreativeAdapterMethod = "isCloseAllowedUpdateCreativeAdapter";
  static constexpr std::string_view IsAdTranslucentCreativeAdapterMethod = "isAdTranslucentCreativeAdapterMethod";
  static constexpr std::string_view OnAdVisibleCreativeAdapterMethod = "onAdVisibleCreativeAdapter";
  static constexpr std::string_view OnAdHiddenCreativeAdapterMethod = "onAdHiddenCreativeAdapter";
  static constexpr std::string_view RequestCloseCreativeAdapterMethod = "requestCloseCreativeAdapter";
  static constexpr std::string_view DestroyAdCreativeAdapterMethod = "destroyAdCreativeAdapter";
  static constexpr std::string_view OnCloseAllowedChangedCreativeAdapterMethod = "onCloseAllowedChangedCreativeAdapter";
  static constexpr std::string_view CreateInterstitialAdContainerMethod = "createInterstitialAdContainer";
  static constexpr std::string_view CloseAdContainerMethod = "closeAdContainer";
  static constexpr std::string_view CreateConfirmationDialogMethod = "createConfirmationDialog";
  static constexpr std::string_view ShowConfirmationDialogMethod = "showConfirmationDialog";
  static constexpr std::string_view DismissConfirmationDialogMethod = "dismissConfirmationDialog";
  static constexpr std::string_view ShowProgressDialogMethod = "showProgressDialog";
  static constexpr std::string_view DismissProgressDialogMethod = "dismissProgressDialog";

  StavoQadeNativeInterface() = delete;

  // Forgets the setup and the receiver object: the state of a process that never used the road.
  static void Reset();

  // --- device facts and credits kept by the platform
  // A JSON object text; none without the helper or when it raised.
  static Text GetDeviceInfo();
  static Text GetNativePendingCredits();

  // --- creative adapters; `placementType` is the member name of the adapter's placement type
  // Nothing is sent for an absent line item: the empty handle.
  static NativeHandle CreateMraidCreativeAdapter(const Text& lineItemJson, std::string_view placementType);
  static NativeHandle CreateImageCreativeAdapter(const Text& lineItemJson, std::string_view placementType);
  static void LoadAdCreativeAdapter(const NativeHandle& adapter);
  // Both handles are needed.
  static void ShowAdCreativeAdapter(const NativeHandle& adapter, const NativeHandle& container);
  static void IsCloseAllowedUpdateCreativeAdapter(const NativeHandle& adapter, bool isCloseAllowed);
  static bool IsAdTranslucentCreativeAdapter(const NativeHandle& adapter);
  static void OnAdVisibleCreativeAdapter(const NativeHandle& adapter);
  static void OnAdHiddenCreativeAdapter(const NativeHandle& adapter);
  // The container is not the helper's business: it is not passed on.
  static void OnCloseAllowedChangedCreativeAdapter(const NativeHandle& adapter, const NativeHandle& container);
  static void RequestCloseCreativeAdapter(const NativeHandle& adapter);
  static void DestroyAdCreativeAdapter(const NativeHandle& adapter);

  // --- the full-screen container and the platform's dialogs
  static NativeHandle CreateInterstitialAdContainer();
  static void CloseAdContainer(const NativeHandle& container);
  static NativeHandle CreateConfirmationDialog(const Text& message, const Text& positiveText, const Text& negativeText);
  static void ShowConfirmationDialog(const NativeHandle& dialog);
  static void DismissConfirmationDialog(const NativeHandle& dialog);
  static void ShowProgressDialog(const Text& message);
  static void DismissProgressDialog();

  // --- what the helper's messages and the runner ask
  // The peer a message is about, from its "hashCode" member (a JSON number or its decimal text), with
  // no Java object. The empty handle after a warning without fields or without the member, and for a
  // member that is no signed 32-bit decimal number (the message's entry point then drops it).
  static NativeHandle GetNativeHandle(const Core::Util::LooseMapPtr& fields);
  // The platform asks no tracking authorisation here; the helper is never asked.
  static bool CanRequestTrackingAuthorization() { return false; }
  static void RequestTrackingAuthorization() {}
  static std::int32_t TrackingAuthorizationStatus() { return 0; }

  // A static method of the helper class, after the setup. T is void, bool, Text or NativeHandle.
  template <class T = void, class... A>
  static T CallStatic(std::string_view method, A&&... args);

 private:
  struct State;
  static State& TheState();
  // The bound class after the one-time setup; none when the class is missing.
  static const stavo::AndroidJavaClass* HelperClass();
  static void Setup(State& state);
  static void WarnCallStaticFailure(const stavo::AndroidJavaException& exception);
  static void WarnTypedCallStaticFailure(const stavo::AndroidJavaException& exception);
};

template <class T, class... A>
T StavoQadeNativeInterface::CallStatic(std::string_view method, A&&... args) {
  if constexpr (std::is_void_v<T>) {
    GuardedStaticCall<void>(HelperClass(), &WarnCallStaticFailure, method, std::forward<A>(args)...);
  } else {
    return GuardedStaticCall<T>(HelperClass(), &WarnTypedCallStaticFailure, method, std::forward<A>(args)...);
  }
}

}  // namespace Qalvi::QADE
