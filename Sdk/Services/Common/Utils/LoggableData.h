#pragma once
// What the service client logs of a request and an answer: never the authorization or a secret.

#include <memory>
#include <string>

#include "Base/LogRedaction.h"
#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Net/IWebResponse.h"
#include "Sdk/Core/Net/WebRequestBase.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

inline constexpr const char* RedactedText = sys::LogRedaction::RedactedText.data();

// {"Url", "Method", "Headers" (with "Authorization" and every other secret-named header redacted), "Body"}; none for none. The body is shown
// only for a JSON content type, parsed and redacted; otherwise it is "[Redacted]".
sys::Object SanitizedLoggableData(const std::shared_ptr<Core::Net::WebRequestBase>& request);
// {"Status", "Headers" (secret-named ones such as "Set-Cookie" redacted), "Body" (the answer's size and
// fingerprint, never its text)}; none for none.
sys::Object SanitizedLoggableData(const std::shared_ptr<const Core::Net::IWebResponse>& response);
// Replaces, in place, the value of every member with a secret's name (sys::LogRedaction::IsSecretName)
// in the map and in every map nested in it, inside lists too; answers the map.
Core::Util::LooseMapPtr RedactSecrets(Core::Util::LooseMapPtr map);
// The exchange as a log line shows it: method, path, status, sizes and the answer's fingerprint.
std::string ExchangeSummary(const std::shared_ptr<Core::Net::WebRequestBase>& request,
                            const std::shared_ptr<const Core::Net::IWebResponse>& response);

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
