#pragma once
// A creative drawn by the native platform helper: the adapter owns a peer object there, forwards every
// command to it with its handle, and hears the peer's messages back through the three entry points the
// message receiver calls (frame phase 4). Each live adapter is entered in the class-wide registry under
// its peer's hash, held weakly: an adapter nobody keeps, a destroyed one, one whose peer the helper
// refused or one whose hash a live adapter already holds receives nothing. A peer that was never made
// makes every forward a no-op, so no load answer comes and the controller's time-out ends the wait.
//
// Main thread only, like the messages. Made through a derived class's Create (a shared pointer: the
// registry needs one).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Native/NativeAdRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageTypes.h"
#include "Sdk/Ads/StavoQade/CreativeAdapterBase.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class NativeCreativeAdapter : public CreativeAdapterBase {
 public:
  using Registry = NativeAdRegistry<NativeCreativeAdapter>;
  using Fields = Core::Util::LooseMapPtr;

  ~NativeCreativeAdapter() override;

  // --- the entry points of the message receiver, installed when an adapter is made: the message's JSON
  // text and its type code (StavoQadeNativeMessageTypes.h). A message without a registered adapter for
  // its "hashCode" is dropped with a warning; unknown codes are ignored.
  // Creative messages go to the adapter's delegate while it has one.
  static void RaiseCreativeEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type);
  // Report messages go to the adapter's hooks without their "hashCode".
  static void RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type);
  // Remote-service messages go to the adapter's hooks whole.
  static void RaiseRemoteServiceEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type);

  // --- forwards to the peer
  void LoadAd() override;
  // Only a full-screen container's peer can hold the creative; any other container is refused with a
  // warning.
  void ShowAd(IAdContainer* adContainer) override;
  void OnCloseAllowedChanged(IAdContainer* adContainer) override;
  void IsCloseAllowedUpdate(bool isCloseAllowed) override;
  void OnAdVisible() override;
  void OnAdHidden() override;
  void RequestClose() override;
  // The peer's answer; false without a peer.
  bool IsAdTranslucent() const override;
  // Destroys the peer, leaves the registry and drops the delegate. The handle stays, so a second call
  // sends the destroy again.
  void DestroyAd() override;

  const NativeHandle& GetHandle() const { return handle; }

  // --- the peer's report and reward messages; each does nothing here
  virtual void Report(const Fields& fields);
  virtual void ReportClick(const Fields& fields);
  virtual void ReportQuartile(const Fields& fields);
  virtual void ReportConsent(const Fields& fields);
  virtual void ReportStop(const Fields& fields);
  virtual void UpdateIncentivizedCreditPayload(const Fields& fields);
  virtual void VerifyRewardGrant(const Fields& fields);

 protected:
  NativeCreativeAdapter(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate,
                        std::shared_ptr<ReportService> reportService);

  // Keeps the peer's handle and enters the adapter under it (an empty handle enters nothing), with the
  // entry points installed in the message receiver's routes.
  static void Register(const std::shared_ptr<NativeCreativeAdapter>& adapter, NativeHandle peer);

 private:
  void OnCreativeMessage(CreativeNativeMessageType type, const Fields& fields);
  void OnReportMessage(ReportNativeMessageType type, const Fields& fields);

  NativeHandle handle;
  Registry registryEntry;
};

}  // namespace Qalvi::QADE
