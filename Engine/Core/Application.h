#pragma once
// The running application's facts and its quit request, as the engine's static application API.

#include <string>

#include "Engine/Core/ApplicationInfo.h"
#include "Engine/Core/SystemLanguage.h"

namespace stavo {

class Application {
 public:
  static const std::string& companyName();
  static const std::string& productName();
  static const std::string& version();
  static const std::string& identifier();
  static RuntimePlatform platform();
  static bool isEditor();
  static SystemLanguage systemLanguage();
  static bool isPlaying();
  // Tests of code that behaves differently outside play mode.
  static void SetIsPlaying(bool playing);
  // Main thread.
  static NetworkReachability internetReachability();
  // Folder paths without a trailing separator.
  static std::string persistentDataPath();
  static std::string temporaryCachePath();
  static std::string dataPath();
  // Ends the frame loop after the current frame.
  static void Quit();
  // Hands the link to the platform (the browser or the store app). Main thread.
  static void OpenURL(const std::string& url);
};

}  // namespace stavo
