/*
 * Supplies the pieces from which a subclass builds its load: the check of a line item against the
 * slot, the step from creative type to an adapter wired back to this controller, and the ids and
 * cause mask that reports carry. CreateCreativeAdapter is the hub: built-in creatives get their
 * adapter directly, while third-party ones pass through ThirdPartyCreativeHandler and a user-info
 * map that subclasses can extend. Two failure flags link a load to its reports:
 * SetInternalAdParametersToInitial clears them and GetUnfulfilledMask reads them.
 */
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"

#include <utility>

#include "Base/Guid.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ReflectionHelper.h"
#include "Sdk/Ads/StavoQade/ConsentManagementCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/ICreativeAdapter.h"
#include "Sdk/Ads/StavoQade/ImageCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/MraidCreativeAdapter.h"

namespace Qalvi::QADE {
namespace {

bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

AdSlotControllerBase::UnfulfilledBitmask::UnfulfilledBitmask(const std::optional<std::string>& serverMask)
    : bits_(IsNullOrEmpty(serverMask) ? std::string() : *serverMask) {
  // Only a short mask is padded; a longer one keeps its length, so causes above 40 can still be
  // set in it. "101" becomes those three characters followed by 37 zeros.
  if (bits_.size() < MIN_BIT_MASK_LENGTH) bits_.resize(MIN_BIT_MASK_LENGTH, '0');
}

void AdSlotControllerBase::UnfulfilledBitmask::Add(int cause) {
  // Causes count from 1 and characters from 0, hence the minus one below: cause 28 sets index 27.
  // The test for less than 1 comes first, so the unsigned cast is not made on a negative number.
  if (cause < 1 || static_cast<std::size_t>(cause) > bits_.size()) return;
  bits_[static_cast<std::size_t>(cause) - 1] = '1';
}

// Null parameters are accepted here, and the methods of this class that read through them test for
// it. A subclass that cannot work without them has to refuse them itself.
AdSlotControllerBase::AdSlotControllerBase(std::shared_ptr<AdControllerParameters> parameters,
                                           StartDelayedRun startDelayedRun)
    : startDelayedRun(std::move(startDelayedRun)), parameters(std::move(parameters)) {}

AdSlotControllerBase::~AdSlotControllerBase() = default;

AdSlotControllerBase::DisplayStates AdSlotControllerBase::GetEventState(DisplayStates displayState) {
  switch (displayState) {
    case DisplayStates::Displayed:
      return DisplayStates::Displayed;
    case DisplayStates::ReadyToRotate:
      return DisplayStates::Waiting;
    // A banner marks an ad on screen as DisplayedAd, not Displayed, so a load it makes meanwhile
    // is reported as Idle.
    default:
      return DisplayStates::Idle;
  }
}

std::string AdSlotControllerBase::GetImpressionId(const QADE::AdSlot* adSlot,
                                                  const std::optional<std::string>& requestIdFallback) {
  if (adSlot != nullptr) {
    if (adSlot->Ad && !IsNullOrEmpty(adSlot->Ad->ImpressionId)) return *adSlot->Ad->ImpressionId;
    if (!IsNullOrEmpty(adSlot->RequestId)) return *adSlot->RequestId;
  }
  if (!IsNullOrEmpty(requestIdFallback)) return *requestIdFallback;
  // Each call that gets this far makes a different id, so a caller whose reports must agree has to
  // pass a fallback.
  return sys::Guid::NewGuid().ToString();
}

void AdSlotControllerBase::SetInternalAdParametersToInitial() {
  lastProviderError.reset();
  creativesAttempted = 0;
  loadStartTime = {};
  loadCompleteTime = {};
  providerFailed = false;
  clientTargetingFailed = false;
}

AdValidation AdSlotControllerBase::ValidateAdModel(const LineItem* ad) const {
  if (ad == nullptr || ad->LineItemId == 0 || !ad->HasAdContent()) {
    return AdValidation{"selectAds did not return an ad"};
  }
  // Without parameters there is no slot type to compare with, so their absence gives the same
  // message as a mismatch.
  if (!parameters || ad->Type != parameters->SlotType) return AdValidation{"wrong ad slot type"};
  return {};
}

std::shared_ptr<ICreativeAdapter> AdSlotControllerBase::CreateCreativeAdapter(const std::shared_ptr<LineItem>& ad,
                                                                            ImagePlacementType imageType,
                                                                            RichPlacementType richType) {
  if (!ad) return nullptr;
  // A copy of the shared pointer, which can be moved into whichever adapter is made without
  // emptying the one in the parameters.
  std::shared_ptr<ReportService> reportService = parameters ? parameters->ReportService : nullptr;
  switch (ad->CreativeType) {
    case LineItem::AdCreativeType::Image:
      if (imageType == ImagePlacementType::None) {
        AdLogger::Warning("AdSlotControllerBase CreateCreativeAdapter image needs to specify a image placement type");
        return nullptr;
      }
      AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type Image");
      return ImageCreativeAdapter::Create(ad, AsDelegate(), std::move(reportService), imageType);
    case LineItem::AdCreativeType::Rich:
      if (richType == RichPlacementType::None) {
        AdLogger::Warning("AdSlotControllerBase CreateCreativeAdapter rich needs to specify a rich placement type");
        return nullptr;
      }
      AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type Rich");
      return MraidCreativeAdapter::Create(ad, AsDelegate(), std::move(reportService), richType);
    case LineItem::AdCreativeType::ThirdParty:
      AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type ThirdParty");
      return ThirdPartyCreativeHandler(ad);
    case LineItem::AdCreativeType::Cmp:
      AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type Cmp");
      return ConsentManagementCreativeAdapter::Create(ad, AsDelegate(), std::move(reportService));
    default:
      return nullptr;
  }
}

std::shared_ptr<ICreativeAdapter> AdSlotControllerBase::ThirdPartyCreativeHandler(const std::shared_ptr<LineItem>& lineItem) {
  // Tested before the lookup, so under another mediator a third-party line item gives no adapter
  // without an error in the log.
  if (!parameters || parameters->MediatorType != QADEConstants::MediatorType::chartboost) return nullptr;
  std::shared_ptr<ICreativeAdapterFactory> factory;
  if (!Util::ReflectionHelper::TryResolve(std::string(CHARTBOOST_CREATIVE_ADAPTER_FACTORY_NAME), factory)) {
    AdLogger::Error(std::string("AdSlotControllerBase ThirdPartyCreativeHandler: Unable to load ") +
                    std::string(CHARTBOOST_CREATIVE_ADAPTER_FACTORY_NAME));
    return nullptr;
  }
  // CreateUserInfoMap is virtual, so the factory also receives what the subclass adds.
  return factory->Create(creativeAdapterType, CreateUserInfoMap(lineItem));
}

AdSlotControllerBase::UserInfoMap AdSlotControllerBase::CreateUserInfoMap(const std::shared_ptr<LineItem>& ad) {
  UserInfoMap userInfo;
  userInfo.emplace(CREATIVE_ADAPTER_AD_KEY, sys::Object(ad));
  // Stored as a weak pointer, so the map itself does not keep the controller alive.
  userInfo.emplace(CREATIVE_ADAPTER_DELEGATE_KEY, sys::Object(AsDelegate()));
  userInfo.emplace(CREATIVE_ADAPTER_REPORT_SERVICE_KEY,
                   parameters ? sys::Object(parameters->ReportService) : sys::Object());
  return userInfo;
}

void AdSlotControllerBase::InvokeOnTrackImpressionData(const AdImpressionData& data) const {
  if (OnTrackImpressionData.Count() == 0) return;
  OnTrackImpressionData.Raise(this, data);
}

std::string AdSlotControllerBase::GetUnfulfilledMask(const QADE::AdSlot* adSlot) const {
  // Client causes only turn characters on, so a cause the server set stays set. With no server
  // mask and only providerFailed true, the result is 40 characters with a single '1' at index 28.
  UnfulfilledBitmask mask(adSlot != nullptr ? adSlot->ServerUnfulfilledBitmask : std::nullopt);
  if (clientTargetingFailed) mask.Add(UnfulfilledBitmask::CLIENT_TARGETING_FAILED_C28);
  if (providerFailed) mask.Add(UnfulfilledBitmask::PROVIDER_FAILED_C29);
  return mask.ToString();
}

std::optional<std::string> AdSlotControllerBase::NetworkTypeOrMissing(const ICreativeAdapter* adapter) {
  std::optional<std::string> networkType = adapter != nullptr ? adapter->GetNetworkType() : std::nullopt;
  // The result holds a value in every case, despite its type. An empty name from the adapter
  // passes through; only an unset one is replaced.
  return networkType ? networkType : std::string(NETWORK_TYPE_MISSING);
}

}  // namespace Qalvi::QADE
