/*
 * Builds pieces of one or two blocks by weighted random draws. Load reads the weights and piece
 * template from an asset, and Init must follow before anything is generated: it takes in stored
 * weights, fills the two maps the draws use and subscribes to level-ups. Each draw filters the
 * kinds by the highest unlocked one or by a given pool, picks by weight and has the block
 * generator make the block. Replacement weights are checked as a whole before they are adopted,
 * because a draw from an unusable total throws.
 */
#include "Game/Core/Generation/PieceGenerator.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Base/Exception.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Core/Utils/AssetJson.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Utils/Json.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Game {
namespace {

using TovelGames::Framework::Core::Logging::Logger;

constexpr const char* SinglePieceKey = "singlePiece";
constexpr const char* DoublePieceKey = "doublePiece";
// The stored map's key of each kind ONE … SEVEN, in kind order.
constexpr std::array<const char*, 7> KindKeys = {"One", "Two", "Three", "Four", "Five", "Six", "M"};

Logger& PieceGeneratorLog() { return Logger::Factory::Create<PieceGenerator>(); }

// Summed in 64 bits, so that several large 32-bit weights cannot overflow before the total is
// compared with a limit.
std::int64_t TotalWeight(const sys::OrderedMap<std::int32_t, std::int32_t>& weights) {
  std::int64_t total = 0;
  for (const auto& entry : weights) total += entry.second;
  return total;
}

int KindNumber(BlockType type) { return static_cast<int>(type); }

BlockType KindOf(const nlohmann::json& value) {
  const int number = value.get<int>();
  if (number < KindNumber(BlockType::ONE) || number > KindNumber(BlockType::EIGHT)) {
    throw sys::FormatException("A block type is 1 to 8, not " + std::to_string(number) + ".");
  }
  return static_cast<BlockType>(number);
}

}  // namespace

std::int32_t PieceGenerator::GetWeightedRandom(const sys::OrderedMap<std::int32_t, std::int32_t>& weights) {
  const std::int64_t total = TotalWeight(weights);
  if (total > 0 && total <= std::numeric_limits<int>::max()) {
    // Walks the entries, taking each weight off r until r falls inside one. With weights 70 and
    // 30, r from 0 to 69 gives the first key, while 70 becomes 0 and gives the second. An entry of
    // weight 0 is passed over.
    std::int64_t r = stavo::Random::Range(0, static_cast<int>(total));
    for (const auto& [key, weight] : weights) {
      if (r < weight) return key;
      r -= weight;
    }
  }
  // An empty map or one with only zero weights ends here, since there is nothing to draw.
  throw sys::Exception("Weighted random screwed up.");
}

PieceGenerator::PieceGenerator(stavo::Prefab pieceTemplate, std::int32_t singleWeight, std::int32_t doubleWeight,
                               BlockType maxUnlockedBlockType, std::vector<Data> data)
    : pieceTemplate_(std::move(pieceTemplate)),
      singleWeight_(singleWeight),
      doubleWeight_(doubleWeight),
      maxUnlockedBlockType_(maxUnlockedBlockType),
      data_(std::move(data)) {}

PieceGenerator::~PieceGenerator() {
  // The bus is null until Init has run; afterwards it holds this object as a subscriber and must
  // let go of it first.
  if (messageBus_) messageBus_->Unsubscribe(MessageBus::Topic::BLOCK_LEVELUP, *this);
}

std::unique_ptr<PieceGenerator> PieceGenerator::Load(std::string_view assetName) {
  const nlohmann::json asset = AssetJson::Load(assetName);
  const PieceTemplates templates = PieceTemplates::Load();
  return AssetJson::Read(assetName, [&] {
    const std::string templateName = asset.at("pieceTemplate").get<std::string>();
    if (templateName != PieceTemplates::PieceName && templateName != PieceTemplates::MultiTrayPieceName) {
      throw sys::FormatException("No piece template is named \"" + templateName + "\".");
    }
    std::vector<Data> data;
    for (const auto& entry : asset.at("data")) data.push_back({KindOf(entry.at("blockType")), entry.at("weight").get<std::int32_t>()});
    // UpdateWithDictionary fills positions 0 to 6 of a list as long as this one, so a shorter list
    // would be written past its end.
    if (data.size() < KindKeys.size()) throw sys::FormatException("A generator needs a weight for each of the seven kinds.");
    return std::make_unique<PieceGenerator>(
        templateName == PieceTemplates::PieceName ? templates.piece : templates.multiTrayPiece,
        asset.at("singleWeight").get<std::int32_t>(), asset.at("doubleWeight").get<std::int32_t>(),
        KindOf(asset.value("maxUnlockedBlockType", nlohmann::json(KindNumber(BlockType::TWO)))), std::move(data));
  });
}

// Copies the settings, including the weights and highest kind as they stand now. The block
// generator, bus and draw maps are not carried over, so the clone needs its own Init.
std::shared_ptr<PieceGenerator> PieceGenerator::Clone() const {
  return std::make_shared<PieceGenerator>(pieceTemplate_, singleWeight_, doubleWeight_, maxUnlockedBlockType_, data_);
}

void PieceGenerator::Init(std::shared_ptr<IBlockGenerator> blockGenerator, std::shared_ptr<MessageBus> messageBus) {
  blockGenerator_ = std::move(blockGenerator);
  // Comes before the maps are filled, because stored weights replace data_ and the single and
  // double weights that are copied into them below. Weights adopted after Init reach the draws
  // only with the next Init.
  LoadFromFile();
  pieceDescriptionsWithIDs_.Clear();
  for (const Data& entry : data_) {
    // Equal entries share the index of the first one, so they collide.
    const auto first = std::find(data_.begin(), data_.end(), entry) - data_.begin();
    pieceDescriptionsWithIDs_.Add(static_cast<std::int32_t>(first), entry);
  }
  // The keys are block counts: Generate uses the drawn key directly as the number of blocks.
  singleDoubleWeights_.Clear();
  singleDoubleWeights_.Add(1, singleWeight_);
  singleDoubleWeights_.Add(2, doubleWeight_);
  // Has to happen before messageBus_ is replaced; a repeated Init would otherwise leave a
  // subscription on the previous bus.
  if (messageBus_) messageBus_->Unsubscribe(MessageBus::Topic::BLOCK_LEVELUP, *this);
  messageBus_ = std::move(messageBus);
  messageBus_->Subscribe(MessageBus::Topic::BLOCK_LEVELUP, *this);
}

void PieceGenerator::LoadFromFile() {
  const std::optional<std::string> stored =
      Shell::ServiceProvider::GetDB()->GetString(PARSE_WEIGHTS_DICTIONARY_KEY, std::nullopt);
  if (!stored) return;
  WeightMap map;
  try {
    map = Shell::Json::Deserialize<WeightMap>(*stored);
  } catch (const std::exception& error) {
    PieceGeneratorLog().Warn("The stored piece weights are unreadable and stay unused: {0}", std::string(error.what()));
    // Unreadable text is not fatal: the game goes on with the weights it already has.
    return;
  }
  // Not persisted, since the map has just come from the store.
  UpdateWithDictionary(map, false);
}

// Answers the first reason to refuse the map, or none when it is usable. Keys it does not know are
// ignored.
std::optional<std::string> PieceGenerator::Invalid(const WeightMap& map) const {
  const auto weightOf = [&](const char* key) -> std::optional<std::int32_t> {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
  };
  std::int64_t pair = 0;
  for (const char* key : {SinglePieceKey, DoublePieceKey}) {
    const std::optional<std::int32_t> weight = weightOf(key);
    if (!weight) return std::string("the key \"") + key + "\" is missing";
    if (*weight < 0) return std::string("the weight of \"") + key + "\" is negative";
    pair += *weight;
  }
  std::int64_t kinds = 0;
  std::int64_t startingKinds = 0;
  for (std::size_t i = 0; i < KindKeys.size(); ++i) {
    const std::optional<std::int32_t> weight = weightOf(KindKeys[i]);
    if (!weight) return std::string("the key \"") + KindKeys[i] + "\" is missing";
    if (*weight < 0) return std::string("the weight of \"") + KindKeys[i] + "\" is negative";
    kinds += *weight;
    // Index 0 is kind 1, so with TWO as the highest kind only "One" and "Two" count here. If both
    // are 0 and "Three" is 50, the overall total is fine, yet the first draw of a game would have
    // no weight to work with.
    if (static_cast<int>(i) + 1 <= KindNumber(maxUnlockedBlockType_)) startingKinds += *weight;
  }
  // The same upper limit as in GetWeightedRandom, which throws for a larger total.
  constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
  if (pair <= 0 || pair > Most) return "the single and double weights do not add up to a usable total";
  if (kinds <= 0 || kinds > Most) return "the kind weights do not add up to a usable total";
  if (startingKinds <= 0) return "the kinds a game starts with all weigh nothing";
  return std::nullopt;
}

bool PieceGenerator::UpdateWithDictionary(const WeightMap& map, bool shouldPersist) {
  // The check precedes every assignment, so a refused map changes nothing, and the at() calls
  // below cannot miss a key.
  if (const std::optional<std::string> reason = Invalid(map)) {
    PieceGeneratorLog().Warn("Piece weights refused, the previous ones stay: {0}.", *reason);
    return false;
  }
  singleWeight_ = map.at(SinglePieceKey);
  doubleWeight_ = map.at(DoublePieceKey);
  // Keeps the length of the list. Positions after the seventh become kind 0 with weight 0, which a
  // draw never picks.
  std::vector<Data> data(data_.size(), Data{static_cast<BlockType>(0), 0});
  for (std::size_t i = 0; i < KindKeys.size(); ++i) {
    data[i] = {static_cast<BlockType>(static_cast<int>(i) + 1), map.at(KindKeys[i])};
  }
  data_ = std::move(data);
  if (shouldPersist) Persist(map);
  return true;
}

void PieceGenerator::Persist(const WeightMap& map) {
  Shell::ServiceProvider::GetDB()->SetString(PARSE_WEIGHTS_DICTIONARY_KEY, Shell::Json::Serialize(map), true);
}

void PieceGenerator::OnEvent(const MessageBus::Event& event) {
  // Events without data, without "new_block" or with an empty or differently typed value are
  // ignored.
  if (event.topic != MessageBus::Topic::BLOCK_LEVELUP || !event.data) return;
  const auto found = event.data->find("new_block");
  if (found == event.data->end()) return;
  if (const auto* newBlock = found->second.As<stavo::Ref<IBlock>>(); newBlock && *newBlock) OnBlockLevelUp(**newBlock);
}

void PieceGenerator::OnBlockLevelUp(const IBlock& newBlock) {
  const BlockType type = newBlock.type();
  // The limit only rises: a new THREE after a FOUR changes nothing. EIGHT never raises it, so
  // creating one does not make eights part of random pieces.
  if (KindNumber(type) > KindNumber(maxUnlockedBlockType_) && type != BlockType::EIGHT) maxUnlockedBlockType_ = type;
}

template <class Accept>
sys::OrderedMap<std::int32_t, std::int32_t> PieceGenerator::Candidates(Accept accept) const {
  // Keyed by position in pieceDescriptionsWithIDs_, so a drawn key leads back to its kind. The map
  // is a fresh copy, which DrawBlocks can take entries out of.
  sys::OrderedMap<std::int32_t, std::int32_t> candidates;
  for (const auto& [index, entry] : pieceDescriptionsWithIDs_) {
    if (accept(entry.blockType)) candidates.Add(index, entry.weight);
  }
  return candidates;
}

stavo::Ref<IPiece> PieceGenerator::NewPiece() const {
  stavo::Ref<stavo::SceneObject> clone =
      pieceTemplate_.Instantiate(stavo::Engine::Current().GetWorld(), stavo::Vector3::Zero(), stavo::Vector3::Zero());
  stavo::Ref<Piece> piece = clone->GetComponent<Piece>();
  // Dereferences the bus, so Init must have run.
  piece->Init(*messageBus_);
  return piece;
}

void PieceGenerator::AddBlock(IPiece& piece, BlockType type) const { piece.AddBlock(blockGenerator_->Generate(type)); }

void PieceGenerator::DrawBlocks(IPiece& piece, sys::OrderedMap<std::int32_t, std::int32_t>& candidates,
                                std::size_t count) const {
  for (std::size_t i = 0; i < count && !candidates.Empty(); ++i) {
    // A later block is never of a kind that weighs nothing: the piece stays smaller instead.
    if (i > 0 && TotalWeight(candidates) <= 0) break;
    const std::int32_t index = GetWeightedRandom(candidates);
    AddBlock(piece, pieceDescriptionsWithIDs_.Find(index)->blockType);
    // A drawn entry is not available for the next block. With One at 50 and Two at 30, drawing One
    // leaves only Two for the second block.
    candidates.Remove(index);
  }
}

stavo::Ref<IPiece> PieceGenerator::Generate() {
  const std::int32_t count = GetWeightedRandom(singleDoubleWeights_);
  stavo::Ref<IPiece> piece = NewPiece();
  auto candidates = Candidates([this](BlockType type) { return KindNumber(type) <= KindNumber(maxUnlockedBlockType_); });
  DrawBlocks(*piece, candidates, static_cast<std::size_t>(count));
  return piece;
}

stavo::Ref<IPiece> PieceGenerator::Generate(const BlockTypePool& typePool, PieceType pieceType, bool ignoreWeights) {
  const std::size_t needed = pieceType == PieceType::SINGLE ? 1 : 2;
  // Tested before NewPiece, so a refused request leaves no empty piece in the scene.
  if (typePool && typePool->size() < needed) {
    PieceGeneratorLog().Warn("Not enough types in pool: {0}", static_cast<std::int32_t>(typePool->size()));
    return nullptr;
  }
  stavo::Ref<IPiece> piece = NewPiece();
  // Without a pool there is no order to follow, so ignoreWeights then has no effect and the
  // weighted draw below runs.
  if (ignoreWeights && typePool) {
    // The pool's order exactly, equal kinds included.
    for (std::size_t i = 0; i < needed; ++i) AddBlock(*piece, (*typePool)[i]);
    return piece;
  }
  auto candidates = Candidates([&](BlockType type) {
    // A pool replaces the unlocked limit, so it can bring in kinds the player has not reached yet.
    if (typePool) return std::find(typePool->begin(), typePool->end(), type) != typePool->end();
    return KindNumber(type) <= KindNumber(maxUnlockedBlockType_);
  });
  DrawBlocks(*piece, candidates, needed);
  return piece;
}

}  // namespace Plovix::Game
