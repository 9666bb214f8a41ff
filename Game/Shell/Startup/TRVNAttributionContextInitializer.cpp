/*
 * Opens the attribution context and stores two values in it: a time limit of 86400 and the event
 * map.
 */
#include "Game/Shell/Startup/TRVNAttributionContextInitializer.h"

#include <cstdint>

#include "Source/Framework/Core/Context/ContextBuilder.h"
#include "Source/Framework/Services/Analytics/Attribution/AttributionManager.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionServiceConsts.h"

namespace Plovix::Shell {

void TRVNAttributionContextInitializer::Initialize() {
  namespace Attribution = TovelGames::Framework::Services::Analytics::Attribution;
  using Keys = Attribution::TRVNAttributionServiceConsts::Context;
  // BeginContext comes first because PutData passes only a key and a value. The map is the one
  // AttributionManager holds when Initialize runs.
  TovelGames::Framework::Core::ContextBuilder::Create()
      .BeginContext(Keys::Name)
      .PutData(Keys::KeySKANAttributionWindowTimeLimit, std::int32_t{86400})
      .PutData(Keys::KeySKANCustomEventMap, Attribution::AttributionManager::Instance().GetAttributionEventMap());
}

}  // namespace Plovix::Shell
