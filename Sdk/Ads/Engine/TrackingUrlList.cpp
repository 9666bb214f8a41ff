/*
 * Sends the tracking URLs strictly in turn from a coroutine that PingUrls hands to the host. Each
 * request is sent, checked once per frame until done and logged before the next one is made; a
 * failed one does not stop the rest.
 */
#include "Sdk/Ads/Engine/TrackingUrlList.h"

#include <memory>
#include <string_view>

#include "Base/LogRedaction.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Routines/Routine.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

// Scheme, host (with its port) and path: the user information, query and fragment are left out.
std::string ShownUrl(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(sys::LogRedaction::PathOf(url));
  const std::string_view afterScheme = url.substr(schemeEnd + 3);
  std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  // Searching for the last '@' drops the user information whole even if it contains an '@' itself.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  return std::string(url.substr(0, schemeEnd + 3)).append(authority).append(sys::LogRedaction::PathOf(url));
}

std::optional<std::vector<std::string>> ShownUrls(const std::optional<std::vector<std::string>>& urls) {
  if (!urls) return std::nullopt;
  std::vector<std::string> shown;
  shown.reserve(urls->size());
  for (const std::string& url : *urls) shown.push_back(ShownUrl(url));
  return shown;
}

// The list is taken by value because the coroutine suspends between frames, when a reference to
// the caller's list could dangle.
stavo::Routine RequestUrls(std::optional<std::vector<std::string>> trackingUrls) {
  // Traced before the null check, so a call without a list leaves a trace too; an empty list
  // leaves nothing else.
  AdLogger::Trace(TrackingUrlList::LOG_TAG, "RequestUrls", ShownUrls(trackingUrls));
  if (!trackingUrls) {
    AdLogger::Warning("TrackingUrlList Tracking URLs is null");
    co_return;
  }
  for (const std::string& url : *trackingUrls) {
    const std::unique_ptr<stavo::WebRequest> request = stavo::WebRequest::Get(url);
    request->SetTimeout(TrackingUrlList::TIMEOUT);
    request->SendWebRequest();
    while (!request->isDone()) co_yield stavo::NextFrame{};
    if (request->result() == stavo::WebRequestResult::Success) {
      AdLogger::Info("TrackingUrlList Pinged tracking url: " + ShownUrl(url));
    } else {
      AdLogger::Warning("TrackingUrlList Tracking URL request failed: " + request->error().value_or(""));
    }
  }
}

}  // namespace

void TrackingUrlList::PingUrls(stavo::Component* host) const {
  if (host == nullptr) return;
  host->StartRoutine(RequestUrls(TrackingUrls));
}

}  // namespace Qalvi::QADE
