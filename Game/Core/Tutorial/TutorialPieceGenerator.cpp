/*
 * Reads the scripted steps from a JSON asset and builds one piece from each of them, in order.
 * Load and Parse meet in FromAsset, which checks the whole asset before it makes a generator, so
 * bad data shows up at loading and not in the middle of a game. Init has to follow before the
 * first Generate. The cursor index_ counts the steps handed out and never moves back.
 */
#include "Game/Core/Tutorial/TutorialPieceGenerator.h"

#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Board/FixedGridPosition.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Core/Tutorial/FixedGridPositions.h"
#include "Game/Core/Utils/AssetJson.h"

namespace Plovix::Game {
namespace {

BlockType KindOf(const nlohmann::json& value) {
  const int number = value.get<int>();
  // Checked before the cast, because static_cast would accept a number that names no block type: 0
  // and 9 both throw here.
  if (number < static_cast<int>(BlockType::ONE) || number > static_cast<int>(BlockType::EIGHT)) {
    throw sys::FormatException("A block type is 1 to 8, not " + std::to_string(number) + ".");
  }
  return static_cast<BlockType>(number);
}

TutorialStep::Description DescriptionOf(const nlohmann::json& entry) {
  TutorialStep::Description description{KindOf(entry.at("type")),
                                        entry.at("targetPositionsX").get<std::vector<std::int32_t>>(),
                                        entry.at("targetPositionsY").get<std::vector<std::int32_t>>()};
  // Columns and rows are paired by place: X [1, 2] with Y [3, 3] means the cells (1, 3) and (2,
  // 3). Two empty lists pass and leave the block without targets.
  if (description.targetPositionsX.size() != description.targetPositionsY.size()) {
    throw sys::FormatException("A block's target columns and rows differ in number.");
  }
  return description;
}

TutorialStep StepOf(const nlohmann::json& entry) {
  TutorialStep step;
  for (const auto& block : entry.at("data")) step.data.push_back(DescriptionOf(block));
  if (step.data.empty()) throw sys::FormatException("A tutorial step needs at least one block.");
  // Both switches are optional, unlike the keys read with at(), which throws when one is missing.
  step.enableRotation = entry.value("enableRotation", false);
  step.disableDrag = entry.value("disableDrag", false);
  return step;
}

}  // namespace

std::vector<IntVector2> TutorialStep::Description::targetPositions() const {
  return PairPositions(targetPositionsX, targetPositionsY);
}

TutorialPieceGenerator::TutorialPieceGenerator(stavo::Prefab pieceTemplate, std::vector<TutorialStep> steps)
    : pieceTemplate_(std::move(pieceTemplate)), steps_(std::move(steps)) {}

std::unique_ptr<TutorialPieceGenerator> TutorialPieceGenerator::Load() { return FromAsset(AssetJson::Load(AssetName)); }

std::unique_ptr<TutorialPieceGenerator> TutorialPieceGenerator::Parse(std::string_view json) {
  return FromAsset(AssetJson::Parse(json, AssetName));
}

std::unique_ptr<TutorialPieceGenerator> TutorialPieceGenerator::FromAsset(const nlohmann::json& asset) {
  // Loaded outside Read, so a failure in the templates is not reported under this asset's name.
  const PieceTemplates templates = PieceTemplates::Load();
  // Read puts the asset's name on whatever format or JSON error the helpers below throw, so they
  // need not know it.
  return AssetJson::Read(AssetName, [&] {
    const std::string templateName = asset.at("pieceTemplate").get<std::string>();
    if (templateName != PieceTemplates::PieceName && templateName != PieceTemplates::MultiTrayPieceName) {
      throw sys::FormatException("No piece template is named \"" + templateName + "\".");
    }
    // An empty list of steps is accepted; Generate then returns none from the first call.
    std::vector<TutorialStep> steps;
    for (const auto& entry : asset.at("steps")) steps.push_back(StepOf(entry));
    return std::make_unique<TutorialPieceGenerator>(
        templateName == PieceTemplates::PieceName ? templates.piece : templates.multiTrayPiece, std::move(steps));
  });
}

void TutorialPieceGenerator::Init(std::shared_ptr<IBlockGenerator> blockGenerator,
                                  std::shared_ptr<MessageBus> messageBus) {
  blockGenerator_ = std::move(blockGenerator);
  messageBus_ = std::move(messageBus);
}

stavo::Ref<IPiece> TutorialPieceGenerator::Generate() {
  if (!hasRemainingSteps()) return {};
  const TutorialStep& step = steps_[static_cast<std::size_t>(index_)];
  // Moves on before the piece is built, so the index already counts this step when the piece's
  // events arrive. With four steps, the fourth call uses steps_[3] and leaves the index at 4.
  ++index_;
  stavo::Ref<IPiece> piece = MakePiece(step);
  // Set when the last piece is generated, which is before the player has placed it.
  if (!hasRemainingSteps()) completed_ = true;
  return piece;
}

stavo::Ref<IPiece> TutorialPieceGenerator::Generate(const BlockTypePool& /*typePool*/, PieceType /*pieceType*/,
                                                    bool /*ignoreWeights*/) {
  // Thrown even while steps remain, so a draw from a pool can never slip a piece into the script.
  throw sys::NotSupportedException("The tutorial generator hands out its scripted pieces only.");
}

stavo::Ref<IPiece> TutorialPieceGenerator::MakePiece(const TutorialStep& step) const {
  if (!blockGenerator_ || !messageBus_) {
    throw sys::InvalidOperationException("The tutorial generator is used before Init");
  }
  stavo::Ref<stavo::SceneObject> clone =
      pieceTemplate_.Instantiate(stavo::Engine::Current().GetWorld(), stavo::Vector3::Zero(), stavo::Vector3::Zero());
  stavo::Ref<Piece> piece = clone->GetComponent<Piece>();
  piece->Init(*messageBus_);
  for (const TutorialStep::Description& description : step.data) {
    stavo::Ref<IBlock> block = blockGenerator_->Generate(description.type);
    // The targets travel on the block's own scene object, where TutorialEngine::OnPieceSpawn looks
    // them up again to choose the cells to enable.
    stavo::Ref<FixedGridPosition> restriction =
        block->transform().GetSceneObject().AddComponent<FixedGridPosition>();
    SetPositions(*restriction, description.targetPositions());
    piece->AddBlock(block);
  }
  piece->SetRotationEnabled(step.enableRotation);
  // A piece that starts locked is released by TutorialEngine::OnPieceRotate at its first rotation.
  piece->SetDragEnabled(!step.disableDrag);
  return piece;
}

}  // namespace Plovix::Game
