#pragma once
// The transport the unified REST adapter takes: an HTTP adapter under a name of its own.

#include "Source/Framework/Core/Network/Http/IHttpAdapter.h"

namespace TovelGames::Framework::Core::Network {

class IURWebRequestHttpAdapter : public virtual IHttpAdapter {};

}  // namespace TovelGames::Framework::Core::Network
