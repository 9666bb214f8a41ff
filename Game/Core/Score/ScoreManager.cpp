/*
 * Turns bus events into score, merges and coins. A merge only records its group's kind and size
 * under the chain ID and plays a sound; the points come when the chain's end event takes that
 * record out and ScoreChain totals it. Chain ends, explosions and restoring all go through
 * SetRawScore, which passes the change on as experience and then publishes it. Restoring raises a
 * one-shot flag first, so that one call grants no experience.
 */
#include "Game/Core/Score/ScoreManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "Base/Exception.h"
#include "Base/Saturated.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Score/BusEventValues.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;
using Blocks = std::vector<stavo::Ref<IBlock>>;
using TovelGames::Framework::Core::Logging::Logger;

// A tuning record from outside may hold any 32-bit multiplier: the chain bonus stops at the 64-bit bounds.
std::int64_t SaturatedProduct(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Neither factor is zero when the product overflows, so the signs alone tell the bound:
  // differing signs give the minimum, equal signs the maximum.
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t SaturatedSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Two numbers overflow only when they share a sign, so b's sign alone tells which bound was
  // passed.
  return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// The count includes the group just merged, so it starts at 1; the third group and later ones
// share one sound.
const char* MergeSoundFor(std::size_t groupsInChain) {
  if (groupsInChain == 1) return "MERGE";
  return groupsInChain == 2 ? "MERGE_CHAIN_2_1" : "MERGE_CHAIN_3_1";
}

Logger& Log() { return Logger::Factory::Create<ScoreManager>(); }

}  // namespace

void ScoreManager::Start() {
  // Open would drop and renew the subscription, so a repeated Start is skipped while a bus is
  // held.
  if (!subscription_.bus()) subscription_.Open(*this, Handlers(), "score keeper");
}

std::int32_t ScoreManager::finalScore() const {
  // A multiplier of 1.5 and a raw score of 7 make 10.5, which gives 11.
  const float scaled = std::ceil(scoreMultiplier_ * static_cast<float>(rawScore_));
  // An infinite multiplier times a score of 0 is NaN, which clamp would pass on to an undefined
  // cast.
  if (std::isnan(scaled)) return 0;
  // Clamped as double, because the largest 32-bit integer has no exact float and would round up to
  // 2147483648, out of range.
  return static_cast<std::int32_t>(
      std::clamp<double>(scaled, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void ScoreManager::SetRawScore(std::int32_t rawScore) {
  const std::int32_t old = std::exchange(rawScore_, rawScore);
  if (isLoad_) {
    isLoad_ = false;
  } else {
    // A score going from 40 to 55 earns 15; a lower score passes a negative amount. The difference
    // is taken in 64 bits so that it cannot overflow before it is clamped.
    AddExperience(sys::SaturatedInt32(static_cast<std::int64_t>(rawScore) - old));
  }
  // Without a subscription the score and the experience still change, but nothing is published.
  if (!subscription_.bus()) return;
  auto data = std::make_shared<MessageBus::EventData>();
  data->emplace("score", rawScore_);
  subscription_.bus()->Publish(MessageBus::Event(
      Topic::SCORE_UPDATE, sys::Object(std::shared_ptr<IScoreManager>(weak_from_this().lock())), data));
}

bool ScoreManager::SaveState(Data::GameData& gameData) {
  gameData.score = Data::ScoreData{merges_, rawScore_, coins_};
  return true;
}

bool ScoreManager::LoadState(const Data::GameData& gameData) {
  const Data::ScoreData score = gameData.score.value_or(Data::ScoreData{});
  // Must be set before SetRawScore, which consumes it; otherwise the step up to the restored score
  // would count as fresh experience.
  isLoad_ = true;
  merges_ = score.merges;
  SetRawScore(score.rawScore);
  coins_ = score.coins;
  return true;
}

void ScoreManager::OnEvent(const MessageBus::Event& event) { Route(Handlers(), *this, event); }

std::int32_t ScoreManager::CalculateScore(const std::vector<stavo::Ref<IBlock>>& group) {
  if (group.empty()) return 0;
  return static_cast<std::int32_t>(group.front()->type()) * static_cast<std::int32_t>(group.size());
}

std::string ScoreManager::GetBlockTypeString(BlockType type) {
  switch (type) {
    case BlockType::ONE:
      return "One";
    case BlockType::TWO:
      return "Two";
    case BlockType::THREE:
      return "Three";
    case BlockType::FOUR:
      return "Four";
    case BlockType::FIVE:
      return "Five";
    case BlockType::SIX:
      return "Six";
    case BlockType::SEVEN:
      return "M";
    default:
      return "";
  }
}

std::int32_t ScoreManager::GetBlockScore(BlockType type) {
  const Configuration::WeightMap& scores = Configuration::DefaultConfiguration().pieceScore;
  const auto score = scores.find(GetBlockTypeString(type));
  return score == scores.end() ? 0 : score->second;
}

std::span<const TopicHandler<ScoreManager>> ScoreManager::Handlers() {
  using Event = MessageBus::Event;
  // Static storage keeps the returned span valid after the call.
  static constexpr TopicHandler<ScoreManager> handlers[] = {
      {Topic::BLOCK_DESTROY, [](ScoreManager& self, const Event& event) { self.OnBlockDestroy(event); }},
      {Topic::BLOCKS_MERGE, [](ScoreManager& self, const Event& event) { self.OnBlocksMerge(event); }},
      {Topic::EIGHT_EXPLODE, [](ScoreManager& self, const Event& event) { self.OnEightExplode(event); }},
      {Topic::MERGE_CHAIN_END, [](ScoreManager& self, const Event& event) { self.OnMergeChainEnd(event); }},
  };
  return handlers;
}

void ScoreManager::OnBlockDestroy(const MessageBus::Event& event) {
  const stavo::Ref<IBlock>& block = EventOrigin<stavo::Ref<IBlock>>(event);
  if (block->type() == BlockType::EIGHT) return;
  coins_ = sys::SaturatedInt32(static_cast<std::int64_t>(coins_) +
                               Configuration::DefaultConfiguration().gameplayCoinReward);
}

void ScoreManager::OnBlocksMerge(const MessageBus::Event& event) {
  // Both values are read and the group is checked before anything changes, so a malformed event
  // leaves the counts as they were.
  const Blocks& blocks = EventValue<Blocks>(event, "blocks");
  const auto chainID = EventValue<std::uint32_t>(event, "chainID");
  if (blocks.empty()) throw sys::ArgumentException("A merge group needs its blocks.");
  merges_ = sys::SaturatedInt32(static_cast<std::int64_t>(merges_) + 1);
  std::vector<MergeGroup>& chain = chainCounts_[chainID];
  chain.push_back({blocks.front()->type(), static_cast<std::int32_t>(blocks.size())});
  Shell::ServiceProvider::GetAudio()->PlayEffect(MergeSoundFor(chain.size()));
}

void ScoreManager::OnMergeChainEnd(const MessageBus::Event& event) {
  // The record leaves the map before scoring, so a second end for the same chain adds nothing.
  const std::optional<std::vector<MergeGroup>> groups = TakeEndedChain(chainCounts_, event);
  if (groups) SetRawScore(sys::SaturatedInt32(rawScore_ + ScoreChain(*groups)));
}

void ScoreManager::OnEightExplode(const MessageBus::Event& event) {
  // Copied: a SCORE_UPDATE listener may end the event's blocks.
  const Blocks exploded = EventValue<Blocks>(event, "explodedBlocks");
  for (const stavo::Ref<IBlock>& block : exploded) {
    // Adds the kind's enum value, not its configured score, and goes through SetRawScore per
    // block: three blocks make three separate score changes.
    SetRawScore(sys::SaturatedInt32(static_cast<std::int64_t>(rawScore_) + static_cast<std::int32_t>(block->type())));
  }
}

std::int64_t ScoreManager::ScoreChain(const std::vector<MergeGroup>& groups) const {
  std::int64_t sum = 0;
  for (const MergeGroup& group : groups) sum += static_cast<std::int64_t>(group.size) * GetBlockScore(group.kind);
  const auto length = static_cast<std::int64_t>(groups.size());
  const Configuration& configuration = Configuration::DefaultConfiguration();
  // The bonus grows with each group after the first: a sum of 10, a multiplier of 2 and 3 groups
  // give 10 + 2 × 10 × 2 = 50, while a single group gets just its sum.
  if (configuration.enableBasicChainMultiplier) {
    Log().Debug(length);
    return SaturatedSum(sum, SaturatedProduct(SaturatedProduct(configuration.chainMultiplier, sum), length - 1));
  }
  // A chain climbs the kinds one step per group, so its length stays far below where n! overflows.
  std::int64_t factorial = 1;
  // Three groups give a factor of 6, so a sum of 10 scores 60.
  for (std::int64_t step = 2; step <= length; ++step) factorial *= step;
  return factorial * sum;
}

void ScoreManager::AddExperience(std::int32_t amount) {
  const std::shared_ptr<LevelManager> levels = Shell::PlovixServiceProvider::GetService<LevelManager>();
  if (!levels) {
    // The flag limits the warning to once per score keeper; scoring itself goes on.
    if (!std::exchange(warnedNoLevelManager_, true))
      Log().Warn("No level manager is bound: the score earns no experience.");
    return;
  }
  levels->AddExperience(amount);
}

}  // namespace Plovix::Game
