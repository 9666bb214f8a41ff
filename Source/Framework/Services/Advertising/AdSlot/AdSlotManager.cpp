/*
 * Builds both repositories up front and switches between them by a flag alone, so changing the
 * mode moves no slot data.
 */
#include "Source/Framework/Services/Advertising/AdSlot/AdSlotManager.h"

namespace TovelGames::Framework::Services::Advertising {

AdSlotManager::AdSlotManager(std::optional<AdSlotMap> adSlots, std::optional<AdSlotMap> testAdSlots)
    : _repository(std::move(adSlots).value_or(AdSlotMap())),
      _testRepository(std::move(testAdSlots).value_or(AdSlotMap())),
      _logger(Core::Logging::Logger::Factory::Create<AdSlotManager>()) {}

void AdSlotManager::SetTestMode(bool value) {
  // Setting the current mode again is ignored, which keeps the log to real changes.
  if (value == _testMode) return;
  _testMode = value;
  _logger.Debug("Test Mode is now {0} for AdvertisingService.", std::string(value ? "ENABLED" : "DISABLED"));
}

}  // namespace TovelGames::Framework::Services::Advertising
