#pragma once
// What the service client logs of a request and an answer: never the authorization or a secret.

#include <memory>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Net/IWebResponse.h"
#include "Sdk/Core/Net/WebRequestBase.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

inline constexpr const char* RedactedText = "[Redacted]";

// {"Url", "Method", "Headers" (with "Authorization" redacted), "Body"}; none for none. The body is shown
// only for a JSON content type, parsed and redacted; otherwise it is "[Redacted]".
sys::Object SanitizedLoggableData(const std::shared_ptr<Core::Net::WebRequestBase>& request);
// {"Status", "Headers", "Body"}, the body chosen as for a request; none for none.
sys::Object SanitizedLoggableData(const std::shared_ptr<const Core::Net::IWebResponse>& response);
// Replaces, in place, the value of every member named "token", "secret" or "sso_token" in the map and
// in every map nested in it, inside lists too; answers the map.
Core::Util::LooseMapPtr RedactSecrets(Core::Util::LooseMapPtr map);

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
