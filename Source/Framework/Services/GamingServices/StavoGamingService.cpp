/*
 * Creates the working object, and in Awake gives it a task scheduler before checking it.
 */
#include "Source/Framework/Services/GamingServices/StavoGamingService.h"

#include "Source/Framework/Core/Scheduling/TaskSchedulerService.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"

namespace TovelGames::Framework::Services::GamingServices {

// Shared ownership from the start is required: the working object calls weak_from_this() for its
// pending tasks.
StavoGamingService::StavoGamingService() : _internal(std::make_shared<StavoGamingServiceInternal>()) {}

void StavoGamingService::Awake() {
  _internal->SetTaskSchedulerService(
      Core::ServiceUtils::LoadDependency<Core::ITaskSchedulerService, Core::TaskSchedulerService>());
  _internal->Validate();
}

}  // namespace TovelGames::Framework::Services::GamingServices
