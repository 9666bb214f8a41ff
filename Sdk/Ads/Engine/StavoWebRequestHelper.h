#pragma once
// How an engine web request ended, for the engine's callers that hold one. Stateless; main thread.

#include "Engine/Network/WebRequest.h"

namespace Qalvi::QADE::StavoWebRequestHelper {

// False for no request.
bool IsConnectionError(const stavo::WebRequest* request);
// An HTTP error status; false for no request.
bool IsProtocolError(const stavo::WebRequest* request);

}  // namespace Qalvi::QADE::StavoWebRequestHelper
