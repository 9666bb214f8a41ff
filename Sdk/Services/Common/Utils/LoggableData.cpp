#include "Sdk/Services/Common/Utils/LoggableData.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/Net/WebTypes.h"
#include "Sdk/Services/Common/Utils/JsonText.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

namespace {

using Core::Net::StringMap;
using Core::Util::LooseList;
using Core::Util::LooseListPtr;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;

bool IsJsonContentType(const std::optional<std::string>& contentType) {
  return contentType && Core::Net::LowerAscii(*contentType).starts_with("application/json");
}

std::optional<std::string> FindHeader(const StringMap& headers, std::string_view name) {
  const std::string wanted = Core::Net::LowerAscii(name);
  for (const auto& [key, value] : headers) {
    if (Core::Net::LowerAscii(key) == wanted) return value;
  }
  return std::nullopt;
}

// Breadth first over every map in `root`, whether a member value or inside a list.
void RedactNested(const sys::Object& root) {
  std::deque<sys::Object> pending{root};
  while (!pending.empty()) {
    const sys::Object value = std::move(pending.front());
    pending.pop_front();
    if (const LooseMapPtr* map = value.As<LooseMapPtr>()) {
      if (!*map) continue;
      std::vector<std::string> secrets;
      for (const auto& [key, member] : **map) {
        if (sys::LogRedaction::IsSecretName(key)) {
          secrets.push_back(key);
        } else {
          pending.push_back(member);
        }
      }
      for (const std::string& key : secrets) *(*map)->Find(key) = sys::Object(std::string(RedactedText));
    } else if (const LooseListPtr* list = value.As<LooseListPtr>()) {
      if (*list) pending.insert(pending.end(), (*list)->begin(), (*list)->end());
    }
  }
}

// Only JSON is shown, and then without its secrets.
sys::Object LoggableBody(const std::optional<std::string>& contentType, const std::optional<std::string>& text) {
  if (!IsJsonContentType(contentType)) return sys::Object(std::string(RedactedText));
  if (!text) return sys::Object();
  std::optional<sys::Object> parsed = ParseJson(*text);
  if (!parsed) return sys::Object();
  RedactNested(*parsed);
  return *parsed;
}

// Secret-named headers of both directions are hidden: an answer's "Set-Cookie" opens the session too.
LooseMapPtr HeaderMap(const std::optional<StringMap>& headers) {
  auto map = std::make_shared<LooseMap>();
  if (!headers) return map;
  for (const auto& [name, value] : *headers) {
    map->Set(name, sys::Object(sys::LogRedaction::IsSecretName(name) ? std::string(RedactedText) : value));
  }
  return map;
}

}  // namespace

sys::Object SanitizedLoggableData(const std::shared_ptr<Core::Net::WebRequestBase>& request) {
  if (!request) return sys::Object();
  const StringMap& headers = request->Headers();
  auto data = std::make_shared<LooseMap>();
  data->Set("Url", sys::Object(request->Url()));
  data->Set("Method", sys::Object(std::string(Core::Net::WebMethodName(request->Method()))));
  data->Set("Headers", sys::Object(HeaderMap(headers)));
  data->Set("Body", LoggableBody(FindHeader(headers, "Content-Type"), request->Text()));
  return sys::Object(data);
}

sys::Object SanitizedLoggableData(const std::shared_ptr<const Core::Net::IWebResponse>& response) {
  if (!response) return sys::Object();
  auto data = std::make_shared<LooseMap>();
  data->Set("Status", sys::Object(static_cast<std::int64_t>(response->Status())));
  data->Set("Headers", sys::Object(HeaderMap(response->Headers())));
  // An answer carries the player's ids, experiments and tokens: only its size and fingerprint are shown.
  const std::optional<std::string>& text = response->Text();
  data->Set("Body", text ? sys::Object(sys::LogRedaction::SizeAndFingerprint(*text)) : sys::Object());
  return sys::Object(data);
}

std::string ExchangeSummary(const std::shared_ptr<Core::Net::WebRequestBase>& request,
                            const std::shared_ptr<const Core::Net::IWebResponse>& response) {
  const std::optional<std::string> sent = request ? request->Text() : std::nullopt;
  const std::string method = request ? Core::Net::WebMethodVerb(request->Method()) : std::string("-");
  const std::string url = request ? request->Url() : std::string();
  std::optional<long> status;
  std::optional<std::string_view> body;
  if (response) {
    status = response->Status();
    if (response->Text()) body = *response->Text();
  }
  return sys::LogRedaction::Summary({method, url, status, sent ? sent->size() : 0, body});
}

LooseMapPtr RedactSecrets(LooseMapPtr map) {
  RedactNested(sys::Object(map));
  return map;
}

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
