#pragma once
// Keeps the running game's score, merge count and board coins from the bus: each merge group is
// recorded under its chain and the chain is scored when it ends, an explosion scores every block it
// clears, and every removed block other than an EIGHT earns coins. Every score change (except the one
// restored from a saved game) is also experience for the player's level, and is announced with
// SCORE_UPDATE. A provider of the scene registry, bound as IScoreManager. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Score/BusSubscription.h"
#include "Game/Core/Score/IScoreManager.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Game {

// Made with std::make_shared: its SCORE_UPDATE names it as origin (std::shared_ptr<IScoreManager>).
class ScoreManager final : public IScoreManager,
                           public Shell::Provider,
                           public MessageBus::Subscriber,
                           public std::enable_shared_from_this<ScoreManager> {
 public:
  ScoreManager() = default;
  ScoreManager(const ScoreManager&) = delete;
  ScoreManager& operator=(const ScoreManager&) = delete;

  void Awake() override {}
  // Takes the bus from the registry and subscribes to BLOCK_DESTROY, BLOCKS_MERGE, EIGHT_EXPLODE and
  // MERGE_CHAIN_END. Throws sys::InvalidOperationException when no bus is bound.
  void Start() override;
  void Destroy() override {}

  std::int32_t merges() const override { return merges_; }
  std::int32_t rawScore() const override { return rawScore_; }
  std::int32_t coins() const override { return coins_; }
  float scoreMultiplier() const override { return scoreMultiplier_; }
  void SetScoreMultiplier(float scoreMultiplier) override { scoreMultiplier_ = scoreMultiplier; }
  std::int32_t finalScore() const override;

  // Stores the score, adds the increase to the player's experience unless it is the restored score of
  // a saved game, then publishes SCORE_UPDATE.
  void SetRawScore(std::int32_t rawScore);
  void Init(float scoreMultiplier) { scoreMultiplier_ = scoreMultiplier; }

  bool SaveState(Data::GameData& gameData) override;
  // Publishes SCORE_UPDATE with the restored score, which earns no experience. A game data without its
  // score record restores zeros.
  bool LoadState(const Data::GameData& gameData) override;

  // Events of another shape than their publishers give raise sys::InvalidCastException or
  // sys::KeyNotFoundException.
  void OnEvent(const MessageBus::Event& event) override;

  // Kind of the group's first block × group size; the chain scoring does not use it.
  static std::int32_t CalculateScore(const std::vector<stavo::Ref<IBlock>>& group);
  // The key of the kind in Configuration::pieceScore: "One" ... "Six", "M" for SEVEN, "" otherwise.
  static std::string GetBlockTypeString(BlockType type);
  // The configured score of the kind; 0 when the configuration has none for it.
  static std::int32_t GetBlockScore(BlockType type);

 private:
  // What the chain scoring needs of a group, kept at merge time: the group's blocks are gone when
  // the chain ends.
  struct MergeGroup {
    BlockType kind;
    std::int32_t size;
  };

  static std::span<const TopicHandler<ScoreManager>> Handlers();
  void OnBlockDestroy(const MessageBus::Event& event);
  void OnBlocksMerge(const MessageBus::Event& event);
  void OnMergeChainEnd(const MessageBus::Event& event);
  void OnEightExplode(const MessageBus::Event& event);
  std::int64_t ScoreChain(const std::vector<MergeGroup>& groups) const;
  void AddExperience(std::int32_t amount);

  std::int32_t merges_ = 0;
  std::int32_t rawScore_ = 0;
  std::int32_t coins_ = 0;
  float scoreMultiplier_ = 1;
  bool isLoad_ = false;
  bool warnedNoLevelManager_ = false;
  BusSubscription subscription_;
  std::map<std::uint32_t, std::vector<MergeGroup>> chainCounts_;
};

}  // namespace Plovix::Game
