/*
 * Picks one slot of an ad type by a chosen behaviour and remembers it as that type's current slot.
 * Next filters the declared list by group, chooses an index and stores the result; GetCurrent
 * reads it back without moving on. The declared lists are only read here, while the current slots,
 * the ordered counters and the random source change from pick to pick.
 */
#include "Source/Framework/Services/Advertising/AdSlot/AdSlotRepository.h"

#include <algorithm>

#include "Base/DateTime.h"

namespace TovelGames::Framework::Services::Advertising {

namespace {

constexpr const char* kDefaultGroup = "Default";

bool InGroup(const AdSlotDefinition& definition, const std::string& groupName) {
  // The default name selects slots that have no group. A slot declared with that very text as its
  // group is therefore matched only when no group name is given.
  if (groupName == kDefaultGroup) return !definition.Group.has_value();
  return definition.Group == groupName;
}

}  // namespace

// Takes the seed from the clock; the two-argument constructor lets the caller choose it.
AdSlotRepository::AdSlotRepository(AdSlotMap repo)
    : AdSlotRepository(std::move(repo), static_cast<std::uint64_t>(sys::DateTime::Now().Millisecond())) {}

AdSlotRepository::AdSlotRepository(AdSlotMap repo, std::uint64_t seed)
    : _repo(std::move(repo)), _random(seed), _logger(Core::Logging::Logger::Factory::Create<AdSlotRepository>()) {}

// Returns false when no slot fits, and then leaves the previous current slot in place. A false
// result therefore does not mean that GetCurrent is none.
bool AdSlotRepository::Next(AdType adType, AdSlotPickBehavior behavior, const std::optional<std::string>& groupName) {
  std::vector<const AdSlotDefinition*> candidates;
  if (const auto* slots = _repo.Find(adType)) {
    for (const AdSlotDefinition& definition : *slots) {
      if (!groupName || InGroup(definition, *groupName)) candidates.push_back(&definition);
    }
  }
  if (candidates.empty()) {
    _logger.Debug("No AdSlots has been found for AdType '{0}' with Behavior '{1}'", std::string(NameOf(adType)),
                  std::string(NameOf(behavior)));
    return false;
  }
  const int count = static_cast<int>(candidates.size());
  int index = 0;
  // A single candidate skips the behaviour altogether, so it neither uses the random source nor
  // moves an ordered counter.
  if (count > 1) {
    switch (behavior) {
      case AdSlotPickBehavior::Randomized: index = _random.Range(0, count); break;
      case AdSlotPickBehavior::Ordered: index = OrderedIndex(adType, groupName, count); break;
      case AdSlotPickBehavior::AlwaysFirst: index = 0; break;
      case AdSlotPickBehavior::Weighted: index = WeightedIndex(candidates); break;
      default:
        _logger.Error("Undefined behavior for picking AdSlots from repository: '{0}'.", static_cast<int>(behavior));
        index = 0;
    }
  }
  // AdSlotDefinition has no default constructor, so insert_or_assign is used where the map's index
  // operator would need one.
  _currentSlots.insert_or_assign(adType, *candidates[static_cast<std::size_t>(index)]);
  return true;
}

// Each ad type has one counter for calls without a group and one per group name, so these
// sequences do not disturb each other. The counter holds the last index returned: with three
// candidates the calls give 0, 1, 2 and then 0 again.
int AdSlotRepository::OrderedIndex(AdType adType, const std::optional<std::string>& groupName, int count) {
  int* counter = nullptr;
  if (groupName) {
    auto& counters = _groupCounters[adType];
    const auto found = counters.find(*groupName);
    if (found != counters.end()) counter = &found->second;
    // Comparing the next index with the count keeps the result in range. A counter at 2 with count
    // 3 fails the test, since 3 is not below 3, and restarts at 0.
    if (counter != nullptr && *counter + 1 < count) return ++*counter;
    counters[*groupName] = 0;
    return 0;
  }
  const auto found = _orderedCounters.find(adType);
  if (found != _orderedCounters.end()) counter = &found->second;
  if (counter != nullptr && *counter + 1 < count) return ++*counter;
  _orderedCounters[adType] = 0;
  return 0;
}

// Walks the candidates, taking each weight off the draw until the rest falls inside one. With
// weights 1 and 3 the total is 4; a random 0.5 gives r = 2, which is not below 1, so r becomes 1,
// which is below 3, and index 1 is chosen.
int AdSlotRepository::WeightedIndex(const std::vector<const AdSlotDefinition*>& candidates) {
  float total = 0;
  for (const AdSlotDefinition* candidate : candidates) total += candidate->Weight;
  double r = _random.NextDouble() * total;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (r < candidates[i]->Weight) return static_cast<int>(i);
    r -= candidates[i]->Weight;
  }
  // Reached when no weight exceeds the rest of the draw, for example when all weights are 0.
  return 0;
}

// Each call makes a new pick over all groups and replaces the current slot; use GetCurrent to read
// without picking.
std::optional<std::string> AdSlotRepository::Get(AdType adType, AdSlotPickBehavior behavior) {
  if (!Next(adType, behavior, std::nullopt)) return std::nullopt;
  return GetCurrent(adType);
}

std::optional<std::string> AdSlotRepository::GetCurrent(AdType adType) const {
  const auto found = _currentSlots.find(adType);
  return found == _currentSlots.end() ? std::nullopt : std::optional<std::string>(found->second.AdSlot);
}

std::optional<std::string> AdSlotRepository::GetAt(AdType adType, std::size_t index) const {
  const auto* slots = _repo.Find(adType);
  // The index counts through the declared list, groups ignored; one past the end gives none.
  if (slots == nullptr || index >= slots->size()) return std::nullopt;
  return (*slots)[index].AdSlot;
}

// An unknown type or slot name changes nothing. The ordered counters are not touched either, so
// the next ordered pick continues from its own position and not from the slot set here.
void AdSlotRepository::SetCurrent(AdType adType, const std::string& adSlot) {
  const auto* slots = _repo.Find(adType);
  if (slots == nullptr) return;
  // If a name is declared twice for the type, the first declaration wins, with its group and
  // weight.
  const auto found = std::find_if(slots->begin(), slots->end(), [&](const AdSlotDefinition& d) { return d.AdSlot == adSlot; });
  if (found != slots->end()) _currentSlots.insert_or_assign(adType, *found);
}

int AdSlotRepository::GetCount(AdType adType) const {
  const auto* slots = _repo.Find(adType);
  return slots == nullptr ? 0 : static_cast<int>(slots->size());
}

bool AdSlotRepository::Exists(AdType adType, const std::string& adSlot) const {
  const auto* slots = _repo.Find(adType);
  return slots != nullptr &&
         std::any_of(slots->begin(), slots->end(), [&](const AdSlotDefinition& d) { return d.AdSlot == adSlot; });
}

// A name declared under several types yields the first of them in the map's order.
std::optional<AdType> AdSlotRepository::GetAdType(const std::string& adSlot) const {
  for (const auto& [type, slots] : _repo) {
    if (std::any_of(slots.begin(), slots.end(), [&](const AdSlotDefinition& d) { return d.AdSlot == adSlot; })) return type;
  }
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::Advertising
