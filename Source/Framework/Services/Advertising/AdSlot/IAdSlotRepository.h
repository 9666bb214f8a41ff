#pragma once

#include <optional>
#include <string>

#include "Source/Framework/Services/Advertising/AdSlot/AdSlotDefinition.h"

namespace TovelGames::Framework::Services::Advertising {

// Each ad type's slot list and its current slot, picked by a behaviour, optionally within one group.
class IAdSlotRepository {
 public:
  virtual ~IAdSlotRepository() = default;
  // Picks a new current slot; "Default" as group means the slots without one.
  virtual bool Next(AdType adType, AdSlotPickBehavior behavior, const std::optional<std::string>& groupName) = 0;
  virtual std::optional<std::string> Get(AdType adType, AdSlotPickBehavior behavior) = 0;
  virtual std::optional<std::string> GetCurrent(AdType adType) const = 0;
  virtual std::optional<std::string> GetAt(AdType adType, std::size_t index) const = 0;
  virtual void SetCurrent(AdType adType, const std::string& adSlot) = 0;
  virtual bool ContainsAny(AdType adType) const = 0;
  virtual int GetCount(AdType adType) const = 0;
  virtual bool Exists(AdType adType, const std::string& adSlot) const = 0;
  virtual bool Exists(const std::string& adSlot) const = 0;
  virtual std::optional<AdType> GetAdType(const std::string& adSlot) const = 0;
};

class IAdSlotManager : public IAdSlotRepository {
 public:
  virtual IAdSlotRepository& Repository() = 0;
  virtual IAdSlotRepository& TestRepository() = 0;
  virtual void SetTestMode(bool value) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising
