/*
 * Connects creatives on the engine side with their peers in the native helper. Commands go out
 * through the native interface with the adapter's handle; messages come in through three static
 * entry points, which find the adapter by the message's hash and hand it a typed message. Creative
 * messages then go to the delegate, while report and reward messages go to virtual hooks that a
 * derived class fills in. Register ties the two directions together and has to run before any
 * message can arrive, and DestroyAd or the destructor ends the routing.
 */
#include "Sdk/Ads/StavoQade/NativeCreativeAdapter.h"

#include <string_view>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/ICreativeAdapterDelegate.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageReceiver.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageRoutes.h"
#include "Sdk/Ads/StavoQade/InterstitialAdContainer.h"

namespace Qalvi::QADE {

namespace {

using Interface = StavoQadeNativeInterface;

// The message's fields and the live adapter its "hashCode" names; none, after the entry point's
// warning, when no adapter is registered under it.
struct Addressed {
  NativeCreativeAdapter::Fields fields;
  std::shared_ptr<NativeCreativeAdapter> adapter;
};

// Reads the message and looks up its adapter in one step. The entry points test the adapter and
// then use the fields without a test of their own, so they rely on no adapter being found for a
// message that has no fields.
Addressed FindAddressee(const std::optional<std::string>& message, std::string_view entryPoint) {
  Addressed addressed;
  addressed.fields = AdJson::ReadObject(message);
  addressed.adapter = NativeCreativeAdapter::Registry::Map().Get(Interface::GetNativeHandle(addressed.fields));
  if (!addressed.adapter) {
    AdLogger::Warning("NativeCreativeAdapter " + std::string(entryPoint) +
                      "() Native MRAIDCreativeAdapter handle not found.");
  }
  return addressed;
}

// The peer of a container the creative can be shown in, else none after a warning.
const NativeHandle* ContainerPeer(IAdContainer* adContainer) {
  // The cast gives null for a null container as well as for one of another type, so both end in
  // the same warning. The returned pointer refers to the container's own handle and is good only
  // as long as the container lives.
  if (const auto* container = dynamic_cast<InterstitialAdContainer*>(adContainer)) {
    return &container->GetNativeHandle();
  }
  AdLogger::Warning("NativeCreativeAdapter Unable to get native handle for ad container");
  return nullptr;
}

}  // namespace

// No peer is known at this point. The handle is filled in by Register, because the registry needs
// a shared pointer to the adapter and none exists during construction.
NativeCreativeAdapter::NativeCreativeAdapter(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate,
                                             std::shared_ptr<ReportService> reportService)
    : CreativeAdapterBase(std::move(lineItem), std::move(creativeAdapterDelegate), std::move(reportService)) {}

// Covers an adapter that is let go without DestroyAd. This body only leaves the registry and sends
// the peer no destroy command.
NativeCreativeAdapter::~NativeCreativeAdapter() { registryEntry.Leave(handle); }

void NativeCreativeAdapter::Register(const std::shared_ptr<NativeCreativeAdapter>& adapter, NativeHandle peer) {
  // The routes are set again for each new adapter, with the same three functions, and before the
  // adapter is entered.
  StavoQadeNativeMessageRoutes::Install(StavoQadeMessageRoute::Creative, &RaiseCreativeEventForNativeMessage);
  StavoQadeNativeMessageRoutes::Install(StavoQadeMessageRoute::Report, &RaiseEventForNativeMessage);
  StavoQadeNativeMessageRoutes::Install(StavoQadeMessageRoute::RemoteService, &RaiseRemoteServiceEventForNativeMessage);
  // The handle is stored first because Enter takes the hash from it; after the move, peer can no
  // longer be used for that.
  adapter->handle = std::move(peer);
  adapter->registryEntry.Enter(adapter->handle, adapter);
}

// --- the entry points

void NativeCreativeAdapter::RaiseCreativeEventForNativeMessage(const std::optional<std::string>& message,
                                                               std::int32_t type) {
  // The local result holds a shared pointer, so the adapter outlives the call even if the delegate
  // lets go of it while handling the message.
  const Addressed addressed = FindAddressee(message, "RaiseCreativeEventForNativeMessage");
  if (addressed.adapter) {
    addressed.adapter->OnCreativeMessage(static_cast<CreativeNativeMessageType>(type), addressed.fields);
  }
}

void NativeCreativeAdapter::RaiseEventForNativeMessage(const std::optional<std::string>& message, std::int32_t type) {
  const Addressed addressed = FindAddressee(message, "RaiseReportServiceEventForNativeMessage");
  if (!addressed.adapter) return;
  // The hash has done its work once the adapter is found. It is removed because custom and consent
  // events pass the whole map on to the report service, which would otherwise get the hash as one
  // more field.
  addressed.fields->Remove(std::string(StavoQadeNativeMessageReceiver::HASH_CODE_KEY));
  addressed.adapter->OnReportMessage(static_cast<ReportNativeMessageType>(type), addressed.fields);
}

void NativeCreativeAdapter::RaiseRemoteServiceEventForNativeMessage(const std::optional<std::string>& message,
                                                                    std::int32_t type) {
  const Addressed addressed = FindAddressee(message, "RaiseRemoteServiceEventForNativeMessage");
  // VerifyRewardGrant is the one remote-service code acted on. The lookup comes first, so an
  // unknown hash is warned about whatever the code is.
  if (addressed.adapter && static_cast<RemoteServiceNativeMessageType>(type) ==
                               RemoteServiceNativeMessageType::VerifyRewardGrant) {
    addressed.adapter->VerifyRewardGrant(addressed.fields);
  }
}

void NativeCreativeAdapter::OnCreativeMessage(CreativeNativeMessageType type, const Fields& fields) {
  // Held as a shared pointer for the whole call, so the delegate cannot go away while it is
  // handling the message.
  const std::shared_ptr<ICreativeAdapterDelegate> delegate = LiveDelegate();
  if (!delegate) return;
  switch (type) {
    case CreativeNativeMessageType::AdLoaded:
      return delegate->OnLoadedAd(*this);
    case CreativeNativeMessageType::AdFailedToLoad:
      // A failure without a message text still reaches the delegate, with an empty text, so that
      // the load gets its answer.
      return delegate->OnFailedToLoadAd(*this, Util::CollectionUtil::GetString(*fields, "failedMessage", ""));
    case CreativeNativeMessageType::RequestClose:
      return delegate->OnCreativeAdapterRequestClose(*this);
    case CreativeNativeMessageType::IncentivizedAdCredit:
      return delegate->OnIncentivizedAdCredit();
    case CreativeNativeMessageType::AdClicked:
      return delegate->OnClickedAd(*this);
    case CreativeNativeMessageType::AdResized:
      return delegate->OnAdResized();
    case CreativeNativeMessageType::AdCollapsed:
      return delegate->OnAdCollapsed();
    case CreativeNativeMessageType::SetCloseAllowed:
      return delegate->SetCloseAllowed();
    case CreativeNativeMessageType::RestartCloseDelay:
      return delegate->RestartCloseDelay();
    case CreativeNativeMessageType::PauseCloseDelayTimer:
      return delegate->PauseCloseDelayTimer();
    case CreativeNativeMessageType::ResumeCloseDelayTimer:
      return delegate->ResumeCloseDelayTimer();
  }
}

// The calls are virtual, so a rich creative's overrides run here. The switch has no default: a
// code outside the listed ones matches no case and does nothing.
void NativeCreativeAdapter::OnReportMessage(ReportNativeMessageType type, const Fields& fields) {
  switch (type) {
    case ReportNativeMessageType::Report:
      return Report(fields);
    case ReportNativeMessageType::ReportClick:
      return ReportClick(fields);
    case ReportNativeMessageType::ReportStop:
      return ReportStop(fields);
    case ReportNativeMessageType::ReportQuartile:
      return ReportQuartile(fields);
    case ReportNativeMessageType::ReportConsent:
      return ReportConsent(fields);
    case ReportNativeMessageType::IncentiveCreditPayload:
      return UpdateIncentivizedCreditPayload(fields);
  }
}

// --- forwards to the peer

void NativeCreativeAdapter::LoadAd() { Interface::LoadAdCreativeAdapter(handle); }

void NativeCreativeAdapter::ShowAd(IAdContainer* adContainer) {
  if (const NativeHandle* container = ContainerPeer(adContainer)) Interface::ShowAdCreativeAdapter(handle, *container);
}

void NativeCreativeAdapter::OnCloseAllowedChanged(IAdContainer* adContainer) {
  if (const NativeHandle* container = ContainerPeer(adContainer)) {
    Interface::OnCloseAllowedChangedCreativeAdapter(handle, *container);
  }
}

void NativeCreativeAdapter::IsCloseAllowedUpdate(bool isCloseAllowed) {
  Interface::IsCloseAllowedUpdateCreativeAdapter(handle, isCloseAllowed);
}

void NativeCreativeAdapter::OnAdVisible() { Interface::OnAdVisibleCreativeAdapter(handle); }

void NativeCreativeAdapter::OnAdHidden() { Interface::OnAdHiddenCreativeAdapter(handle); }

void NativeCreativeAdapter::RequestClose() { Interface::RequestCloseCreativeAdapter(handle); }

bool NativeCreativeAdapter::IsAdTranslucent() const { return Interface::IsAdTranslucentCreativeAdapter(handle); }

// The peer is told first, while the handle is still at hand, and then the adapter leaves the
// registry. From then on a message with this hash no longer reaches it, even if someone still
// holds the adapter.
void NativeCreativeAdapter::DestroyAd() {
  Interface::DestroyAdCreativeAdapter(handle);
  registryEntry.Leave(handle);
  CreativeAdapterBase::DestroyAd();
}

// --- the hooks, which only a rich creative acts on

void NativeCreativeAdapter::Report(const Fields& /*fields*/) {}
void NativeCreativeAdapter::ReportClick(const Fields& /*fields*/) {}
void NativeCreativeAdapter::ReportQuartile(const Fields& /*fields*/) {}
void NativeCreativeAdapter::ReportConsent(const Fields& /*fields*/) {}
void NativeCreativeAdapter::ReportStop(const Fields& /*fields*/) {}
void NativeCreativeAdapter::UpdateIncentivizedCreditPayload(const Fields& /*fields*/) {}
// The hooks are empty rather than pure virtual, so a derived class overrides just those it needs,
// and a message it has no use for ends here quietly.
void NativeCreativeAdapter::VerifyRewardGrant(const Fields& /*fields*/) {}

}  // namespace Qalvi::QADE
