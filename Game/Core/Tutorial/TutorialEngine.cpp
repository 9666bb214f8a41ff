/*
 * Runs the scripted first game from bus events: a spawned piece narrows the board to its target
 * cells, moves the mask's cut-outs and aims the finger, a rotation can release a locked drag, and
 * a placement reports progress or ends the tutorial. The constructor sets all this up and hands
 * the scripted generator to the tray; OnEvent then routes events to the handlers until the stored
 * flag is set. The handlers tell the steps apart by the generator's index, which moves when a
 * piece is generated and not when it is placed.
 */
#include "Game/Core/Tutorial/TutorialEngine.h"

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/FixedGridPosition.h"
#include "Game/Core/Score/BusEventValues.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Tutorial/FixedGridPositions.h"
#include "Game/Core/Tutorial/TutorialAnalytics.h"
#include "Game/Core/Tutorial/TutorialCells.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/Tutorial/TutorialHighlights.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;

// Compared with an index that is already one past the generated step, so 3 means the piece made
// from steps_[2].
constexpr std::int32_t RotationStepIndex = 3;

}  // namespace

TutorialEngine::TutorialEngine(Settings settings) : settings_(std::move(settings)) {
  if (!isExplosionTutorialFinished()) {
    // Tracked apart from the step subscriptions: this one hangs on the other flag and stays until
    // the destructor, even after CompleteTutorial.
    settings_.bus->Subscribe(Topic::PIECE_PLACE, *this);
    placeSubscribed_ = true;
  }
  // Leaves generator_ and finger_ empty and the tray's generator untouched, which is why the
  // handlers test both before use.
  if (isInitialTutorialFinished()) return;
  TutorialHighlights::InitializeMask(settings_.mask);
  finger_ = Finger::Create(settings_.gameMenu);
  SubscribeToSteps();
  generator_ = TutorialPieceGenerator::Load();
  // Init comes before the tray gets the generator, because Generate throws while the block
  // generator or the bus is missing.
  generator_->Init(settings_.blockGenerator, settings_.bus);
  settings_.board.pieceTray().SetPieceGenerator(generator_);
}

TutorialEngine::~TutorialEngine() {
  // The bus was handed *this, so the subscriptions must end before the object does. After a
  // completed tutorial the step part does nothing, thanks to its flag.
  UnsubscribeFromSteps();
  if (placeSubscribed_) settings_.bus->Unsubscribe(Topic::PIECE_PLACE, *this);
}

bool TutorialEngine::isInitialTutorialFinished() { return TutorialFlags::isInitialTutorialFinished(); }

bool TutorialEngine::isExplosionTutorialFinished() { return TutorialFlags::isExplosionTutorialFinished(); }

void TutorialEngine::SubscribeToSteps() {
  settings_.bus->Subscribe(Topic::PIECE_SPAWN, *this);
  settings_.bus->Subscribe(Topic::PIECE_ROTATE, *this);
  stepsSubscribed_ = true;
}

void TutorialEngine::UnsubscribeFromSteps() {
  if (!stepsSubscribed_) return;
  settings_.bus->Unsubscribe(Topic::PIECE_SPAWN, *this);
  settings_.bus->Unsubscribe(Topic::PIECE_ROTATE, *this);
  stepsSubscribed_ = false;
}

void TutorialEngine::OnEvent(const MessageBus::Event& event) {
  // Placements can still arrive after the tutorial has ended, and this check drops them.
  if (isInitialTutorialFinished()) return;
  switch (event.topic) {
    case Topic::PIECE_SPAWN:
      OnPieceSpawn(EventValue<stavo::Ref<IPiece>>(event, PieceTray::PieceKey));
      break;
    case Topic::PIECE_ROTATE:
      OnPieceRotate(EventOrigin<stavo::Ref<IPiece>>(event));
      break;
    case Topic::PIECE_PLACE:
      OnPiecePlace();
      break;
    default:
      break;
  }
}

stavo::Vector3 TutorialEngine::DragTarget() const { return averageEnabledGridBlockPosition_ - Finger::DragTargetOffset; }

void TutorialEngine::OnPieceSpawn(const stavo::Ref<IPiece>& piece) {
  if (!piece) return;
  const GridSystem::Grid& grid = settings_.board.grid();
  // Lifts the restriction left by the previous piece; the new one follows at the end with
  // EnableOnly.
  TutorialCells::EnableAll(grid);
  std::vector<IntVector2> positions;
  for (const stavo::Ref<IBlock>& block : piece->blocks()) {
    // A block without the component adds no target cells.
    if (const auto restriction = block->transform().GetSceneObject().GetComponent<FixedGridPosition>()) {
      for (const IntVector2& position : PositionsOf(*restriction)) positions.push_back(position);
    }
  }
  const std::vector<stavo::Ref<GridSystem::GridBlock>> targets = TutorialCells::At(grid, positions);
  std::vector<HighlightArea> rects;
  stavo::Vector3 sum;
  for (const auto& cell : targets) {
    const stavo::Vector3 position = cell->GetTransform().Position();
    rects.push_back({position, TutorialHighlights::BoardCellSize});
    // Cells at x 1 and 2 sum to 3 and average 1.5, so the finger aims between them.
    sum = sum + position;
  }
  // A piece without targets keeps the last average instead of dividing by zero.
  if (!targets.empty()) averageEnabledGridBlockPosition_ = sum * (1.0f / static_cast<float>(targets.size()));
  // Added even when the piece has no targets, so the list handed to SetHighlights is never empty.
  rects.push_back({settings_.board.pieceTray().GetTransform().Position(), TutorialHighlights::PieceSize});
  TutorialHighlights::SetHighlights(settings_.mask, {}, rects);
  TutorialCells::EnableOnly(grid, targets);
  if (!finger_) return;
  finger_->HideWhileDragging(*piece);
  finger_->PointAt(*piece, DragTarget());
}

void TutorialEngine::OnPieceRotate(const stavo::Ref<IPiece>& piece) {
  // Drag is locked only until the first rotation of a step with disableDrag. Later rotations stop
  // here, so the finger's animation and the event are not repeated.
  if (!piece || piece->isDragEnabled()) return;
  piece->SetDragEnabled(true);
  if (finger_) finger_->PlayDrag(DragTarget());
  if (generator_ && generator_->index() == RotationStepIndex) SendTutorialEvent("3");
}

void TutorialEngine::OnPiecePlace() {
  if (!generator_) return;
  // No steps remain as soon as the last piece is generated, so this placement is the last piece's
  // own. That counts on the event being handled before the next Generate: otherwise the index
  // would be one ahead and the tutorial would end a piece early.
  if (!generator_->hasRemainingSteps()) {
    CompleteTutorial();
    TutorialHighlights::HideMask(settings_.mask);
    return;
  }
  if (generator_->index() == 1) SendTutorialEvent("1");
  if (generator_->index() == 2) SendTutorialEvent("2");
}

void TutorialEngine::CompleteTutorial() {
  TutorialCells::EnableAll(settings_.board.grid());
  // The event carries a reference to this engine, not a copy, so a receiver must not use it after
  // the engine is gone.
  settings_.bus->Publish(MessageBus::Event(Topic::TUTORIAL_END, sys::Object(std::cref(*this))));
  // From here on OnEvent returns at once for every topic.
  TutorialFlags::SetInitialTutorialFinished();
  UnsubscribeFromSteps();
  if (finger_) {
    finger_->Hide();
    stavo::Engine::Current().Destroy(finger_->GetSceneObject());
  }
  SendTutorialEvent("4");
}

}  // namespace Plovix::Game
