#pragma once
// What a mismatch report carries: texts to values, in the order they were added.

#include <string>

#include "Base/Object.h"
#include "Base/OrderedMap.h"

namespace TovelGames::Framework::Services::Persistence {

using DataStorePayload = sys::OrderedMap<std::string, sys::Object>;

}  // namespace TovelGames::Framework::Services::Persistence
