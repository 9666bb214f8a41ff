#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiAbstract.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Services/Advertising/AdsConsts.h"
#include "Source/Framework/Services/Advertising/AdvertisingService.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

AdvertisingService& AdTypeApiCore::CheckArguments(AdvertisingService* service, const void* internalAdapter,
                                                  const void* adSlotManager) {
  if (service == nullptr) throw sys::ArgumentNullException("service");
  if (internalAdapter == nullptr) throw sys::ArgumentNullException("internalAdapter");
  if (adSlotManager == nullptr) throw sys::ArgumentNullException("adSlotManager");
  return *service;
}

std::string AdTypeApiCore::ClassName() const {
  const std::string fullName = sys::DynamicTypeName(*this);
  const auto dot = fullName.rfind('.');
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

const Core::Logging::Logger& AdTypeApiCore::logger() const {
  if (_logger == nullptr) _logger = &Core::Logging::Logger::Factory::Create(typeid(*this));
  return *_logger;
}

bool AdTypeApiCore::EnsureIsInitializedAndEnabled() const {
  if (!_service.IsInitialized()) {
    logger().Warn("{0} is not ready to use any API. Wait for initialization.", ClassName());
    return false;
  }
  if (_service.IsDisabled() && Type() != AdType::CustomContent) {
    logger().Warn("Cannot make any API calls because Ads are currently DISABLED.");
    return false;
  }
  return true;
}

bool AdTypeApiCore::IsValidatedAndReady() const {
  if (!_service.IsInternalAdapterValidated()) {
    logger().Debug("Cannot execute this API due to Context Validation failed.");
    return false;
  }
  return EnsureIsInitializedAndEnabled();
}

void AdTypeApiCore::LogNoSlots(AdType adType) const {
  logger().Error("'{0}' AdType has not slots declared in '{1}' context.", std::string(NameOf(adType)),
                 std::string(AdsConsts::Context::Name));
}

std::optional<std::string> AdTypeApiCore::GetAdSlotFromAdType(AdType adType) {
  auto adSlot = _adSlotManager->GetCurrent(adType);
  if (!adSlot) adSlot = _adSlotManager->Get(adType, _service.PickBehavior());
  if (!adSlot || adSlot->empty()) {
    LogNoSlots(adType);
    return std::nullopt;
  }
  return adSlot;
}

std::optional<std::string> AdTypeApiCore::CanApiExecutableFromAdType() {
  if (!IsValidatedAndReady()) return std::nullopt;
  return GetAdSlotFromAdType(Type());
}

void AdTypeApiCore::LogOperation(std::string_view format, const std::string& adSlot, const std::string& detail,
                                 const std::string& secondDetail) const {
  logger().Debug(format, std::string(NameOf(Type())), adSlot, detail, secondDetail);
}

void AdTypeApiCore::DestroySequence(const std::string& adSlot) {
  UnscheduleToDestroyAdSlot(adSlot);
  DestroyAdFromAdSlot(adSlot);
  DestroyScheduledAdSlots();
}

bool AdTypeApiCore::NextAdSlot(std::optional<AdSlotPickBehavior> behavior,
                               const std::optional<std::string>& groupName) {
  if (!IsValidatedAndReady()) return false;
  const AdSlotPickBehavior pickBehavior = behavior.value_or(_service.PickBehavior());
  if (AdSlotPickBehaviorExtensions::IsStaticBehavior(pickBehavior)) {
    logger().Warn(
        "Cannot execute NextAdSlot because Picking Behavior '{0}' is static. It should have been provide non-static "
        "picking behavior with a parameter or with a service configuration.",
        std::string(NameOf(pickBehavior)));
    return false;
  }
  if (!_adSlotManager->Next(Type(), pickBehavior, groupName)) {
    LogNoSlots(Type());
    return false;
  }
  logger().Debug("New AdSlot '{0}' activated for any Ad Process for AdType '{1}'",
                 _adSlotManager->GetCurrent(Type()).value_or(""), std::string(NameOf(Type())));
  return true;
}

bool AdTypeApiCore::SetActiveAdSlot(const std::string& adSlot) {
  if (!IsValidatedAndReady()) return false;
  if (adSlot.empty()) {
    logger().Error("AdSlot Value cannot be an Empty String or Null.");
    return false;
  }
  const bool inProduction = _adSlotManager->Repository().Exists(Type(), adSlot);
  const bool inTest = _service.IsAdhoc() && _adSlotManager->TestRepository().Exists(Type(), adSlot);
  if (!inProduction && !inTest) {
    logger().Debug("AdSlot '{0}' definition is not exists in Context. Cannot switch to it.", adSlot);
    return false;
  }
  IAdSlotRepository& repository = inProduction ? _adSlotManager->Repository() : _adSlotManager->TestRepository();
  if (repository.GetCurrent(Type()) == adSlot) return true;
  repository.SetCurrent(Type(), adSlot);
  _adSlotManager->SetTestMode(!inProduction);
  return true;
}

void AdTypeApiCore::ForEachAdSlot(const ForEachAdSlotDelegate& action,
                                  const std::optional<std::string>& filterAdSlotName, bool reverseOrder) {
  std::vector<std::string> filter;
  if (filterAdSlotName) filter.push_back(*filterAdSlotName);
  ForEachAdSlot(action, filter, reverseOrder);
}

void AdTypeApiCore::ForEachAdSlot(const ForEachAdSlotDelegate& action,
                                  const std::vector<std::string>& filterAdSlotNames, bool reverseOrder) {
  auto startAdSlot = _adSlotManager->GetCurrent(Type());
  if (!startAdSlot) startAdSlot = GetAdSlotFromAdType(Type());

  std::vector<std::string> adSlots;
  const int count = _adSlotManager->GetCount(Type());
  for (int index = 0; index < count; ++index) {
    if (auto adSlot = _adSlotManager->GetAt(Type(), static_cast<std::size_t>(index))) {
      adSlots.push_back(std::move(*adSlot));
    }
  }
  if (reverseOrder) std::reverse(adSlots.begin(), adSlots.end());
  std::erase_if(adSlots, [&](const std::string& adSlot) {
    return std::find(filterAdSlotNames.begin(), filterAdSlotNames.end(), adSlot) != filterAdSlotNames.end();
  });

  for (const auto& adSlot : adSlots) {
    logger().Debug("Setting new AdSlot: {0}", adSlot);
    if (!SetActiveAdSlot(adSlot)) {
      logger().Error("An unknown error occurred while setting active ad slot: {0}", adSlot);
      continue;
    }
    if (action(adSlot)) {
      logger().Debug("Loop cancelled by the delegate by returning bool value true.");
      break;
    }
  }

  if (startAdSlot && startAdSlot != _adSlotManager->GetCurrent(Type())) {
    logger().Debug("Setting previous ad slot before the loop: {0}", *startAdSlot);
    SetActiveAdSlot(*startAdSlot);
  }
}

void AdTypeApiCore::ScheduleToDestroyAdSlot(const std::string& adSlot) {
  if (adSlot.empty() ||
      std::find(_scheduledToDestroy.begin(), _scheduledToDestroy.end(), adSlot) != _scheduledToDestroy.end()) {
    return;
  }
  logger().Debug("Scheduling AdSlot to Destroy later: '{0}'", adSlot);
  _scheduledToDestroy.push_back(adSlot);
}

void AdTypeApiCore::UnscheduleToDestroyAdSlot(const std::string& adSlot) {
  const auto found = std::find(_scheduledToDestroy.begin(), _scheduledToDestroy.end(), adSlot);
  if (found == _scheduledToDestroy.end()) return;
  logger().Debug("Removing '{0}' adSlot from scheduling list", adSlot);
  _scheduledToDestroy.erase(found);
}

void AdTypeApiCore::DestroyScheduledAdSlots() {
  // Destroying may schedule again; the list is taken first.
  const auto scheduled = std::exchange(_scheduledToDestroy, {});
  for (const auto& adSlot : scheduled) {
    logger().Debug("Executing scheduled destroy process for adSlot '{0}'", adSlot);
    DestroyAdFromAdSlot(adSlot);
  }
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
