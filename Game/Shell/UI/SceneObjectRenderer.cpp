/*
 * Takes requests through a queue that _renderInProgress keeps closed while one of them is being
 * worked on. AddRenderToQueue and the end of each routine call StartQueue, which hands the next
 * live request to RenderPrep; that arranges the scene and starts the Render routine, which reads
 * the picture, cleans up and opens the queue again. The camera, the canvas and the textures are
 * shared by all requests, so two must not overlap. Copies outlive their request in _cache and are
 * hidden between uses.
 */
#include "Game/Shell/UI/SceneObjectRenderer.h"

#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Routines/Waits.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/DrawingCopy.h"

namespace Plovix::Shell {
namespace {

constexpr std::string_view kLogPrefix = "[SceneObjectRenderer] ";

// Runs the renderer's frame routines; it has no behaviour of its own.
class ScreenshotRoutineHost final : public stavo::Component {};

void Log(std::string_view message) { stavo::Console::Log(std::string(kLogPrefix) + std::string(message)); }
void Warn(const std::string& message) { stavo::Console::LogWarning(std::string(kLogPrefix) + message); }

// Every component of the object itself that is game logic: its drawing and its rectangle stay on.
void DisableBehaviours(const stavo::SceneObject& object) {
  for (const stavo::Ref<stavo::Component>& component : object.GetComponents<stavo::Component>()) {
    // Anything else goes off, UI graphics included, which is why RenderPrep calls this only for
    // objects without any. Children keep their components as they are.
    if (component.As<stavo::SpriteRenderer>() || component.As<stavo::RectTransform>()) continue;
    component->SetEnabled(false);
  }
}

}  // namespace

SceneObjectRenderer::SceneObjectRenderer() { SetUp(); }

// The routines are members and use this object when they resume, so they must not outlive it. The
// host may already have gone with the scene, hence the check.
SceneObjectRenderer::~SceneObjectRenderer() {
  if (stavo::Component* host = _routineHost.Get()) host->StopAllRoutines();
}

// The order matters: the camera and the canvas hang under the root, and the canvas needs the
// camera.
void SceneObjectRenderer::SetUp() {
  stavo::Engine& engine = stavo::Engine::Current();
  _rootObj = engine.CreateObject(std::string(ROOT_NAME));
  _rootObj->GetTransform().SetPosition({RENDER_OFFSET, 0, 0});
  _routineHost = _rootObj->AddComponent<ScreenshotRoutineHost>();

  // Makes the default 865 x 445 target ahead of time; a request of that size finds it in the map.
  TextureOfSize(DEFAULT_RT_WIDTH, DEFAULT_RT_HEIGHT);

  stavo::SceneObject& cameraObject = *engine.CreateObject(std::string(CAMERA_NAME));
  cameraObject.GetTransform().SetParent(&_rootObj->GetTransform(), false);
  // Relative to the root at x = -200, so the camera stands at (-200, 0, -1) in the world.
  cameraObject.GetTransform().SetLocalPosition({0, 0, -1});
  cameraObject.SetTag(std::string(stavo::SceneObject::kUntagged));
  _camera = cameraObject.AddComponent<stavo::Camera>();
  // Stays off until RenderPrep has given it a target texture.
  _camera->SetEnabled(false);
  _camera->SetDepth(-1);
  _camera->SetBackgroundColor(DEFAULT_CAMERA_BG_COLOR);
  _camera->SetOrthographicSize(DEFAULT_CAMERA_ORTHO_SIZE);
  _camera->SetRect({0, 0, 1, 1});

  _canvas = engine.CreateObject(std::string(OVERLAY_NAME));
  _canvas->GetTransform().SetParent(&_rootObj->GetTransform(), false);
  _canvas->AddComponent<stavo::RectTransform>();
  stavo::Canvas& canvas = *_canvas->AddComponent<stavo::Canvas>().Get();
  canvas.SetRenderMode(stavo::CanvasRenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(_camera.Get());
  canvas.SetSortingLayerName("Default");

  // Closed before the routine starts, so requests made meanwhile only join the queue.
  _renderInProgress = true;
  _routineHost->StartRoutine(HoldUntilEndOfFrame());
}

stavo::Routine SceneObjectRenderer::HoldUntilEndOfFrame() {
  co_yield stavo::WaitForEndOfFrame{};
  _renderInProgress = false;
  StartQueue();
}

void SceneObjectRenderer::AddRenderToQueue(RenderConf configuration) {
  // Checked before queueing, so the exception reaches the caller who made the request, and the
  // aspect division in RenderPrep never meets a height of 0.
  if (configuration.Width <= 0 || configuration.Height <= 0) {
    throw sys::ArgumentException("A render needs a positive width and height, not " +
                                 std::to_string(configuration.Width) + " x " + std::to_string(configuration.Height));
  }
  _renderQueue.push_back(std::move(configuration));
  // A render in progress starts the next request itself when it ends.
  if (!_renderInProgress) StartQueue();
}

void SceneObjectRenderer::StartQueue() {
  // Skips dead requests until one starts. With a destroyed object, A and B waiting, the first is
  // warned about, A closes the queue and ends the loop, and B stays for the end of A's routine.
  while (!_renderInProgress && !_renderQueue.empty()) {
    RenderConf configuration = std::move(_renderQueue.front());
    _renderQueue.pop_front();
    if (!configuration.ToRender) {
      Warn("The object to render was destroyed while its request waited; the request is skipped");
      continue;
    }
    _renderInProgress = true;
    RenderPrep(std::move(configuration));
  }
}

void SceneObjectRenderer::RenderPrep(RenderConf configuration) {
  stavo::SceneObject& toRender = *configuration.ToRender;
  // The key is the name of the object asked for, not of its copy: "Board" is drawn through
  // "Board(Clone)" but cached as "Board". Objects with equal names therefore share one entry.
  const std::string name = toRender.Name();
  stavo::Ref<stavo::SceneObject> drawn;
  if (const auto cached = _cache.find(name); cached != _cache.end()) {
    if (cached->second) {
      Log("Cached object detected! Using that...");
      // A cached copy shows the object as it was when copied, and is used whatever CloneMainObject
      // says. RemoveCachedObject makes the next request copy afresh.
      drawn = cached->second;
    } else {
      // Destroyed since it was cached: the request draws from the object asked for again.
      _cache.erase(cached);
    }
  }
  if (!drawn) {
    drawn = configuration.CloneMainObject ? CopyForDrawing(toRender) : configuration.ToRender;
    drawn->SetActive(true);
    CacheObject(*drawn, name);
  }
  // A cached object was hidden by the clean-up of its last render.
  drawn->SetActive(true);

  // The overlays themselves move under the canvas, and their former parent, scale and offsets are
  // not put back. Without CleanUpOverlayObjects they stay there and are still in place for later
  // requests.
  for (const stavo::Ref<stavo::SceneObject>& overlay : configuration.OverlayObjs) {
    if (!overlay) continue;
    overlay->GetTransform().SetParent(&_canvas->GetTransform(), false);
    overlay->GetTransform().SetLocalScale(stavo::Vector3::One());
    if (const auto rect = overlay->GetComponent<stavo::RectTransform>()) {
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
    }
  }

  if (configuration.BackgroundColor) _camera->SetBackgroundColor(*configuration.BackgroundColor);
  _camera->SetOrthographicSize(DEFAULT_CAMERA_ORTHO_SIZE);
  // For the default size this is 865 / 445, about 1.94.
  _camera->SetAspect(static_cast<float>(configuration.Width) / static_cast<float>(configuration.Height));
  _camera->SetTargetTexture(TextureOfSize(configuration.Width, configuration.Height));
  _camera->SetRect({0, 0, 1, 1});
  _camera->SetEnabled(true);

  if (configuration.IsObjectUIElement()) {
    Log("Game object to be rendered is a UI object!");
    drawn->GetTransform().SetParent(&_canvas->GetTransform());
  } else {
    drawn->GetTransform().SetParent(&_rootObj->GetTransform());
    DisableBehaviours(*drawn);
  }
  stavo::Transform& placement = drawn->GetTransform();
  // Reset after the change of parent and before the offset, so offsets do not add up on a cached
  // object: an offset of (0, 1, 0) asked for twice gives (0, 1, 0) both times.
  placement.SetLocalPosition({0, 0, 0});
  drawn->SetLayer(stavo::SceneObject::kUiLayer);
  if (configuration.PositionOffset) placement.SetLocalPosition(placement.LocalPosition() + *configuration.PositionOffset);
  // Without a Scale the object keeps the one it has, which on a cached object may come from an
  // earlier request.
  if (configuration.Scale) placement.SetLocalScale(*configuration.Scale);

  std::vector<stavo::Ref<stavo::SceneObject>> cleanUp;
  // A copy is always put away after the render; the caller's own object only on request.
  if (configuration.CloneMainObject || configuration.CleanUpMainObject) cleanUp.push_back(drawn);
  if (configuration.CleanUpOverlayObjects) {
    cleanUp.insert(cleanUp.end(), configuration.OverlayObjs.begin(), configuration.OverlayObjs.end());
  }
  _routineHost->StartRoutine(Render(std::move(configuration), std::move(cleanUp)));
}

// Both parameters are taken by value, so they live in the routine and survive the waits after
// RenderPrep has returned.
stavo::Routine SceneObjectRenderer::Render(RenderConf configuration,
                                           std::vector<stavo::Ref<stavo::SceneObject>> cleanUp) {
  co_yield stavo::WaitForEndOfFrame{};

  // ReadPixels reads from the active render texture, so the camera's target is made active for the
  // read and the former one is put back before Outro runs.
  const std::shared_ptr<stavo::RenderTexture> previous = stavo::RenderTexture::active();
  stavo::RenderTexture::SetActive(_camera->targetTexture());
  _camera->Render();
  auto texture = std::make_shared<stavo::Texture2D>(configuration.Width, configuration.Height, stavo::TextureFormat::RGB24);
  texture->ReadPixels({0, 0, static_cast<float>(configuration.Width), static_cast<float>(configuration.Height)}, 0, 0);
  texture->Apply();
  stavo::RenderTexture::SetActive(previous);

  // The queue is still closed here, so a request added from inside Outro waits its turn.
  if (configuration.Outro) configuration.Outro(std::move(texture));

  co_yield stavo::WaitForEndOfFrame{};

  for (const stavo::Ref<stavo::SceneObject>& object : cleanUp) {
    // Objects can be destroyed during the wait. Those left are detached and hidden, not destroyed,
    // because the cache may hold them for a later request.
    if (stavo::SceneObject* alive = object.Get()) {
      alive->GetTransform().SetParent(nullptr, false);
      alive->SetActive(false);
    }
  }
  // Opened before the call, as StartQueue does nothing while a render is in progress.
  _renderInProgress = false;
  StartQueue();
}

std::shared_ptr<stavo::RenderTexture> SceneObjectRenderer::TextureOfSize(int width, int height) {
  // A new size gets an empty entry here, filled on the next line. Width and height are ordered, so
  // 100 x 200 and 200 x 100 are two textures, and each is kept as long as the renderer.
  std::shared_ptr<stavo::RenderTexture>& texture = _renderTextures[{width, height}];
  if (!texture) texture = std::make_shared<stavo::RenderTexture>(width, height, 24);
  texture->Create();
  return texture;
}

void SceneObjectRenderer::CacheObject(stavo::SceneObject& object, const std::string& key) {
  const std::string name = key.empty() ? object.Name() : key;
  // An entry counts even if its object was destroyed, so RenderPrep erases such an entry before it
  // caches a new copy under the same name.
  if (_cache.contains(name)) {
    Warn("Trying to add an object (" + name + ") that is already in the cache!");
    return;
  }
  _cache.emplace(name, stavo::Ref<stavo::SceneObject>(object));
}

bool SceneObjectRenderer::CacheContainsObjWithName(const std::string& name) const { return _cache.contains(name); }

// Pass the object that was asked for, not its copy: the lookup goes by name, and "Board(Clone)"
// would miss the entry "Board".
void SceneObjectRenderer::RemoveCachedObject(const stavo::SceneObject& object) {
  const auto cached = _cache.find(object.Name());
  if (cached == _cache.end()) {
    Warn("Trying to remove an object (" + object.Name() + ") that has not yet been cached");
    return;
  }
  stavo::Engine::Current().Destroy(cached->second);
  _cache.erase(cached);
}

void SceneObjectRenderer::ClearAllCachedObjects() {
  for (const auto& [name, object] : _cache) stavo::Engine::Current().Destroy(object);
  _cache.clear();
}

stavo::Bounds SceneObjectRenderer::GetAggragateBounds(const stavo::SceneObject& object) {
  return stavo::AggregateBounds(object);
}

}  // namespace Plovix::Shell
