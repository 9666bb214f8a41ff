#pragma once
// The piece generator of the single-piece tutorial: hands out the scripted pieces of its steps in
// order, each block restricted to its target cells, with the step's rotation and drag switches.
// Afterwards it hands out none.
//
// Asset "TutorialPieceGenerator": {"pieceTemplate": "Piece", "steps": [{"data": [{"type": 1,
//   "targetPositionsX": [1], "targetPositionsY": [2]}, …], "enableRotation": false, "disableDrag": false}, …]}

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "Engine/Scene/Prefab.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Generation/IBlockGenerator.h"
#include "Game/Core/Generation/IPieceGenerator.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Utils/IntVector2.h"

namespace Plovix::Game {

struct TutorialStep {
  // One block of the piece and the cells it may go to.
  struct Description {
    BlockType type = BlockType::ONE;
    std::vector<std::int32_t> targetPositionsX;
    std::vector<std::int32_t> targetPositionsY;

    std::vector<IntVector2> targetPositions() const;
  };

  std::vector<Description> data;
  bool enableRotation = false;
  bool disableDrag = false;
};

class TutorialPieceGenerator final : public IPieceGenerator {
 public:
  static constexpr std::string_view AssetName = "TutorialPieceGenerator";

  TutorialPieceGenerator(stavo::Prefab pieceTemplate, std::vector<TutorialStep> steps);

  // A fresh copy of the running engine's asset. Throws sys::ArgumentException when it is missing and
  // sys::FormatException when it is malformed: a step without blocks, a kind outside ONE to EIGHT, or
  // target lists of different lengths.
  static std::unique_ptr<TutorialPieceGenerator> Load();
  static std::unique_ptr<TutorialPieceGenerator> Parse(std::string_view json);

  // The parts of the game the pieces need; before the first Generate.
  void Init(std::shared_ptr<IBlockGenerator> blockGenerator, std::shared_ptr<MessageBus> messageBus);

  // The piece of the next step, none once every step was generated.
  stavo::Ref<IPiece> Generate() override;
  // Throws sys::NotSupportedException: the tutorial draws nothing from pools.
  stavo::Ref<IPiece> Generate(const BlockTypePool& typePool, PieceType pieceType, bool ignoreWeights) override;

  const std::vector<TutorialStep>& steps() const { return steps_; }
  // The number of steps generated so far.
  std::int32_t index() const { return index_; }
  std::int32_t currentIndex() const { return index_; }
  std::int32_t stepCount() const { return static_cast<std::int32_t>(steps_.size()); }
  bool hasRemainingSteps() const { return index_ < stepCount(); }
  // The last step was generated.
  bool completed() const { return completed_; }

 private:
  static std::unique_ptr<TutorialPieceGenerator> FromAsset(const nlohmann::json& asset);
  stavo::Ref<IPiece> MakePiece(const TutorialStep& step) const;

  stavo::Prefab pieceTemplate_;
  std::vector<TutorialStep> steps_;
  std::shared_ptr<IBlockGenerator> blockGenerator_;
  std::shared_ptr<MessageBus> messageBus_;
  std::int32_t index_ = 0;
  bool completed_ = false;
};

}  // namespace Plovix::Game
