/*
 * Passes on the engine's current network reachability, asked afresh on each call and never kept
 * here.
 */
#include "Source/Framework/Services/Store/ApplicationHelper.h"

#include "Engine/Core/Application.h"

namespace TovelGames::Framework::Services::Store {

stavo::NetworkReachability ApplicationHelper::InternetReachability() const {
  return stavo::Application::internetReachability();
}

}  // namespace TovelGames::Framework::Services::Store
