#pragma once
// Naming and casting Java objects through the engine's Java bridge, for the attribution SDK's Android
// calls. Every temporary handle is released before the call returns; the caller owns the result.

#include <string>

#include "Engine/Java/AndroidJavaObject.h"

namespace TovelGames::Framework::Services::Analytics {

struct AppsFlyerAndroidJavaExtensions {
  // java.lang.Class.forName(className); AndroidJavaException for a class the platform does not have.
  static stavo::AndroidJavaObject ClassForName(const std::string& className);
  // destClass's Class object's cast(source); AndroidJavaException when source is not of that class.
  static stavo::AndroidJavaObject Cast(const stavo::AndroidJavaObject& source, const std::string& destClass);
};

}  // namespace TovelGames::Framework::Services::Analytics
