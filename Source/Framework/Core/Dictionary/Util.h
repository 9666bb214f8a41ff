#pragma once
// Small helpers for time stamps, grid positions, colours and the Android storage facts.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Engine/Core/Math.h"
#include "Engine/Routines/RoutineHandle.h"

namespace stavo {
class Camera;
}

namespace TovelGames::Framework::Core::Dictionary {

// An 8-bit colour and a colour of 0…1 channels.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};
// A world-space rectangle: a corner and the extent from it.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct Util {
  static constexpr int ONEMINUTE = 60;
  static constexpr sys::DateTime unixstart{sys::DateTime::UnixEpochTicks, sys::DateTimeKind::Unspecified};

  // Whole seconds from unixstart to the current UTC time, the fraction dropped.
  static std::int64_t GetTime();
  // Whole seconds from unixstart to the time converted to UTC.
  static std::int64_t GetTimestampFromDateTime(const sys::DateTime& timestamp);

  // The centre of cell (x, y) of a grid growing right and down from (left, top).
  static stavo::Vector3 GetPositionForGridIndex(int x, int y, float left, float top, float cubesize, float spacing);
  // center ∓ (range − 1) / 2, rounded up.
  static int GetMinForRange(int range, int center);
  static int GetMaxForRange(int range, int center);

  // Six upper-case hexadecimal digits: red, green, blue.
  static std::string ColorToHex(Color32 color);
  // The first three two-digit hexadecimal numbers as red, green and blue, alpha 1.
  // sys::FormatException when the text does not start with six hexadecimal digits.
  static Color HexToColor(std::string_view hex);

  // What the camera sees at `depth` along its view, from the world points of the viewport corners (0, 0)
  // and (1, 1): x of the lower-left corner, y of the upper-right one, and the extent between them.
  static Rect GetScreen(const stavo::Camera& camera, float depth);

  // Calls `action` after `delay` seconds of game time, from a routine on the persistent routine host
  // (main thread).
  static stavo::RoutineHandle DelayedCall(float delay, std::function<void()> action);

  // Android's system root and data directories, and the free bytes of the file system holding `path`,
  // through the Java bridge. stavo::AndroidJavaException when the platform refuses.
  static std::string GetSystemRootDirectoryPath();
  static std::string GetSystemDataDirectoryPath();
  static std::int64_t GetAvailableBytes(const std::string& path);
};

}  // namespace TovelGames::Framework::Core::Dictionary
