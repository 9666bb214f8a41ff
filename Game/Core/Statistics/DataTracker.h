#pragma once
// Counts what happens in one game from the bus (play time, blocks, merges into EIGHT, moves,
// explosions, rotations, booster use, chains) for the end-of-game analytics, the booster price and the
// saved game. It sends nothing itself. A component of the game controller's object that is also bound
// in the scene registry; the game controller and the boards change some counters directly.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Save/ISaveNode.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Game {

class DataTracker final : public stavo::Component,
                          public MessageBus::Subscriber,
                          public ISaveNode,
                          public Shell::Provider {
 public:
  DataTracker() = default;

  // The registry owns its providers by shared pointer, the engine owns components: binds a handle
  // that does not own the tracker. Unbind it before the object goes; a tracker destroyed while still
  // bound unbinds itself.
  static void Bind(DataTracker& tracker);

  void Awake() override {}
  // Once, whether the registry or the engine calls it first: takes the bus from the registry,
  // subscribes and starts the play-time clock. Throws sys::InvalidOperationException when no bus is
  // bound.
  void Start() override;
  void Destroy() override {}

  // Seconds of play rounded up, as the analytics report it.
  std::int32_t duration() const;
  float durationSeconds() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool isInitialized() const { return isInitialized_; }

  std::int32_t blocksPlaced = 0;
  // Blocks cleared by explosions are taken off again.
  std::int32_t blocksRemoved = 0;
  // New blocks of kind EIGHT.
  std::int32_t eightsCount = 0;
  std::int32_t moveCount = 0;
  // Not saved.
  std::int32_t piecesPlaced = 0;
  std::int32_t explodedBlocks = 0;
  bool didEightExploded = false;
  std::int32_t rotationCount = 0;
  std::int32_t usedReplacePieceBooster = 0;
  // Taps on the booster after its explanation was shown.
  std::int32_t replacePieceBoosterClick = 0;
  // Two-block pieces that did not fit, exchanged for a single block.
  std::int32_t forcedOnePieceCount = 0;
  // Two-block pieces presented that fit.
  std::int32_t doublePieceCount = 0;
  // Chains of more than one merge group.
  std::int32_t chainCount = 0;

  // Every counter except piecesPlaced.
  bool SaveState(Data::GameData& gameData) override;
  // A game data without its statistics record restores zeros.
  bool LoadState(const Data::GameData& gameData) override;

  // Events of another shape than their publishers give raise sys::InvalidCastException or
  // sys::KeyNotFoundException.
  void OnEvent(const MessageBus::Event& event) override;

 protected:
  void OnDestroy() override;

 private:
  // Scaled frame time: stopped game time does not count.
  stavo::Routine CountDuration();
  void OnEightExplode(const MessageBus::Event& event);
  void OnBlocksMerge(const MessageBus::Event& event);
  void OnMergeChainEnd(const MessageBus::Event& event);

  float duration_ = 0;
  bool isInitialized_ = false;
  bool isBound_ = false;
  stavo::RoutineHandle durationRoutine_;
  std::shared_ptr<MessageBus> bus_;
  // Merge groups seen so far per running chain.
  std::map<std::uint32_t, std::int32_t> chainCounts_;
};

}  // namespace Plovix::Game
