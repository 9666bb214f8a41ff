/*
 * Reports the device model and decides from the screen's diagonal in inches whether it counts as a
 * tablet.
 */
#include "Source/Framework/Core/Infra/DeviceInfo.h"

#include <cmath>

#include "Engine/Core/SystemInfo.h"
#include "Engine/Host/Screen.h"

namespace TovelGames::Framework::Core::Infra {
namespace {

constexpr double kTabletDiagonalInches = 6.0;
constexpr double kUnknownDpi = 96.0;

}  // namespace

std::string DeviceInfo::Model() { return stavo::SystemInfo::deviceModel(); }

bool DeviceInfo::IsTablet() { return IsTabletScreen(stavo::Screen::width(), stavo::Screen::height(), stavo::Screen::dpi()); }

bool DeviceInfo::IsTabletScreen(int width, int height, float dpi) {
  // An unknown density of 0 would otherwise be a divisor.
  const double dotsPerInch = dpi == 0.0F ? kUnknownDpi : static_cast<double>(dpi);
  const double diagonalPixels = std::hypot(static_cast<double>(width), static_cast<double>(height));
  // 1200 × 1600 pixels have a diagonal of 2000: at 320 dpi that is 6.25 inches, a tablet; at 400
  // dpi it is 5, not one.
  return diagonalPixels / dotsPerInch > kTabletDiagonalInches;
}

}  // namespace TovelGames::Framework::Core::Infra
