#pragma once
// A banner's size, in density-independent ad size units (dp) unless an operation says pixels. The
// shared sizes are made together when one of them is first asked for, on the main thread of a running
// engine: MaxWidth is the screen's full width at 15 % of its height as it was then, and is never
// refreshed. They live as long as the process; callers tell them apart by address.

#include <cstdint>
#include <optional>
#include <string>

namespace Qalvi::QADE {

class AdSize {
 public:
  static constexpr std::int32_t MAX_BANNER_DEFAULT_HEIGHT_PERCENTAGE = 15;
  static constexpr double HUNDRED = 100.0;

  AdSize() = default;
  AdSize(std::int32_t adWidth, std::int32_t adHeight) : Width(adWidth), Height(adHeight) {}

  static const AdSize& Standard();
  static const AdSize& Leaderboard();
  static const AdSize& Medium();
  static const AdSize& MaxWidth();

  // None for an absent or malformed text; a member the object lacks stays 0.
  static std::optional<AdSize> CreateFromJson(const std::optional<std::string>& jsonString);
  // The full screen width and `heightPercentage` per cent of its height, in ad size units.
  static AdSize MaxWidthWithHeight(std::int32_t heightPercentage);

  // {"Width":320,"Height":50}
  std::string ToString() const;

  bool operator==(const AdSize&) const = default;

  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

}  // namespace Qalvi::QADE
