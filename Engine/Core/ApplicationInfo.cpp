/*
 * Classifies platforms for callers, with the three editor platforms sharing one wire name and one
 * test.
 */
#include "Engine/Core/ApplicationInfo.h"

namespace stavo {

std::string_view PlatformWireName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android:
      return "android";
    case RuntimePlatform::IPhonePlayer:
      return "ios";
    case RuntimePlatform::LinuxPlayer:
      return "linux";
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::OSXEditor:
      return "editor";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

bool IsEditor(RuntimePlatform platform) {
  return platform == RuntimePlatform::LinuxEditor || platform == RuntimePlatform::WindowsEditor ||
         platform == RuntimePlatform::OSXEditor;
}

}  // namespace stavo
