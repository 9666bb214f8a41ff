#pragma once
// The one logger of FileSystem, shared by the files that implement it.

#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::File {

inline const Logging::Logger& FileSystemLog() {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<FileSystem>();
  return logger;
}

}  // namespace TovelGames::Framework::Core::File
