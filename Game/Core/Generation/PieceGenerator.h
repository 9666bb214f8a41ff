#pragma once
// The piece generator of a game mode: how many blocks a random piece has (the single and double
// weights) and of which kinds (one weight per kind, up to the highest kind the player has reached).
// The mode's generator is loaded once from its asset; each game works on a Clone that Init starts.
//
// Asset ("PieceGenerators/<mode>"): {"pieceTemplate": "Piece" | "MultiTrayPiece", "singleWeight": 55,
//   "doubleWeight": 45, "maxUnlockedBlockType": 2, "data": [{"blockType": 1, "weight": 34}, …]}
// The piece templates come from the "PieceTemplates" asset.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/OrderedMap.h"
#include "Engine/Scene/Prefab.h"
#include "Game/Core/Generation/IBlockGenerator.h"
#include "Game/Core/Generation/IPieceGenerator.h"
#include "Game/Core/MessageBus/MessageBus.h"

namespace Plovix::Game {

class PieceGenerator final : public IPieceGenerator, public MessageBus::Subscriber {
 public:
  static constexpr std::string_view PARSE_WEIGHTS_DICTIONARY_KEY = "parse_weights_dictionary_v2";

  struct Data {
    BlockType blockType;
    std::int32_t weight;
    bool operator==(const Data&) const = default;
  };
  // "singlePiece", "doublePiece", "One" … "Six" and "M" (the weight of kind SEVEN).
  using WeightMap = std::map<std::string, std::int32_t>;

  PieceGenerator(stavo::Prefab pieceTemplate, std::int32_t singleWeight, std::int32_t doubleWeight,
                 BlockType maxUnlockedBlockType, std::vector<Data> data);
  ~PieceGenerator() override;
  PieceGenerator(const PieceGenerator&) = delete;
  PieceGenerator& operator=(const PieceGenerator&) = delete;

  // The asset of the running engine; throws sys::ArgumentException when it (or the piece templates)
  // is missing and sys::FormatException when it is malformed or holds fewer than seven kinds.
  static std::unique_ptr<PieceGenerator> Load(std::string_view assetName);
  // The asset values only: the copy a game starts with Init.
  std::shared_ptr<PieceGenerator> Clone() const;

  // Takes the stored weights (when valid), builds the lookup tables and follows BLOCK_LEVELUP.
  // Two entries equal in kind and weight throw sys::ArgumentException. Needs the persistence service.
  void Init(std::shared_ptr<IBlockGenerator> blockGenerator, std::shared_ptr<MessageBus> messageBus);
  // The weights stored under "parse_weights_dictionary_v2", when there are valid ones.
  void LoadFromFile();
  // Replaces the weights (the lookup tables follow at the next Init of a clone) and, with
  // `shouldPersist`, stores the map. A map missing one of the nine keys, with a negative weight, or
  // whose single/double pair, kinds, or kinds a game starts with add up to nothing (or beyond 32 bits)
  // is refused with a warning, changing nothing; returns whether the map was taken.
  bool UpdateWithDictionary(const WeightMap& map, bool shouldPersist);
  void Persist(const WeightMap& map);

  void OnEvent(const MessageBus::Event& event) override;
  // A new kind above the highest unlocked one (EIGHT excepted) becomes the highest unlocked one.
  void OnBlockLevelUp(const IBlock& newBlock);

  stavo::Ref<IPiece> Generate() override;
  stavo::Ref<IPiece> Generate(const BlockTypePool& typePool, PieceType pieceType, bool ignoreWeights) override;

  // A key drawn by weight with the engine's shared random, walking the map in its order. Throws
  // sys::Exception "Weighted random screwed up." when the weights add up to nothing.
  static std::int32_t GetWeightedRandom(const sys::OrderedMap<std::int32_t, std::int32_t>& weights);

  std::int32_t singleWeight() const { return singleWeight_; }
  std::int32_t doubleWeight() const { return doubleWeight_; }
  const std::vector<Data>& data() const { return data_; }
  BlockType maxUnlockedBlockType() const { return maxUnlockedBlockType_; }
  // The game controller restores it from a resumed game.
  void SetMaxUnlockedBlockType(BlockType type) { maxUnlockedBlockType_ = type; }

 private:
  // Data entry index → weight, for the entries that pass `accept`.
  template <class Accept>
  sys::OrderedMap<std::int32_t, std::int32_t> Candidates(Accept accept) const;
  // A fresh piece from the template with the game's bus.
  stavo::Ref<IPiece> NewPiece() const;
  void AddBlock(IPiece& piece, BlockType type) const;
  // Up to `count` blocks of distinct entries by weight, taking each drawn entry out of `candidates`.
  void DrawBlocks(IPiece& piece, sys::OrderedMap<std::int32_t, std::int32_t>& candidates, std::size_t count) const;
  std::optional<std::string> Invalid(const WeightMap& map) const;

  stavo::Prefab pieceTemplate_;
  std::int32_t singleWeight_;
  std::int32_t doubleWeight_;
  BlockType maxUnlockedBlockType_;
  std::vector<Data> data_;

  sys::OrderedMap<std::int32_t, Data> pieceDescriptionsWithIDs_;
  sys::OrderedMap<std::int32_t, std::int32_t> singleDoubleWeights_;
  std::shared_ptr<IBlockGenerator> blockGenerator_;
  std::shared_ptr<MessageBus> messageBus_;
};

}  // namespace Plovix::Game
