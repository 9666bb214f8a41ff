#pragma once
// The per-frame component on the hidden object "Stavo Thread Dispatcher". Each frame it runs the
// actions other threads queued since the last frame, then pumps the dispatcher's heart-beat once.
// It updates before the game's own components and the logger's dispatcher.

#include <memory>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Sdk/Core/Threading/Stavo/StavoDispatchQueue.h"
#include "Sdk/Core/Timers/ManualHeartBeat.h"

namespace Qalvi::Core::StavoUtil {

class StavoThreadDispatcherScript final : public stavo::Component {
 public:
  static constexpr int kUpdatePriority = -990;

  StavoThreadDispatcherScript();
  ~StavoThreadDispatcherScript() override;

  // Records the calling thread as the main thread (or forgets it).
  void SetIsStavoThread(bool isStavoThread) { queue_->SetIsStavoThread(isStavoThread); }
  // Pumped once per frame, after the queued actions.
  void SetHeartBeat(std::shared_ptr<Threading::ManualHeartBeat> heartBeat) { heartBeat_ = std::move(heartBeat); }

  // Reachable from any thread, unlike the component.
  const std::shared_ptr<StavoDispatchQueue>& Queue() const { return queue_; }

 protected:
  void Update() override;
  void OnDestroy() override { queue_->MarkDestroyed(); }

 private:
  std::shared_ptr<StavoDispatchQueue> queue_ = std::make_shared<StavoDispatchQueue>();
  std::shared_ptr<Threading::ManualHeartBeat> heartBeat_;
};

}  // namespace Qalvi::Core::StavoUtil
