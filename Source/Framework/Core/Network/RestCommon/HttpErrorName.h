#pragma once

#include <string>

#include "Source/Framework/Core/Network/Http/HttpError.h"

namespace TovelGames::Framework::Core::Network {

// The kind's name as the REST layers' texts write it ("InvalidStatusCode"); the number for others.
std::string ToString(HttpError error);

}  // namespace TovelGames::Framework::Core::Network
