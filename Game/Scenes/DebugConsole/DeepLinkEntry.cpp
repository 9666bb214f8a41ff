#include "Game/Scenes/DebugConsole/DeepLinkEntry.h"

#include <string>

#include "Engine/Core/DeepLinks.h"

namespace Plovix::Scenes {

DebugEntry DeepLinkEntry() {
  // The field empties once the link is raised, ready for the next.
  return {"Deep Links", "Open Link", DebugText{[] { return std::string(); }, [](const std::string& url) {
                                                 if (!url.empty()) stavo::DeepLinks::Inject(url);
                                               }}};
}

}  // namespace Plovix::Scenes
