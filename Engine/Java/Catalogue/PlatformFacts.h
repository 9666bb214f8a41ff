#pragma once
// The facts of this machine that more than one stand-in Java class answers, so that every class tells
// the same: the device's identifiers, its connection and its platform release. Read afresh at every call.

#include <string>
#include <string_view>

namespace stavo {

// 16 lower-case hexadecimal digits from this machine's id; zeros when it has none.
std::string MachineAndroidId();
// Nobody tracks ads here: the advertising id is zeroed and ad tracking is limited.
inline constexpr std::string_view kZeroedAdvertisingId = "00000000-0000-0000-0000-000000000000";

// "wifi", "mobile" or "none", from the engine's network reachability.
std::string ConnectionTypeName();
// The kernel's release stands in for the platform's: "6.1.0-18-amd64" gives "6.1".
std::string PlatformReleaseVersion();
// A screen diagonal above 7 inches; never without a known dpi.
bool IsTabletScreen();

}  // namespace stavo
