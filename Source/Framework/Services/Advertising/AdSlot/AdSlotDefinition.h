#pragma once
// One placement the ad decision engine knows by name, with its optional group and its weight.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/OrderedMap.h"
#include "Source/Framework/Services/Advertising/AdType.h"

namespace TovelGames::Framework::Services::Advertising {

enum class AdSlotPickBehavior : std::int32_t { Randomized = 0, Ordered = 1, AlwaysFirst = 2, Weighted = 3 };

const char* NameOf(AdSlotPickBehavior behavior);

struct AdSlotPickBehaviorExtensions {
  // A static behaviour never moves to another slot.
  static bool IsStaticBehavior(AdSlotPickBehavior behavior) { return behavior == AdSlotPickBehavior::AlwaysFirst; }
};

struct AdSlotDefinition {
  AdSlotDefinition(std::string adSlot, std::optional<std::string> group, float weight)
      : AdSlot(std::move(adSlot)), Group(std::move(group)), Weight(weight) {}
  // The conversions the design allows: a bare name, a name with a group, a name with a weight.
  AdSlotDefinition(const char* adSlot) : AdSlotDefinition(adSlot, std::nullopt, 1.0F) {}
  AdSlotDefinition(std::string adSlot) : AdSlotDefinition(std::move(adSlot), std::nullopt, 1.0F) {}
  AdSlotDefinition(std::pair<std::string, std::string> slotAndGroup)
      : AdSlotDefinition(std::move(slotAndGroup.first), std::move(slotAndGroup.second), 1.0F) {}
  AdSlotDefinition(std::pair<std::string, float> slotAndWeight)
      : AdSlotDefinition(std::move(slotAndWeight.first), std::nullopt, slotAndWeight.second) {}

  std::string AdSlot;
  std::optional<std::string> Group;
  float Weight;
};

// Slot lists by ad type, in the order each type was first declared.
using AdSlotMap = sys::OrderedMap<AdType, std::vector<AdSlotDefinition>>;

}  // namespace TovelGames::Framework::Services::Advertising
