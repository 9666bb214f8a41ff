#pragma once
// The dispatcher of the engine's main thread. It creates the hidden persistent object "Stavo Thread
// Dispatcher", whose component runs, once per frame, every action other threads invoked since the last
// frame and then pumps the one heart-beat; actions invoked on the main thread run at once. Its timers
// are StavoTimers. Construct it on the main thread, outside a component's construction (the engine
// refuses otherwise).
//
// Registered with the process's type registry as "Qalvi.Core.StavoUtil.StavoThreadDispatcher".

#include <memory>
#include <string_view>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcherScript.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"
#include "Sdk/Core/Timers/ManualHeartBeat.h"

namespace Qalvi::Core::StavoUtil {

class StavoThreadDispatcher final : public Threading::ThreadDispatcherBase {
 public:
  static constexpr std::string_view kObjectName = "Stavo Thread Dispatcher";
  static constexpr std::string_view kTypeName = "Qalvi.Core.StavoUtil.StavoThreadDispatcher";

  StavoThreadDispatcher();
  // Destroys the engine object as Dispose does, so that no forgotten dispatcher keeps one pumping.
  ~StavoThreadDispatcher() override;

  using ThreadDispatcherBase::Dispose;
  void Invoke(Action action) override;
  std::shared_ptr<Threading::ITimer> StartTimer(sys::TimeSpan delay, Action action) override;
  // The same heart-beat on every call.
  std::shared_ptr<Threading::IHeartBeat> GenerateHeartBeat() override;

  const stavo::Ref<StavoThreadDispatcherScript>& Script() const { return script_; }
  const stavo::Ref<stavo::SceneObject>& ScriptObject() const { return object_; }

 protected:
  // With `disposing`, stops the component's routines and destroys the object at once; off the main
  // thread that happens in the next frame. Queued actions never run.
  void Dispose(bool disposing) override;

 private:
  static void DestroyObject(const stavo::Ref<stavo::SceneObject>& object,
                            const stavo::Ref<StavoThreadDispatcherScript>& script, bool immediately);

  const std::shared_ptr<Threading::ManualHeartBeat> heartBeat_ = std::make_shared<Threading::ManualHeartBeat>();
  stavo::Ref<stavo::SceneObject> object_;
  stavo::Ref<StavoThreadDispatcherScript> script_;
  std::shared_ptr<StavoDispatchQueue> queue_;
};

}  // namespace Qalvi::Core::StavoUtil
