/*
 * Passes each static call on to the scene loader of the current engine, so it keeps no state of
 * its own.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Host/Engine.h"

namespace stavo {

void SceneManager::LoadScene(std::string_view name) { Engine::Current().Scenes().LoadScene(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Engine::Current().Scenes().LoadSceneAsync(name);
}

std::string SceneManager::ActiveSceneName() { return Engine::Current().Scenes().ActiveSceneName(); }

}  // namespace stavo
