#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcherScript.h"

namespace Qalvi::Core::StavoUtil {

StavoThreadDispatcherScript::StavoThreadDispatcherScript() { SetUpdatePriority(kUpdatePriority); }

// Released without callbacks (the engine ending): the queue must stop as well.
StavoThreadDispatcherScript::~StavoThreadDispatcherScript() { queue_->MarkDestroyed(); }

void StavoThreadDispatcherScript::Update() {
  queue_->Drain();
  if (heartBeat_ && !queue_->IsDestroyed()) heartBeat_->Pump();
}

}  // namespace Qalvi::Core::StavoUtil
