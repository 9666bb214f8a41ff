#pragma once
// What a failed moderation call's log line shows of the exchange: its method, path and error kind and
// the answer's size and fingerprint; never the answer's body, which names the player and the players
// reported. The error carries no HTTP status or request size: the adapter's own line of the exchange
// shows them.

#include <memory>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"

namespace TovelGames::Framework::Services::Brisquel {

// Every moderation call is a POST: "POST /user/get-state, Network, response 75 bytes #<fingerprint>"
// ("response none" without an answer).
std::string FailedCallText(std::string_view path, const std::shared_ptr<Core::Network::RestErrorResponse>& error);

}  // namespace TovelGames::Framework::Services::Brisquel
