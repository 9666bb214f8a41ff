#pragma once

#include "Source/Framework/Core/Attachment/ICoroutineController.h"

namespace TovelGames::Framework::Core {

// Runs the routines on the persistent SceneAttachment host. Main thread.
class CoroutineController final : public ICoroutineController {
 public:
  stavo::RoutineHandle Start(stavo::Routine routine) override;
  void Stop(const stavo::RoutineHandle& routine) override;
};

}  // namespace TovelGames::Framework::Core
