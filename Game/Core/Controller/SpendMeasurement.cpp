/*
 * Keeps the coin balance taken when a game opens and turns it into the amount spent when the game
 * closes, with NotOpen marking that nothing is being measured.
 */
#include "Game/Core/Controller/SpendMeasurement.h"

#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Game {
namespace {

using TovelGames::Framework::Core::Logging::Logger;

}  // namespace

void SpendMeasurement::Open(std::int32_t balance) {
  balanceAtStartGame_ = balance;
  Logger::Factory::Create<SpendMeasurement>().Info("[SpendCoin] Start Balance: {0}", balance);
}

void SpendMeasurement::Close(std::int32_t balance) {
  Logger& log = Logger::Factory::Create<SpendMeasurement>();
  if (balanceAtStartGame_ == NotOpen) {
    log.Info("[SpendCoin] Balance Start Game skipping. Because already triggered.");
    return;
  }
  // Opening at 120 and closing at 90 gives 30; a balance that rose gives a negative number.
  coinSpendDuringGame_ = balanceAtStartGame_ - balance;
  log.Info("[SpendCoin] Spend: {0} Start: {1} Total: {2}", coinSpendDuringGame_, balanceAtStartGame_, balance);
  balanceAtStartGame_ = NotOpen;
}

}  // namespace Plovix::Game
