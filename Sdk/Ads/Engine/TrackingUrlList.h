#pragma once
// Pings the tracking URLs of a shown ad: one HTTP GET after another, 10 s each, no retry, answers not
// read. The requests go through the engine's web request, which accepts only http and https, so a URL
// of any other scheme fails as a request and is written as a warning. A tracking URL's query carries
// the impression's values, so log lines show each URL as its scheme, host and path only.
//
// The pings run as a frame routine on a host component the caller names (the facade's object), one
// check per frame on the main thread; without a host nothing is sent. The routine keeps its own copy
// of the list, so the list may go away while the pings go on.

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Qalvi::QADE {

class TrackingUrlList {
 public:
  static constexpr const char* LOG_TAG = "TrackingUrlList";
  static constexpr int TIMEOUT = 10;

  explicit TrackingUrlList(std::optional<std::vector<std::string>> trackingUrls)
      : TrackingUrls(std::move(trackingUrls)) {}

  // Starts the pings on the host's object; nothing without a host.
  void PingUrls(stavo::Component* host) const;

  std::optional<std::vector<std::string>> TrackingUrls;
};

}  // namespace Qalvi::QADE
