#pragma once
// How many coins the player spent during one game: the balance when the game opens the measurement
// against the balance when it closes it. Closing happens once; later closings only log.

#include <cstdint>

namespace Plovix::Game {

class SpendMeasurement {
 public:
  static constexpr std::int32_t NotOpen = -1;

  void Open(std::int32_t balance);
  void Close(std::int32_t balance);

  // NotOpen when no measurement is open.
  std::int32_t balanceAtStartGame() const { return balanceAtStartGame_; }
  std::int32_t coinSpendDuringGame() const { return coinSpendDuringGame_; }

 private:
  std::int32_t balanceAtStartGame_ = NotOpen;
  std::int32_t coinSpendDuringGame_ = 0;
};

}  // namespace Plovix::Game
