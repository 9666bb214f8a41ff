#pragma once
// Opens the library's resources from the running engine's assets: the bytes stored under a path below
// the asset root, without extension. Main thread, while an engine runs.

#include <string>

#include "Sdk/Localization/Translation/StreamResult.h"

namespace Qalvi::Content::QLocalization {

class StavoQLocAssetLoader {
 public:
  // An in-memory stream over the asset's bytes; NotFound, "Could not find Stavo asset at: " + path, for
  // a missing asset and for a path that is absolute or climbs with "..", which manifest lines must not.
  static StreamResult FindResource(const std::string& path);
};

}  // namespace Qalvi::Content::QLocalization
