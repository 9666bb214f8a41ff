#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Sdk/Ads/StavoQade/AdContent.h"

namespace Qalvi::QADE::testing {

// A creative of a line item with the facts the tests look at.
inline AdContent ContentOf(std::int64_t id, AdContent::ContentClassType contentClass,
                           std::optional<std::string> vic = std::nullopt) {
  AdContent content;
  content.Id = id;
  content.ContentClass = contentClass;
  content.Vic = std::move(vic);
  return content;
}

}  // namespace Qalvi::QADE::testing
