/*
 * Uploads events as independent POST requests and turns each outcome into a success or failure
 * callback. SendEvent serializes the event and picks its endpoint, Request builds the web request,
 * and RunRequest waits for it frame by frame before Complete judges the answer. Attribution events
 * take the same path. The connection settings are shared by all hosts and are put in place by a
 * load hook before any scene loads.
 */
#include "Source/Framework/Services/Analytics/SDK/Adapters/Http2ClientAdapter.h"

#include <memory>
#include <utility>

#include "Engine/Host/LoadHooks.h"
#include "Engine/Network/HttpClientSettings.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Routines/Waits.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {
namespace {

using Compliance::SunsetActivation;

Core::Logging::Logger& http2Logger() { return Core::Logging::Logger::Factory::Create<Http2ClientAdapter>(); }

// A protocol error still counts as finished, so Complete looks at its status and body instead of
// logging it as a broken transfer.
bool Finished(stavo::WebRequestResult result) {
  return result == stavo::WebRequestResult::Success || result == stavo::WebRequestResult::ProtocolError;
}

// The client's name for how a request that did not finish ended.
std::string StateName(const stavo::WebRequest& request) {
  // These are exact text matches against the request's error; other wording, or no error text,
  // falls through to "Error". The result is used only in log lines.
  const std::string error = request.error().value_or("");
  if (error == "Request timeout") return "TimedOut";
  if (error == "Request aborted") return "Aborted";
  return "Error";
}

// Calls at most one callback, and an empty one is skipped.
void Complete(const stavo::WebRequest& request, const IHttpAdapter::Callback& onSuccess,
              const IHttpAdapter::Callback& onFailure, std::int64_t uid) {
  if (Finished(request.result())) {
    const std::int64_t status = request.responseCode();
    const std::string body = request.downloadHandler()->text();
    // Both conditions must hold: a 200 whose body is "ok" plus a line break fails, and so does a
    // 204 with an empty body.
    if (((status >= 200 && status <= 299) || status == 304) && body == "ok") {
      if (onSuccess) onSuccess(uid);
      return;
    }
    // The body is cut to 300 characters so that a long error page does not flood the log.
    http2Logger().Warn(
        "There was an error while sending event, event will be buffered in local storage. Code: {0}, Details: {1}",
        status, body.substr(0, Http2ClientAdapter::MaxLoggedBodyLength));
  } else if (request.error()) {
    http2Logger().Warn("There was an error while sending event. State: {0}, Message: {1}", StateName(request),
                  *request.error());
  } else {
    http2Logger().Warn("There was an error while sending event. State: {0}, No additional information.", StateName(request));
  }
  if (onFailure) onFailure(uid);
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first yield.
stavo::Routine RunRequest(std::unique_ptr<stavo::WebRequest> request, IHttpAdapter::Callback onSuccess,
                          IHttpAdapter::Callback onFailure, std::int64_t uid) {
  request->SendWebRequest();
  while (!request->isDone()) co_yield stavo::NextFrame{};
  Complete(*request, onSuccess, onFailure, uid);
}

}  // namespace

// Before any scene, as the client's settings must be in place before the first request.
STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSceneLoad, "Http2ClientAdapter.EnsureHttpClientInitialized",
                &Http2ClientAdapter::EnsureHttpClientInitialized);

void Http2ClientAdapter::SendEvent(const TAConfig& config, const Event& anEvent, Callback onSuccess, Callback onFailure,
                                   std::int64_t uid) {
  const std::string json = EventJson::Serialize(anEvent);
  Request(uid, config.GetEventEndPoint(anEvent), std::vector<std::uint8_t>(json.begin(), json.end()),
          std::move(onSuccess), std::move(onFailure));
}

void Http2ClientAdapter::SendAttribution(const TAConfig& config, const Event& attributionEvent, Callback onSuccess,
                                         Callback onFailure, std::int64_t uid) {
  SendEvent(config, attributionEvent, std::move(onSuccess), std::move(onFailure), uid);
}

// Changes the setting for all hosts, not just for this adapter's requests.
void Http2ClientAdapter::SetHttp2PingTimeout(int timeout) {
  stavo::HttpClientSettings::AllHosts().Http2ConnectionTimeoutSeconds = timeout;
}

void Http2ClientAdapter::EnsureHttpClientInitialized() {
  http2Logger().Debug(stavo::HttpClientSettings::UserAgentText());
  http2Logger().Debug("HTTP client set up for all hosts: HTTP/2 on, HTTP/1 connections reused.");
  stavo::HttpClientSettings& settings = stavo::HttpClientSettings::AllHosts();
  settings.Http2Enabled = true;
  settings.ReuseHttp1Connections = true;
}

void Http2ClientAdapter::Request(std::int64_t uid, std::string url, std::vector<std::uint8_t> postData,
                                 Callback onSuccess, Callback onFailure) {
  // Checked before a request is created, so nothing is sent in this phase. The failure callback
  // then runs before SendEvent returns, and callers must be ready for that.
  if (SunsetActivation::IsPhase2()) {
    if (onFailure) onFailure(uid);
    return;
  }
  // PostRaw buffers the answer and sends no content type; nothing is cached and nothing retried.
  auto request = stavo::WebRequest::PostRaw(std::move(url), std::move(postData));
  // The loop in RunRequest has no limit of its own, so this time-out is what ends a stalled
  // request and brings its callback.
  request->SetTimeout(RequestTimeoutSeconds);
  Core::SceneAttachment::AttachCoroutine(
      RunRequest(std::move(request), std::move(onSuccess), std::move(onFailure), uid));
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
