/*
 * Drives the scripted steps from bus events, with step_ as the index into Steps and subscribed_ as
 * the sign that the tutorial is running. Init takes the bus and the board, creates the finger,
 * subscribes, fills the tray and presents step 0. Each placed or turned piece then moves step_ on,
 * and PresentStep sets up the piece, the finger, the highlights and the open cells together. Going
 * past the last step leads to CompleteTutorial, which opens the board again and ends the
 * subscriptions.
 */
#include "Game/Core/Tutorial/MultiPieceTutorial.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Core/Tutorial/TutorialCells.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/Tutorial/TutorialHighlights.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;

constexpr float WaitingPieceAlpha = 0.5f;
constexpr Topic MultiPieceTutorialTopics[] = {Topic::PIECE_PLACE, Topic::PIECE_ROTATE, Topic::MERGE_CHAIN_END};

}  // namespace

// Defined here, where MultiPieceTray is a complete type; the header only declares it.
MultiPieceTutorial::~MultiPieceTutorial() = default;

bool MultiPieceTutorial::isInitialTutorialFinished() { return TutorialFlags::isInitialTutorialFinished(); }

void MultiPieceTutorial::Init(std::shared_ptr<MessageBus> bus, Board& board) {
  // Returning here leaves subscribed_ false, which keeps ProceedToNextStep, OnEvent and
  // Unsubscribe away from the unset bus and board.
  if (isInitialTutorialFinished()) return;
  bus_ = std::move(bus);
  board_ = &board;
  TutorialHighlights::InitializeMask(settings_.maskComponent);
  finger_ = Finger::Create(settings_.gameMenu);
  for (const Topic topic : MultiPieceTutorialTopics) bus_->Subscribe(topic, *this);
  subscribed_ = true;
  CreateTutorialPieces();
}

void MultiPieceTutorial::CreateTutorialPieces() {
  std::vector<BlockTypePool> pools;
  std::vector<PieceType> types;
  for (const tutorialPieces& piece : settings_.tutPieces) {
    // Entry i of both lists must describe the same piece, so they grow together.
    pools.emplace_back(piece.blockTypes);
    types.push_back(piece.pieceTypes);
  }
  MultiPieceTray& tray = *settings_.multiPieceTray;
  const std::vector<stavo::Ref<IPiece>>& slots = tray.OverrideSpawnPieces(pools, types, true);
  for (const stavo::Ref<IPiece>& piece : slots) {
    if (!piece) continue;
    // All pieces start locked and half transparent; PresentStep wakes the one whose turn it is.
    piece->SetRotationEnabled(false);
    piece->SetDragEnabled(false);
    piece->SetAlpha(WaitingPieceAlpha);
  }
  if (!slots.empty() && slots.front()) slots.front()->SetDragEnabled(true);
  PresentStep(step_);
}

stavo::Ref<IPiece> MultiPieceTutorial::PieceOfStep(std::int32_t index) const {
  const std::vector<stavo::Ref<IPiece>>& slots = settings_.multiPieceTray->piecesArray();
  if (slots.empty()) return {};
  // Step i uses slot i, and steps beyond the tray stay with the last slot: with three slots, step
  // 4 gives min(4, 2) = 2.
  const auto slot = std::min(static_cast<std::size_t>(index), slots.size() - 1);
  return slots[slot];
}

void MultiPieceTutorial::OpenStepCells(std::int32_t index) const {
  const TutSteps& current = settings_.Steps[static_cast<std::size_t>(index)];
  const GridSystem::Grid& grid = board_->grid();
  std::vector<stavo::Ref<GridSystem::GridBlock>> targets;
  // A turn keeps the list empty, so every empty cell is disabled and the piece can't be dropped
  // instead of turned.
  if (!current.isRotating) targets = TutorialCells::At(grid, current.GridPosition);
  TutorialCells::EnableOnly(grid, targets);
}

void MultiPieceTutorial::PresentStep(std::int32_t index) {
  // With no steps at all nothing is presented, and the first call of ProceedToNextStep completes
  // the tutorial.
  if (index < 0 || index >= static_cast<std::int32_t>(settings_.Steps.size())) return;
  const TutSteps& current = settings_.Steps[static_cast<std::size_t>(index)];
  const stavo::Ref<IPiece> piece = PieceOfStep(index);
  if (!piece) return;
  piece->SetAlpha(1);
  // Must come before PointAt, which reads this setting to choose between the tap and the drag.
  piece->SetRotationEnabled(current.isRotating);
  if (!current.isRotating) piece->SetDragEnabled(true);
  finger_->HideWhileDragging(*piece);
  // A place at (2, 3, 0) less the offset (0, 3, 0) makes the finger's drag end at (2, 0, 0).
  finger_->PointAt(*piece, current.PositionPlace - Finger::DragTargetOffset);

  std::vector<HighlightArea> rects;
  if (!current.isRotating) {
    for (const auto& cell : TutorialCells::At(board_->grid(), current.GridPosition)) {
      rects.push_back({cell->GetTransform().Position(), TutorialHighlights::BoardCellSize});
    }
  }
  // The piece is highlighted in both kinds of step, the target cells only for a placement.
  rects.push_back({piece->transform().Position(), TutorialHighlights::PieceSize});
  TutorialHighlights::SetHighlights(settings_.maskComponent, {}, rects);
  OpenStepCells(index);
}

void MultiPieceTutorial::ProceedToNextStep() {
  // Scene controls may call this before the tutorial runs or after it ended.
  if (!subscribed_) return;
  // With three steps, step_ runs through 0, 1 and 2; the third call makes it 3 and completes the
  // tutorial.
  ++step_;
  if (step_ >= static_cast<std::int32_t>(settings_.Steps.size())) {
    CompleteTutorial();
    return;
  }
  PresentStep(step_);
}

void MultiPieceTutorial::OnEvent(const MessageBus::Event& event) {
  // The stored flag is checked too, as the tutorial that shares it may have set it.
  if (!subscribed_ || isInitialTutorialFinished()) return;
  switch (event.topic) {
    case Topic::PIECE_PLACE:
    case Topic::PIECE_ROTATE:
      ProceedToNextStep();
      break;
    case Topic::MERGE_CHAIN_END:
      // The merges of the last move have freed cells; the step still opens only its own.
      if (step_ < static_cast<std::int32_t>(settings_.Steps.size())) OpenStepCells(step_);
      break;
    default:
      break;
  }
}

void MultiPieceTutorial::CompleteTutorial() {
  if (Shell::IUIMask* mask = settings_.maskComponent.Get()) mask->Clear();
  TutorialCells::EnableAll(board_->grid());
  // The mask is cleared and the cells are enabled before this, so subscribers find a usable board.
  // The finished flag is stored only afterwards: a subscriber that asks for it while Publish is
  // calling it still reads false.
  bus_->Publish(MessageBus::Event(Topic::TUTORIAL_END, sys::Object(stavo::Ref<MultiPieceTutorial>(*this))));
  TutorialFlags::SetInitialTutorialFinished();
  Unsubscribe();
  if (finger_) {
    finger_->Hide();
    stavo::Engine::Current().Destroy(finger_->GetSceneObject());
  }
}

void MultiPieceTutorial::Unsubscribe() {
  if (!subscribed_) return;
  for (const Topic topic : MultiPieceTutorialTopics) bus_->Unsubscribe(topic, *this);
  // Makes a later OnDestroy harmless, so the topics are unsubscribed once.
  subscribed_ = false;
}

void MultiPieceTutorial::OnDestroy() { Unsubscribe(); }

}  // namespace Plovix::Game
