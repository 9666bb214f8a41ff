#pragma once
// The running engine's scene loading, as the engine's static scene API. Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Routines/AsyncOperation.h"

namespace stavo {

class SceneManager {
 public:
  // Loads at the end of this frame.
  static void LoadScene(std::string_view name);
  // Loads in a later frame; a routine can wait on the operation. nullptr for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::string ActiveSceneName();
};

}  // namespace stavo
