#pragma once
// The slot lists of one mode (production or test) with their current slots and pick counters.
// Main thread only.

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "Base/Random.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdSlot/IAdSlotRepository.h"

namespace TovelGames::Framework::Services::Advertising {

class AdSlotRepository final : public IAdSlotRepository {
 public:
  // Seeded with the millisecond part of the local clock.
  explicit AdSlotRepository(AdSlotMap repo);
  AdSlotRepository(AdSlotMap repo, std::uint64_t seed);

  bool Next(AdType adType, AdSlotPickBehavior behavior, const std::optional<std::string>& groupName) override;
  std::optional<std::string> Get(AdType adType, AdSlotPickBehavior behavior) override;
  std::optional<std::string> GetCurrent(AdType adType) const override;
  std::optional<std::string> GetAt(AdType adType, std::size_t index) const override;
  void SetCurrent(AdType adType, const std::string& adSlot) override;
  bool ContainsAny(AdType adType) const override { return GetCount(adType) > 0; }
  int GetCount(AdType adType) const override;
  bool Exists(AdType adType, const std::string& adSlot) const override;
  bool Exists(const std::string& adSlot) const override { return GetAdType(adSlot).has_value(); }
  std::optional<AdType> GetAdType(const std::string& adSlot) const override;

 private:
  int OrderedIndex(AdType adType, const std::optional<std::string>& groupName, int count);
  int WeightedIndex(const std::vector<const AdSlotDefinition*>& candidates);

  const AdSlotMap _repo;
  std::unordered_map<AdType, int> _orderedCounters;
  std::unordered_map<AdType, std::map<std::string, int>> _groupCounters;
  std::unordered_map<AdType, AdSlotDefinition> _currentSlots;
  sys::Random _random;
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Advertising
