#include "Source/Framework/Core/Paths/PathProvider.h"

#include "Source/Framework/Core/Paths/StavoPathProvider.h"

namespace TovelGames::Framework::Core {
namespace {

const IPathProvider& Provider() {
  static const StavoPathProvider provider;
  return provider;
}

}  // namespace

std::string PathProvider::persistentDataPath() { return Provider().GetPersistentDataPath(); }

std::string PathProvider::dataPath() { return Provider().GetDataPath(); }

}  // namespace TovelGames::Framework::Core
