#include "Source/Framework/Core/Dictionary/Util.h"

#include <cmath>

#include "Base/Exception.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw sys::FormatException("A colour needs six hexadecimal digits.");
}

std::string EnvironmentDirectory(std::string_view method) {
  const stavo::AndroidJavaClass environment("android.os.Environment");
  const auto directory = environment.CallStatic<stavo::AndroidJavaObject>(method);
  return directory.Call<std::string>("getAbsolutePath");
}

stavo::Routine CallAfter(float delay, std::function<void()> action) {
  co_yield stavo::WaitForSeconds{delay};
  action();
}

float Channel(std::string_view hex, std::size_t index) {
  return static_cast<float>(HexDigit(hex[2 * index]) * 16 + HexDigit(hex[2 * index + 1])) / 255.0F;
}

}  // namespace

std::int64_t Util::GetTime() { return GetTimestampFromDateTime(sys::DateTime::UtcNow()); }

std::int64_t Util::GetTimestampFromDateTime(const sys::DateTime& timestamp) {
  const sys::DateTime utc = timestamp.Kind() == sys::DateTimeKind::Utc ? timestamp : timestamp.ToUniversalTime();
  return (utc.Ticks() - unixstart.Ticks()) / sys::TimeSpan::TicksPerSecond;
}

stavo::Vector3 Util::GetPositionForGridIndex(int x, int y, float left, float top, float cubesize, float spacing) {
  const float pitch = cubesize + spacing;
  return {left + pitch * static_cast<float>(x) + cubesize / 2, top - pitch * static_cast<float>(y) - cubesize / 2, 0};
}

int Util::GetMinForRange(int range, int center) {
  return static_cast<int>(std::ceil(center - (range - 1) / 2.0));
}

int Util::GetMaxForRange(int range, int center) {
  return static_cast<int>(std::ceil(center + (range - 1) / 2.0));
}

std::string Util::ColorToHex(Color32 color) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string hex;
  for (const std::uint8_t channel : {color.r, color.g, color.b}) {
    hex += digits[channel >> 4];
    hex += digits[channel & 0x0F];
  }
  return hex;
}

Color Util::HexToColor(std::string_view hex) {
  if (hex.size() < 6) throw sys::FormatException("A colour needs six hexadecimal digits.");
  return {Channel(hex, 0), Channel(hex, 1), Channel(hex, 2), 1};
}

Rect Util::GetScreen(const stavo::Camera& camera, float depth) {
  const stavo::Vector3 lowerLeft = camera.ViewportToWorldPoint({0, 0, depth});
  const stavo::Vector3 upperRight = camera.ViewportToWorldPoint({1, 1, depth});
  // The engine's camera looks along +z, so the view's vertical axis is y (a camera looking down on
  // the x-z plane would take z here).
  return {lowerLeft.x, upperRight.y, std::abs(upperRight.x - lowerLeft.x), std::abs(upperRight.y - lowerLeft.y)};
}

stavo::RoutineHandle Util::DelayedCall(float delay, std::function<void()> action) {
  return SceneAttachment::AttachCoroutine(CallAfter(delay, std::move(action)));
}

std::string Util::GetSystemRootDirectoryPath() { return EnvironmentDirectory("getRootDirectory"); }

std::string Util::GetSystemDataDirectoryPath() { return EnvironmentDirectory("getDataDirectory"); }

std::int64_t Util::GetAvailableBytes(const std::string& path) {
  const stavo::AndroidJavaObject statFs("android.os.StatFs", path);
  return statFs.Call<std::int64_t>("getAvailableBytes");
}

}  // namespace TovelGames::Framework::Core::Dictionary
