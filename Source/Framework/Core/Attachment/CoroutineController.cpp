/*
 * Forwards to SceneAttachment's static functions and holds no state, so a routine started through
 * one controller can be stopped through another.
 */
#include "Source/Framework/Core/Attachment/CoroutineController.h"

#include <utility>

#include "Source/Framework/Core/Attachment/SceneAttachment.h"

namespace TovelGames::Framework::Core {

stavo::RoutineHandle CoroutineController::Start(stavo::Routine routine) {
  return SceneAttachment::AttachCoroutine(std::move(routine));
}

void CoroutineController::Stop(const stavo::RoutineHandle& routine) { SceneAttachment::KillCoroutine(routine); }

}  // namespace TovelGames::Framework::Core
