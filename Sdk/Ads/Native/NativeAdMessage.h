#pragma once
// What the native ad SDK says about one of its ad objects in the JSON form of its ad messages, and the
// splitting of its colon and bar forms. The record is read by member name like every plain record: a
// member the text lacks leaves its field none. Pure functions and values; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Engine/LoadedAdDetails.h"

namespace Qalvi::QADE {

struct NativeAdMessage {
  // The decimal text of the Java hash code of the ad object the message is about.
  std::optional<std::string> objectHashCode;
  std::optional<std::string> impressionId;
  std::optional<std::string> surfaceName;
  std::optional<std::string> adCreativeType;
  // None when the text had none or only empty details.
  std::optional<LoadedAdDetails> loadedAdDetails;
  // Where a memory-threshold failure happened.
  std::optional<std::string> stage;

  // None for an absent text, and for one that is not a JSON object (with a warning line).
  static std::optional<NativeAdMessage> CreateFromJson(const std::optional<std::string>& text);
  // The six members as a JSON object, in the order above.
  std::string ToString() const;
};

// The pieces of a colon or bar text split at every `separator`; empty pieces count, so "a::b" gives
// three and "" gives one empty piece.
std::vector<std::string> SplitNativeMessage(std::string_view text, char separator);

}  // namespace Qalvi::QADE
