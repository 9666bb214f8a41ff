#pragma once
// The creative type under which a full-screen slot delivers the consent prompt instead of an ad, and
// the one way the full-screen wrappers show it: the consent manager's first layer, whose closing always
// ends the display. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::QADE {

struct NativeConsentCreative {
  // "cmp" in any case; none or blank is an ad.
  static bool IsConsentCreative(const std::optional<std::string>& adCreativeType);
  // Opens the first layer; on closing, a non-blank error is warned as `failurePrefix` + the error, then
  // `dismissed` runs in every case.
  static void ShowFirstLayer(std::string_view failurePrefix, std::function<void()> dismissed);
};

}  // namespace Qalvi::QADE
