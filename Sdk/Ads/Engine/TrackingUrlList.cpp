#include "Sdk/Ads/Engine/TrackingUrlList.h"

#include <memory>

#include "Engine/Network/WebRequest.h"
#include "Engine/Routines/Routine.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

// At most `length` bytes, cut back to the start of a UTF-8 character, marked when cut.
std::string Shortened(const std::string& body, std::size_t length) {
  if (body.size() <= length) return body;
  std::size_t end = length;
  while (end > 0 && (static_cast<unsigned char>(body[end]) & 0xC0U) == 0x80U) --end;
  return body.substr(0, end) + "... (" + std::to_string(body.size()) + " bytes)";
}

stavo::Routine RequestUrls(std::optional<std::vector<std::string>> trackingUrls) {
  AdLogger::Trace(TrackingUrlList::LOG_TAG, "RequestUrls", trackingUrls);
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
      AdLogger::Info("TrackingUrlList Pinged tracking url: " + url + ", response: " +
                     Shortened(request->downloadHandler()->text(), TrackingUrlList::LoggedBodyLength));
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
