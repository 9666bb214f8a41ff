#include "Game/Core/Statistics/DataTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Waits.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/Score/BusEventValues.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;
using Blocks = std::vector<stavo::Ref<IBlock>>;

constexpr Topic kTopics[] = {Topic::BLOCK_PLACE,    Topic::BLOCK_DESTROY,         Topic::BLOCK_LEVELUP,
                             Topic::PIECE_PLACE,    Topic::EIGHT_EXPLODE,         Topic::PIECE_ROTATE,
                             Topic::GAME_END,       Topic::BOOSTER_PIECE_REPLACE, Topic::BLOCKS_MERGE,
                             Topic::MERGE_CHAIN_END};

}  // namespace

void DataTracker::Bind(DataTracker& tracker) {
  // The aliasing handle shares the tracker's life token only, never the tracker itself.
  Shell::PlovixServiceProvider::Bind<DataTracker>(std::shared_ptr<Shell::Provider>(tracker.Token(), &tracker));
  tracker.isBound_ = true;
}

void DataTracker::Start() {
  if (isInitialized_) return;
  std::shared_ptr<MessageBus> bus = Shell::PlovixServiceProvider::GetService<MessageBus>();
  if (!bus) throw sys::InvalidOperationException("The statistics tracker needs the game's MessageBus in the registry.");
  bus_ = std::move(bus);
  for (const Topic topic : kTopics) bus_->Subscribe(topic, *this);
  durationRoutine_ = StartRoutine(CountDuration());
  isInitialized_ = true;
}

std::int32_t DataTracker::duration() const {
  // A restored duration may be anything a saved text can hold.
  const float seconds = std::ceil(duration_);
  if (std::isnan(seconds)) return 0;
  return static_cast<std::int32_t>(
      std::clamp<double>(seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool DataTracker::SaveState(Data::GameData& gameData) {
  gameData.analytics = Data::AnalyticsData{.duration = duration_,
                                           .blocksPlaced = blocksPlaced,
                                           .blocksRemoved = blocksRemoved,
                                           .eightsCount = eightsCount,
                                           .moveCount = moveCount,
                                           .explodedBlocks = explodedBlocks,
                                           .didEightExploded = didEightExploded,
                                           .rotationCount = rotationCount,
                                           .usedReplacePieceBooster = usedReplacePieceBooster,
                                           .replacePieceBoosterClick = replacePieceBoosterClick,
                                           .forcedOnePieceCount = forcedOnePieceCount,
                                           .doublePieceCount = doublePieceCount,
                                           .chainCount = chainCount};
  return true;
}

bool DataTracker::LoadState(const Data::GameData& gameData) {
  const Data::AnalyticsData saved = gameData.analytics.value_or(Data::AnalyticsData{});
  duration_ = saved.duration;
  blocksPlaced = saved.blocksPlaced;
  blocksRemoved = saved.blocksRemoved;
  eightsCount = saved.eightsCount;
  moveCount = saved.moveCount;
  explodedBlocks = saved.explodedBlocks;
  didEightExploded = saved.didEightExploded;
  rotationCount = saved.rotationCount;
  usedReplacePieceBooster = saved.usedReplacePieceBooster;
  replacePieceBoosterClick = saved.replacePieceBoosterClick;
  forcedOnePieceCount = saved.forcedOnePieceCount;
  doublePieceCount = saved.doublePieceCount;
  chainCount = saved.chainCount;
  return true;
}

void DataTracker::OnEvent(const MessageBus::Event& event) {
  switch (event.topic) {
    case Topic::BLOCK_PLACE:
      ++blocksPlaced;
      break;
    case Topic::BLOCK_DESTROY:
      ++blocksRemoved;
      break;
    case Topic::BLOCK_LEVELUP:
      if (EventValue<stavo::Ref<IBlock>>(event, "new_block")->type() == BlockType::EIGHT) ++eightsCount;
      break;
    case Topic::PIECE_PLACE:
      ++moveCount;
      ++piecesPlaced;
      break;
    case Topic::EIGHT_EXPLODE:
      OnEightExplode(event);
      break;
    case Topic::PIECE_ROTATE:
      ++rotationCount;
      break;
    case Topic::GAME_END:
      StopRoutine(durationRoutine_);
      break;
    case Topic::BOOSTER_PIECE_REPLACE:
      ++usedReplacePieceBooster;
      break;
    case Topic::BLOCKS_MERGE:
      OnBlocksMerge(event);
      break;
    case Topic::MERGE_CHAIN_END:
      OnMergeChainEnd(event);
      break;
    default:
      break;
  }
}

void DataTracker::OnDestroy() {
  if (bus_) {
    for (const Topic topic : kTopics) bus_->Unsubscribe(topic, *this);
  }
  if (isBound_ && Shell::PlovixServiceProvider::GetService<DataTracker>().get() == this) {
    Shell::PlovixServiceProvider::UnBind<DataTracker>();
  }
}

stavo::Routine DataTracker::CountDuration() {
  for (;;) {
    co_yield stavo::NextFrame{};
    duration_ += stavo::Time::deltaTime();
  }
}

void DataTracker::OnEightExplode(const MessageBus::Event& event) {
  const auto cleared = static_cast<std::int32_t>(EventValue<Blocks>(event, "explodedBlocks").size());
  // The cleared blocks' own BLOCK_DESTROY follow; only the exploding block stays counted.
  blocksRemoved -= cleared;
  explodedBlocks += cleared;
  didEightExploded = true;
}

void DataTracker::OnBlocksMerge(const MessageBus::Event& event) {
  ++chainCounts_[EventValue<std::uint32_t>(event, "chainID")];
}

void DataTracker::OnMergeChainEnd(const MessageBus::Event& event) {
  const auto chain = chainCounts_.find(EventValue<std::uint32_t>(event, "chainID"));
  if (chain == chainCounts_.end()) return;
  if (chain->second > 1) ++chainCount;
  chainCounts_.erase(chain);
}

}  // namespace Plovix::Game
