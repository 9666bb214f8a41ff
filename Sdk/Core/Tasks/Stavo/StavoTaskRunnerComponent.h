#pragma once
// The component of the hidden persistent object "Stavo Task Runner", which hosts the task utilities'
// engine routines. Main thread only.

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Sdk/Core/Tasks/Stavo/IStavoTaskRunner.h"

namespace Qalvi::Core::Tasks {

class StavoTaskRunnerComponent final : public stavo::Component, public IStavoTaskRunner {
 public:
  static constexpr std::string_view kObjectName = "Stavo Task Runner";

  // The runner of the running engine, made when there is none yet (or its object is gone).
  static StavoTaskRunnerComponent& GetOrCreateInstance();
  // Destroys the runner object at once, which stops every routine it hosts.
  static void Cleanup();

  // Stepped once per frame on the main thread until it ends or the object is destroyed.
  stavo::RoutineHandle RunCoroutine(stavo::Routine coroutine) override { return StartRoutine(std::move(coroutine)); }

 private:
  static stavo::Ref<StavoTaskRunnerComponent> instance;
};

// The runner as the task utilities reach it.
class StavoTaskRunnerProvider {
 public:
  static StavoTaskRunnerComponent& GetOrCreateInstance() { return StavoTaskRunnerComponent::GetOrCreateInstance(); }
  static void Cleanup() { StavoTaskRunnerComponent::Cleanup(); }
};

}  // namespace Qalvi::Core::Tasks
