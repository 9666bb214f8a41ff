/*
 * Gives both platforms "0", which DottedVersion::Parse refuses for having one number.
 */
#include "Game/Shell/NetConfig/NetConfigManager.h"

namespace Plovix::Shell {

NetConfigManager::ForceUpdateVersions NetConfigManager::forceUpdateVersion() const {
  return {{"Android", "0"}, {"iOS", "0"}};
}

}  // namespace Plovix::Shell
