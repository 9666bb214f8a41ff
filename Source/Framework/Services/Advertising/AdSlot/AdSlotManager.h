/*
 * Forwards slot queries and picks to the repository that GetRepository selects at the moment of
 * the call. Each repository keeps its own current slots and ordered counters, so a switch leaves
 * the other one's state in place and returning to it resumes where it stopped.
 */
#pragma once
// The production and the test slot repositories, and the switch that selects which one answers.

#include <optional>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdSlot/AdSlotRepository.h"

namespace TovelGames::Framework::Services::Advertising {

class AdSlotManager final : public IAdSlotManager {
 public:
  // A missing map counts as empty.
  AdSlotManager(std::optional<AdSlotMap> adSlots, std::optional<AdSlotMap> testAdSlots);

  // This accessor and the next ignore the mode, so either repository can be reached at any time.
  IAdSlotRepository& Repository() override { return _repository; }
  IAdSlotRepository& TestRepository() override { return _testRepository; }
  void SetTestMode(bool value) override;
  // The one place where the mode is consulted; the const twin lets the const queries share the
  // same rule.
  IAdSlotRepository& GetRepository() { return _testMode ? _testRepository : _repository; }
  const IAdSlotRepository& GetRepository() const { return _testMode ? _testRepository : _repository; }

  bool Next(AdType adType, AdSlotPickBehavior behavior, const std::optional<std::string>& groupName) override {
    return GetRepository().Next(adType, behavior, groupName);
  }
  std::optional<std::string> Get(AdType adType, AdSlotPickBehavior behavior) override {
    return GetRepository().Get(adType, behavior);
  }
  // After a switch this answers from the other repository, so it may be none although a slot was
  // picked before the switch.
  std::optional<std::string> GetCurrent(AdType adType) const override { return GetRepository().GetCurrent(adType); }
  std::optional<std::string> GetAt(AdType adType, std::size_t index) const override {
    return GetRepository().GetAt(adType, index);
  }
  // Changes the selected repository only; the other keeps its own current slot.
  void SetCurrent(AdType adType, const std::string& adSlot) override { GetRepository().SetCurrent(adType, adSlot); }
  bool ContainsAny(AdType adType) const override { return GetRepository().ContainsAny(adType); }
  int GetCount(AdType adType) const override { return GetRepository().GetCount(adType); }
  bool Exists(AdType adType, const std::string& adSlot) const override { return GetRepository().Exists(adType, adSlot); }
  bool Exists(const std::string& adSlot) const override { return GetRepository().Exists(adSlot); }
  std::optional<AdType> GetAdType(const std::string& adSlot) const override { return GetRepository().GetAdType(adSlot); }

 private:
  AdSlotRepository _repository;
  AdSlotRepository _testRepository;
  // Production slots answer until SetTestMode(true) is called.
  bool _testMode = false;
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Advertising
