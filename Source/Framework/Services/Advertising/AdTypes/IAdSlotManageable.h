#pragma once
// Choosing and walking the slots of one ad type. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/AdSlot/AdSlotDefinition.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

class IAdSlotManageable {
 public:
  // Answers true to end the walk.
  using ForEachAdSlotDelegate = std::function<bool(const std::string& adSlot)>;

  virtual ~IAdSlotManageable() = default;

  // Without a behaviour the service's default one picks.
  virtual bool NextAdSlot(std::optional<AdSlotPickBehavior> behavior = std::nullopt,
                          const std::optional<std::string>& groupName = std::nullopt) = 0;
  virtual bool SetActiveAdSlot(const std::string& adSlot) = 0;
  virtual void ForEachAdSlot(const ForEachAdSlotDelegate& action) = 0;
  // Visits every slot except the filtered ones, making each current in turn, then restores the slot
  // that was current before.
  virtual void ForEachAdSlot(const ForEachAdSlotDelegate& action, const std::vector<std::string>& filterAdSlotNames,
                             bool reverseOrder) = 0;
  virtual void ForEachAdSlot(const ForEachAdSlotDelegate& action, const std::optional<std::string>& filterAdSlotName,
                             bool reverseOrder) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
