#pragma once
// The shared base of the ad type APIs: the gate every operation passes (validated adapter,
// initialized service, ads enabled, a slot for the type), slot switching and walking, and the slots
// scheduled for destruction. The APIs keep no ad state of their own. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdSlot/IAdSlotRepository.h"
#include "Source/Framework/Services/Advertising/AdTypes/IAdSlotManageable.h"

namespace TovelGames::Framework::Services::Advertising {
class AdvertisingService;
}

namespace TovelGames::Framework::Services::Advertising::AdTypes {

// What does not depend on the adapter interface a concrete API drives.
class AdTypeApiCore : public virtual IAdSlotManageable, public std::enable_shared_from_this<AdTypeApiCore> {
 public:
  virtual AdType Type() const = 0;
  // The adapter's destroy for this type, without gate or log.
  virtual void DestroyAdFromAdSlot(const std::string& adSlot) = 0;

  bool NextAdSlot(std::optional<AdSlotPickBehavior> behavior = std::nullopt,
                  const std::optional<std::string>& groupName = std::nullopt) override;
  bool SetActiveAdSlot(const std::string& adSlot) override;
  void ForEachAdSlot(const ForEachAdSlotDelegate& action) override {
    ForEachAdSlot(action, std::vector<std::string>(), false);
  }
  void ForEachAdSlot(const ForEachAdSlotDelegate& action, const std::vector<std::string>& filterAdSlotNames,
                     bool reverseOrder) override;
  void ForEachAdSlot(const ForEachAdSlotDelegate& action, const std::optional<std::string>& filterAdSlotName,
                     bool reverseOrder) override;

  // Empty names and names already listed are ignored.
  void ScheduleToDestroyAdSlot(const std::string& adSlot);
  void UnscheduleToDestroyAdSlot(const std::string& adSlot);
  void DestroyScheduledAdSlots();

 protected:
  AdTypeApiCore(AdvertisingService& service, const std::shared_ptr<IAdSlotManager>& adSlotManager)
      : _service(service), _adSlotManager(adSlotManager) {}
  static AdvertisingService& CheckArguments(AdvertisingService* service, const void* internalAdapter,
                                            const void* adSlotManager);

  // The slot to act on, or none when the gate refuses (the reason is logged).
  std::optional<std::string> CanApiExecutableFromAdType();
  // Runs the scheduled destructions first, then the gate.
  std::optional<std::string> CanApiExecutableAfterScheduledDestroy() {
    DestroyScheduledAdSlots();
    return CanApiExecutableFromAdType();
  }
  // The debug line of an operation: {0} the type, {1} the slot, {2} and {3} the details.
  void LogOperation(std::string_view format, const std::string& adSlot, const std::string& detail = {},
                    const std::string& secondDetail = {}) const;
  // Unschedules the slot, destroys its ad, then runs the scheduled destructions.
  void DestroySequence(const std::string& adSlot);
  // The class name ("AdTypeApiRewardedAd") and the logger named after the class.
  std::string ClassName() const;
  const Core::Logging::Logger& logger() const;

  AdvertisingService& service() const { return _service; }

 private:
  bool EnsureIsInitializedAndEnabled() const;
  bool IsValidatedAndReady() const;
  std::optional<std::string> GetAdSlotFromAdType(AdType adType);
  void LogNoSlots(AdType adType) const;

  AdvertisingService& _service;
  std::shared_ptr<IAdSlotManager> _adSlotManager;
  std::vector<std::string> _scheduledToDestroy;
  // Resolved on first use: the concrete type is not known while this base is being constructed.
  mutable const Core::Logging::Logger* _logger = nullptr;
};

// The base of each concrete API over the adapter interface of its type.
template <class TInternal>
class AdTypeApiAbstract : public AdTypeApiCore {
 protected:
  // sys::ArgumentNullException naming "service", "internalAdapter" or "adSlotManager", in that order.
  AdTypeApiAbstract(AdvertisingService* service, std::shared_ptr<TInternal> internalAdapter,
                    std::shared_ptr<IAdSlotManager> adSlotManager)
      : AdTypeApiCore(CheckArguments(service, internalAdapter.get(), adSlotManager.get()), adSlotManager),
        _internalAdapter(std::move(internalAdapter)) {}

  TInternal& internalAdapter() const { return *_internalAdapter; }

 private:
  std::shared_ptr<TInternal> _internalAdapter;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
