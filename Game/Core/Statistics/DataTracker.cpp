/*
 * Counts game events into public counters and adds up play time with a per-frame routine. Start
 * subscribes and launches that clock; events then reach the counters through the handler table,
 * and merge groups are tallied per chain ID until the chain's end event arrives. SaveState and
 * LoadState move the counters and the unrounded seconds to and from the saved game. OnDestroy and
 * the destructor both leave the registry, whichever comes first.
 */
#include "Game/Core/Statistics/DataTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Routines/Waits.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/Score/BusEventValues.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;
using Blocks = std::vector<stavo::Ref<IBlock>>;

}  // namespace

void DataTracker::Bind(DataTracker& tracker) {
  // The aliasing handle shares the tracker's life token only, never the tracker itself.
  Shell::PlovixServiceProvider::Bind<DataTracker>(std::shared_ptr<Shell::Provider>(tracker.Token(), &tracker));
  tracker.isBound_ = true;
}

void DataTracker::Start() {
  if (isInitialized_) return;
  subscription_.Open(*this, Handlers(), "statistics tracker");
  durationRoutine_ = StartRoutine(CountDuration());
  // Set last: if Open throws for want of a bus, a later Start tries again.
  isInitialized_ = true;
}

std::int32_t DataTracker::duration() const {
  // A restored duration may be anything a saved text can hold.
  const float seconds = std::ceil(duration_);
  if (std::isnan(seconds)) return 0;
  // 61.2 seconds are reported as 62. The bounds are compared as double because a float cannot hold
  // the upper one exactly.
  return static_cast<std::int32_t>(
      std::clamp<double>(seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool DataTracker::SaveState(Data::GameData& gameData) {
  gameData.analytics = Data::AnalyticsData{static_cast<const Data::AnalyticsCounters&>(*this), duration_};
  return true;
}

bool DataTracker::LoadState(const Data::GameData& gameData) {
  const Data::AnalyticsData saved = gameData.analytics.value_or(Data::AnalyticsData{});
  // Assigns just the counters base, so piecesPlaced and the running chains keep their values; the
  // duration is copied separately.
  static_cast<Data::AnalyticsCounters&>(*this) = saved;
  duration_ = saved.duration;
  return true;
}

void DataTracker::OnEvent(const MessageBus::Event& event) { Route(Handlers(), *this, event); }

std::span<const TopicHandler<DataTracker>> DataTracker::Handlers() {
  using Event = MessageBus::Event;
  static constexpr TopicHandler<DataTracker> handlers[] = {
      {Topic::BLOCK_PLACE, [](DataTracker& self, const Event&) { ++self.blocksPlaced; }},
      {Topic::BLOCK_DESTROY, [](DataTracker& self, const Event&) { ++self.blocksRemoved; }},
      {Topic::BLOCK_LEVELUP,
       [](DataTracker& self, const Event& event) {
         if (EventValue<stavo::Ref<IBlock>>(event, "new_block")->type() == BlockType::EIGHT) ++self.eightsCount;
       }},
      {Topic::PIECE_PLACE,
       [](DataTracker& self, const Event&) {
         ++self.moveCount;
         ++self.piecesPlaced;
       }},
      {Topic::EIGHT_EXPLODE, [](DataTracker& self, const Event& event) { self.OnEightExplode(event); }},
      {Topic::PIECE_ROTATE, [](DataTracker& self, const Event&) { ++self.rotationCount; }},
      {Topic::GAME_END, [](DataTracker& self, const Event&) { self.StopRoutine(self.durationRoutine_); }},
      {Topic::BOOSTER_PIECE_REPLACE, [](DataTracker& self, const Event&) { ++self.usedReplacePieceBooster; }},
      {Topic::BLOCKS_MERGE, [](DataTracker& self, const Event& event) { self.OnBlocksMerge(event); }},
      {Topic::MERGE_CHAIN_END, [](DataTracker& self, const Event& event) { self.OnMergeChainEnd(event); }},
  };
  return handlers;
}

DataTracker::~DataTracker() { LeaveRegistry(); }

void DataTracker::OnDestroy() {
  subscription_.Close();
  LeaveRegistry();
}

void DataTracker::LeaveRegistry() {
  // The registry is asked first because another tracker may have been bound since, and that one
  // must stay. Clearing the flag below makes a second call, from the destructor, do nothing.
  if (isBound_ && Shell::PlovixServiceProvider::GetService<DataTracker>().get() == this) {
    Shell::PlovixServiceProvider::UnBind<DataTracker>();
  }
  isBound_ = false;
}

stavo::Routine DataTracker::CountDuration() {
  for (;;) {
    // Waiting comes first, so the frame in which the clock starts adds nothing.
    co_yield stavo::NextFrame{};
    duration_ += stavo::Time::deltaTime();
  }
}

void DataTracker::OnEightExplode(const MessageBus::Event& event) {
  // With 10 removed so far, clearing 5 drops blocksRemoved to 5; the five removals that follow
  // bring it back to 10, and the exploding block's own makes 11.
  const auto cleared = static_cast<std::int32_t>(EventValue<Blocks>(event, "explodedBlocks").size());
  // The cleared blocks' own BLOCK_DESTROY follow; only the exploding block stays counted.
  blocksRemoved -= cleared;
  explodedBlocks += cleared;
  didEightExploded = true;
}

void DataTracker::OnBlocksMerge(const MessageBus::Event& event) {
  // A new chain ID starts at 0, so its first group makes 1.
  ++chainCounts_[EventValue<std::uint32_t>(event, "chainID")];
}

void DataTracker::OnMergeChainEnd(const MessageBus::Event& event) {
  const std::optional<std::int32_t> groups = TakeEndedChain(chainCounts_, event);
  // A lone merge is no chain: one group adds nothing, two or more add 1.
  if (groups && *groups > 1) ++chainCount;
}

}  // namespace Plovix::Game
