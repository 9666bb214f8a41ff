#pragma once
// File times as the class library's dates.

#include <string>

#include "Base/DateTime.h"

namespace TovelGames::Framework::Core::File {

// The last write of the file (UTC). Throws std::system_error.
sys::DateTime LastWriteTimeUtc(const std::string& path);

}  // namespace TovelGames::Framework::Core::File
