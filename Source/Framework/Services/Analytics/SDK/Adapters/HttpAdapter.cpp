/*
 * Uploads events through the engine's older request class, with the scene adapter hosting one
 * Upload routine per event. SendEvent serializes the event and attaches the routine, which polls
 * once per frame and then calls one callback with the caller's uid. The status line is parsed by
 * hand, for the failure log. The uploads depend on the scene object: if it is already gone,
 * SendEvent reports failure at once.
 */
#include "Source/Framework/Services/Analytics/SDK/Adapters/HttpAdapter.h"

#include <memory>
#include <string_view>
#include <utility>

#include "Engine/Network/LegacyWebRequest.h"
#include "Engine/Routines/Waits.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {
namespace {

using Compliance::SunsetActivation;

Core::Logging::Logger& httpLogger() { return Core::Logging::Logger::Factory::Create<HttpAdapter>(); }

// Everything is held by value in the routine's frame, so the upload does not depend on the
// HttpAdapter that started it.
stavo::Routine Upload(std::int64_t uid, std::string url, std::vector<std::uint8_t> postData, int timeoutSeconds,
                      IHttpAdapter::Callback onSuccess, IHttpAdapter::Callback onFailure) {
  if (SunsetActivation::IsPhase2()) {
    // The yield comes before the failure callback, so the routine gives up a frame before it
    // answers.
    co_yield stavo::NextFrame{};
    if (onFailure) onFailure(uid);
    co_return;
  }
  // Released with the routine, which aborts an upload whose host object went away.
  auto request = std::make_unique<stavo::LegacyWebRequest>(std::move(url), std::move(postData), stavo::WebHeaders(),
                                                           timeoutSeconds);
  while (!request->isDone()) co_yield stavo::NextFrame{};
  // The error is tested first, so the text is read only from a request that ended without one.
  if (!request->error() && request->text() == "ok") {
    if (onSuccess) onSuccess(uid);
    co_return;
  }
  httpLogger().Warn("There was an error sending event, event will be buffered in local storage. Details: {0} Code: {1}",
                request->error().value_or(""), HttpAdapter::GetStatusCode(request->responseHeaders()));
  if (onFailure) onFailure(uid);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips one or more digits at `at`; false when there is none.
bool SkipDigits(std::string_view text, std::size_t& at) {
  // Leaves `at` on the first character that is not a digit, or at the end of the text, so callers
  // must check the bound before reading there.
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

// The three digits after "HTTP/<major>.<minor> " at the start of the line, else 0.
int StatusOfLine(std::string_view line) {
  // For "HTTP/1.1 404 Not Found" the digits and dot move `at` from 5 to 8, the space is there, and
  // "404" starts at 9, giving 4*100 + 0*10 + 4 = 404. "HTTP/2 200" gives 0, as it has no dot and
  // minor version.
  constexpr std::string_view kPrefix = "HTTP/";
  if (!line.starts_with(kPrefix)) return 0;
  std::size_t at = kPrefix.size();
  if (!SkipDigits(line, at) || at >= line.size() || line[at++] != '.' || !SkipDigits(line, at)) return 0;
  // Room for the space and three digits is checked first, so the reads below stay inside the line.
  // What follows the third digit is not examined.
  if (at + 4 > line.size() || line[at] != ' ') return 0;
  const std::string_view code = line.substr(at + 1, 3);
  if (!IsDigit(code[0]) || !IsDigit(code[1]) || !IsDigit(code[2])) return 0;
  return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

}  // namespace

HttpAdapter::HttpAdapter(stavo::Ref<ISceneAdapter> sceneAdapter, int timeoutSeconds)
    : sceneAdapter_(std::move(sceneAdapter)), timeoutSeconds_(timeoutSeconds) {}

void HttpAdapter::SendEvent(const TAConfig& config, const Event& anEvent, Callback onSuccess, Callback onFailure,
                            std::int64_t uid) {
  // The component can be destroyed while this adapter lives, so the handle is resolved anew for
  // each event and the pointer is not kept.
  ISceneAdapter* host = sceneAdapter_.Get();
  if (!host) {
    // Every upload ends in one answer, so that the buffer does not wait for one forever.
    httpLogger().Warn("There was an error sending event, event will be buffered in local storage. Details: {0} Code: {1}",
                  std::string("the analytics scene adapter is gone"), 0);
    if (onFailure) onFailure(uid);
    return;
  }
  const std::string json = EventJson::Serialize(anEvent);
  host->AttachCoroutine(Upload(uid, config.GetEventEndPoint(anEvent),
                               std::vector<std::uint8_t>(json.begin(), json.end()), timeoutSeconds_,
                               std::move(onSuccess), std::move(onFailure)));
}

void HttpAdapter::SendAttribution(const TAConfig& config, const Event& attributionEvent, Callback onSuccess,
                                  Callback onFailure, std::int64_t uid) {
  SendEvent(config, attributionEvent, std::move(onSuccess), std::move(onFailure), uid);
}

// Zero stands for "no status known", which the failure log prints as it is.
int HttpAdapter::GetStatusCode(const stavo::WebHeaders& responseHeaders) {
  if (responseHeaders.Size() == 0) return 0;
  const std::string* statusLine = responseHeaders.Find("STATUS");
  return statusLine ? StatusOfLine(*statusLine) : 0;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
