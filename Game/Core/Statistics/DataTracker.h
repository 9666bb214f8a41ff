#pragma once
// Counts what happens in one game from the bus (play time, blocks, merges into EIGHT, moves,
// explosions, rotations, booster use, chains) for the end-of-game analytics, the booster price and the
// saved game. It sends nothing itself. A component of the game controller's object that is also bound
// in the scene registry. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Score/BusSubscription.h"
#include "Game/Core/Save/ISaveNode.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Game {

// The counters are public members (Data::AnalyticsCounters) that the game controller and the boards
// change directly.
class DataTracker final : public stavo::Component,
                          public Data::AnalyticsCounters,
                          public MessageBus::Subscriber,
                          public ISaveNode,
                          public Shell::Provider {
 public:
  DataTracker() = default;
  // An ending engine frees its components without destroying them one by one.
  ~DataTracker() override;

  // The registry owns its providers by shared pointer, the engine owns components: binds a handle
  // that does not own the tracker. Unbind it before the object goes; a tracker destroyed or freed
  // while still bound unbinds itself.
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

  // Counted with moveCount; not saved.
  std::int32_t piecesPlaced = 0;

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
  static std::span<const TopicHandler<DataTracker>> Handlers();
  void LeaveRegistry();
  // Scaled frame time: stopped game time does not count.
  stavo::Routine CountDuration();
  void OnEightExplode(const MessageBus::Event& event);
  void OnBlocksMerge(const MessageBus::Event& event);
  void OnMergeChainEnd(const MessageBus::Event& event);

  float duration_ = 0;
  bool isInitialized_ = false;
  bool isBound_ = false;
  stavo::RoutineHandle durationRoutine_;
  BusSubscription subscription_;
  // Merge groups seen so far per running chain.
  std::map<std::uint32_t, std::int32_t> chainCounts_;
};

}  // namespace Plovix::Game
