#pragma once
// The engine server's answer to a selectAds request, before the ad-slot mapping: the id the request
// was sent with and the answer's top-level object. A plain record; main thread.

#include <optional>
#include <string>

#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

struct SelectAdsResponse {
  std::optional<std::string> RequestId;
  // None when the answer is not a JSON object.
  Core::Util::LooseMapPtr ResponseDictionary;
};

}  // namespace Qalvi::QADE
