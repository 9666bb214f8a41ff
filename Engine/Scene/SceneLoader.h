#pragma once
// Scene changes. A load first destroys every object of the old scene that is neither persistent nor
// kept by its hide flags (disable callbacks for all, then destroy callbacks), then builds the new scene;
// its objects all wake and enable before any of them starts, and the time since the scene was loaded
// starts again. A synchronous load runs in the scene-change phase of the frame in which it was asked for,
// so code after the request still runs in this frame; an asynchronous one in the scene-change phase
// of a later frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Routines/AsyncOperation.h"
#include "Engine/Scene/SceneRegistry.h"

namespace stavo {

class Engine;
class TimeKeeper;
class World;

class SceneLoader {
 public:
  SceneLoader(Engine& engine, World& world, TimeKeeper& time, SceneRegistry registry);

  SceneRegistry& Registry() { return registry_; }
  const std::string& ActiveSceneName() const { return activeScene_; }

  // An unknown name is a console error and loads nothing (LoadSceneAsync then returns nullptr).
  void LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  // Frame loop phase. Loads asked for while it runs wait for the next frame.
  void RunSceneChangePhase();
  // Replaces the current scene at once (the engine's first scene at start-up).
  void LoadNow(std::string_view name);

 private:
  struct Request {
    std::string scene;
    int frame;
    std::shared_ptr<AsyncOperation> operation;  // none for a synchronous load
  };
  bool Knows(std::string_view name) const;
  void Load(const std::string& name);

  Engine& engine_;
  World& world_;
  TimeKeeper& time_;
  SceneRegistry registry_;
  std::string activeScene_;
  std::vector<Request> requests_;
};

}  // namespace stavo
