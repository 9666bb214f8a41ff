/*
 * Queues scene loads by name and runs them in the scene-change phase, or at once through LoadNow.
 * Each request records the frame that asked for it, plus an operation if it is asynchronous.
 */
#include "Engine/Scene/SceneLoader.h"

#include <exception>
#include <iterator>
#include <utility>

#include "Engine/Core/Console.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/TimeKeeper.h"
#include "Engine/Scene/World.h"

namespace stavo {

SceneLoader::SceneLoader(Engine& engine, World& world, TimeKeeper& time, SceneRegistry registry)
    : engine_(engine), world_(world), time_(time), registry_(std::move(registry)) {}

bool SceneLoader::Knows(std::string_view name) const {
  if (registry_.Contains(name)) return true;
  Console::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered.");
  return false;
}

void SceneLoader::LoadScene(std::string_view name) {
  MainThread::Require("LoadScene");
  if (Knows(name)) requests_.push_back({std::string(name), time_.frameCount(), nullptr});
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name) {
  MainThread::Require("LoadSceneAsync");
  if (!Knows(name)) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  requests_.push_back({std::string(name), time_.frameCount(), operation});
  return operation;
}

void SceneLoader::RunSceneChangePhase() {
  if (requests_.empty()) return;
  const int frame = time_.frameCount();
  std::vector<Request> later;
  // Taking the whole list first leaves requests_ empty, so a load requested by a builder cannot
  // disturb this loop.
  for (auto& request : std::exchange(requests_, {})) {
    // An asynchronous load asked for in frame 7 is held back in 7 and can run in 8; a synchronous
    // one runs in 7.
    if (request.operation && request.frame >= frame) {
      later.push_back(std::move(request));  // asynchronous loads take at least one frame
      continue;
    }
    Load(request.scene);
    // Also reached when the builder threw, since Load logs that exception.
    if (request.operation) request.operation->Complete();
  }
  requests_.insert(requests_.begin(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
}

void SceneLoader::LoadNow(std::string_view name) {
  MainThread::Require("LoadScene");
  if (Knows(name)) Load(std::string(name));
}

// Needs a registered name, because the result of Find is dereferenced; the callers have passed it
// through Knows.
void SceneLoader::Load(const std::string& name) {
  world_.UnloadScene();
  activeScene_ = name;
  world_.BeginSceneBuild();
  try {
    (*registry_.Find(name))(engine_);
  } catch (...) {
    // Logged rather than passed on, so the build begun above is still ended.
    Console::LogException(std::current_exception());
  }
  world_.EndSceneBuild();
  time_.MarkSceneLoaded();
  world_.ReleaseDestroyed();
}

}  // namespace stavo
