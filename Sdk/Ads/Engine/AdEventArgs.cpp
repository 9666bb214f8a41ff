/*
 * Fills the event arguments through constructors that differ in how they treat an empty text:
 * those that go through the base's surface-and-stage constructor turn it into none, the others
 * store what they are given.
 */
#include "Sdk/Ads/Engine/AdEventArgs.h"

#include <utility>

namespace Qalvi::QADE {

namespace {

AdText PresentOrNone(const AdText& text) { return text && !text->empty() ? text : std::nullopt; }

}  // namespace

// The word struct is needed because the member LoadedAdDetails hides the type of that name inside
// the class.
AdEventArgs::AdEventArgs(std::optional<struct LoadedAdDetails> loadedAdDetails)
    : LoadedAdDetails(std::move(loadedAdDetails)) {}

AdEventArgs::AdEventArgs(const AdText& surfaceName, const AdText& stage)
    : SurfaceName(PresentOrNone(surfaceName)), Stage(PresentOrNone(stage)) {}

RewardedAdEventArgs::RewardedAdEventArgs(const AdText& surfaceName) : AdEventArgs(surfaceName, std::nullopt) {}

RewardedAdEventArgs::RewardedAdEventArgs(AdText impressionId, std::optional<struct LoadedAdDetails> loadedAdDetails)
    : AdEventArgs(std::move(loadedAdDetails)), ImpressionId(std::move(impressionId)) {}

RewardedAdEventArgs::RewardedAdEventArgs(const AdText& surfaceName, const AdText& stage)
    : AdEventArgs(surfaceName, stage) {}

DAPEventArgs::DAPEventArgs(AdText surfaceName) { SurfaceName = std::move(surfaceName); }

DAPEventArgs::DAPEventArgs(const AdText& surfaceName, const AdText& stage) : AdEventArgs(surfaceName, stage) {}

DAPEventArgs::DAPEventArgs(AdText surfaceName, std::optional<struct LoadedAdDetails> loadedAdDetails)
    : AdEventArgs(std::move(loadedAdDetails)) {
  // A base member cannot stand in this initializer list, so it is set here.
  SurfaceName = std::move(surfaceName);
}

}  // namespace Qalvi::QADE
