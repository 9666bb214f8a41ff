#pragma once
// Draws a scene object (the board, a UI panel) with UI overlays into a texture, off screen, without
// touching what the player sees. Requests are queued and handled one at a time: each is set up under
// the off-screen root "Screenshot Root", drawn by its private camera at the end of a frame, read back
// into a texture handed to the request's Outro in that same end-of-frame point, and cleaned up at the
// end of the next frame. Objects drawn are cached under the name of the object asked for, so a later
// request for it draws the same copy again. A request queued in the renderer's first frame waits for
// that frame's end.
//
// A plain object owned by whoever made it; the root, camera, canvas, textures and cached objects
// belong to the scene. The renderer's routines run on the root and end with it, or with the renderer.
// Main thread only.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Rendering/Bounds.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/UI/RenderConf.h"

namespace Plovix::Shell {

class SceneObjectRenderer {
 public:
  static constexpr float RENDER_OFFSET = -200;
  static constexpr int DEFAULT_RT_WIDTH = 865;
  static constexpr int DEFAULT_RT_HEIGHT = 445;
  static constexpr stavo::Color DEFAULT_CAMERA_BG_COLOR = stavo::Color::White();
  static constexpr float DEFAULT_CAMERA_ORTHO_SIZE = 6.9f;

  static constexpr std::string_view ROOT_NAME = "Screenshot Root";
  static constexpr std::string_view CAMERA_NAME = "Screenshot Camera";
  static constexpr std::string_view OVERLAY_NAME = "ScreenshotOverlay";

  // Builds the root, the default texture, the camera and the overlay canvas in the running engine's
  // scene, and holds the queue until the end of the current frame.
  SceneObjectRenderer();
  // Ends the renderer's routines; what it built stays with the scene.
  ~SceneObjectRenderer();
  SceneObjectRenderer(const SceneObjectRenderer&) = delete;
  SceneObjectRenderer& operator=(const SceneObjectRenderer&) = delete;

  // Throws sys::ArgumentException for a size that is not positive.
  void AddRenderToQueue(RenderConf configuration);

  // An empty key stands for the object's own name; a key already present changes nothing but a warning.
  void CacheObject(stavo::SceneObject& object, const std::string& key = {});
  bool CacheContainsObjWithName(const std::string& name) const;
  // Destroys the object cached under the object's name.
  void RemoveCachedObject(const stavo::SceneObject& object);
  void ClearAllCachedObjects();

  // The world box around every sprite renderer of the object and below it, inactive ones included.
  static stavo::Bounds GetAggragateBounds(const stavo::SceneObject& object);

  // "Screenshot Root": what is drawn is placed under it.
  const stavo::Ref<stavo::SceneObject>& RootObject() const { return _rootObj; }

 private:
  void SetUp();
  void StartQueue();
  void RenderPrep(RenderConf configuration);
  std::shared_ptr<stavo::RenderTexture> TextureOfSize(int width, int height);
  stavo::Routine HoldUntilEndOfFrame();
  stavo::Routine Render(RenderConf configuration, std::vector<stavo::Ref<stavo::SceneObject>> cleanUp);

  std::map<std::string, stavo::Ref<stavo::SceneObject>, std::less<>> _cache;
  std::deque<RenderConf> _renderQueue;
  std::map<std::pair<int, int>, std::shared_ptr<stavo::RenderTexture>> _renderTextures;
  stavo::Ref<stavo::SceneObject> _rootObj;
  stavo::Ref<stavo::Component> _routineHost;
  stavo::Ref<stavo::Camera> _camera;
  stavo::Ref<stavo::SceneObject> _canvas;
  bool _renderInProgress = false;
};

}  // namespace Plovix::Shell
