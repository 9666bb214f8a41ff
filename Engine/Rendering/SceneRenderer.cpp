/*
 * Records the scene as a list of draw commands and brings the target up to date from it, skipping
 * the drawing when the target already holds the same picture. Both entry points reset a recording,
 * let DrawCamera add each view to it, and pass it to DrawUnlessShown, which compares, draws and
 * remembers the result by the target's content stamp. Large targets are drawn in bands, for the
 * screen sometimes while the recording still runs.
 */
#include "Engine/Rendering/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/SpriteDrawOrder.h"
#include "Engine/Rendering/SpriteDrawing.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"

namespace stavo {
namespace {

// World units to target pixels (x right, y down) for one camera.
struct ViewMapping {
  float scaleX;
  float scaleY;
  float offsetX;
  float offsetY;

  Vector2 Point(Vector3 world) const { return {world.x * scaleX + offsetX, offsetY - world.y * scaleY}; }
  // For directions and extents: the offset is left out, as moving the camera does not change them.
  Vector2 Vector(Vector3 world) const { return {world.x * scaleX, -world.y * scaleY}; }
};

PixelRect ViewportPixels(const Camera& camera, const DrawTarget& target) {
  const Rect view = camera.rect();
  const auto width = static_cast<float>(target.width());
  const auto height = static_cast<float>(target.height());
  // Edges are rounded rather than sizes, so views that meet leave no gap: on a target 101 pixels
  // wide, one ending at 0.5 and one starting there both get the edge 51.
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return PixelRect{round(view.x * width), round(height - view.yMax() * height), round(view.xMax() * width),
                   round(height - view.y * height)}
      .Intersect({0, 0, target.width(), target.height()});
}

ViewMapping MappingOf(const Camera& camera, const DrawTarget& target) {
  const Rect view = camera.rect();
  const auto width = static_cast<float>(target.width());
  const auto height = static_cast<float>(target.height());
  const float viewWidth = view.width * width;
  const float viewHeight = view.height * height;
  const float halfHeight = camera.OrthographicSize();
  const float halfWidth = halfHeight * camera.Aspect();
  const Vector3 centre = camera.GetTransform().Position();
  const float scaleX = viewWidth / (2 * halfWidth);
  const float scaleY = viewHeight / (2 * halfHeight);
  const float left = view.x * width;
  const float bottom = height - view.y * height;
  // The offsets place the camera's centre in the middle of its view. For a full 1920x1080 view of
  // size 5 and aspect 16:9 centred on the origin, both scales are 108 and the offsets 960 and 540,
  // so world y 5 lands on row 0.
  return {scaleX, scaleY, left + (halfWidth - centre.x) * scaleX, bottom - (halfHeight - centre.y) * scaleY};
}

void DrawSpriteRenderer(const SpriteRenderer& renderer, const ViewMapping& mapping, DrawTarget& target,
                        const PixelRect& clip) {
  const Sprite& sprite = *renderer.sprite();
  const WorldQuad world = renderer.Quad();
  const TargetQuad quad{mapping.Point(world.corner), mapping.Vector(world.axisU), mapping.Vector(world.axisV)};
  SpriteStyle style;
  style.tint = ToRgba8(renderer.GetColor());
  style.sliced = renderer.drawMode() == SpriteDrawMode::Sliced;
  // Target pixels for each sprite pixel: 108 pixels a unit at scale 1 and 100 sprite pixels a unit
  // give 1.08. A mirrored transform has a negative scale, hence the absolute value.
  style.borderScale = mapping.scaleX * std::fabs(renderer.GetTransform().LossyScale().x) / sprite.pixelsPerUnit;
  style.flipX = renderer.flipX();
  style.flipY = renderer.flipY();
  DrawSprite(target, clip, quad, sprite, style);
}

// One camera's view, into whichever target the caller draws with.
void DrawCamera(const Camera& camera, DrawTarget& target) {
  const PixelRect viewport = ViewportPixels(camera, target);
  if (viewport.empty()) return;
  // With other clear flags the view goes over whatever earlier cameras drew there.
  if (camera.clearFlags() == CameraClearFlags::SolidColor) target.Fill(viewport, ToRgba8(camera.backgroundColor()));
  Engine& engine = Engine::Current();
  RenderingState& state = engine.Rendering();
  CollectSpriteDraws(engine.GetWorld(), state.spriteDraws);
  const ViewMapping mapping = MappingOf(camera, target);
  for (const SpriteDrawItem& item : state.spriteDraws) DrawSpriteRenderer(*item.renderer, mapping, target, viewport);
  if (state.canvasPass) state.canvasPass->DrawCameraCanvases(camera, target);
}

// The recorded drawing into the target, with the pictures it needs made, unless the target still
// holds the last one drawn and this one would draw the same. Drawn over the last one, it tells the
// target where its pixels changed.
void DrawUnlessShown(KeptDrawings& drawings, PixelSurface& target, RenderingState& state) {
  DrawList& recording = drawings.recording;
  std::optional<PixelRect> changed;
  if (recording.DrawingWhileRecording()) {
    recording.FinishDrawing();
    recording.FinishSources();
  } else {
    recording.FinishSources();
    // Read before drawing, which changes the stamp; the noted change counts from this one.
    const std::uint64_t before = target.ContentStamp();
    if (drawings.Shows(before)) {
      if (recording.DrawsTheSameAs(drawings.shown)) return;
      changed = recording.AreaDrawnUnlike(drawings.shown);
    }
    if (state.bands.Split(target.width(), target.height(), state.threads)) {
      recording.DrawInto(target, state.bands, state.threads);
    } else {
      recording.DrawInto(target, &state.keptSamples);
    }
    if (changed) target.NoteChangedWithin(before, *changed);
  }
  // A target that did not hold the last drawing may now hold the same one as others do.
  if (changed || !recording.DrawsTheSameAs(drawings.shown)) {
    // Reached when the picture is a new one, so the stamps of targets holding the old one no
    // longer count. When another target receives the same picture, both lists stay and its stamp
    // just joins the others.
    std::swap(drawings.shown, drawings.recording);
    drawings.shownStamps.clear();
  }
  // The stamp has to be taken after the drawing, or the next frame would not recognise the target.
  drawings.AddHolder(target.ContentStamp());
}

}  // namespace

void RenderCamera(const Camera& camera, PixelSurface& target) {
  RenderingState& state = Engine::Current().Rendering();
  // All camera targets share one kept drawing, so two cameras that take turns drawing different
  // views into their own textures redraw each time.
  state.cameraTargets.recording.Reset(target.width(), target.height(), state.threads);
  DrawCamera(camera, state.cameraTargets.recording);
  DrawUnlessShown(state.cameraTargets, target, state);
}

void RenderScreen(PixelSurface& target) {
  Engine& engine = Engine::Current();
  RenderingState& state = engine.Rendering();
  KeptDrawings& drawings = state.screen;
  DrawList& frame = drawings.recording;
  frame.Reset(target.width(), target.height(), state.threads);
  // A target whose pixels are not the last frame's is drawn whatever the frame holds: its bands draw
  // the frame while it is still being recorded. Whatever ends the recording ends their drawing.
  if (!drawings.Shows(target.ContentStamp()) && state.bands.Split(target.width(), target.height(), state.threads)) {
    frame.DrawWhileRecording(target, state.bands);
  }
  // If recording throws, the bands must stop before the caller gets the target back. This also
  // runs on the normal path, after DrawUnlessShown may have swapped the lists, so FinishDrawing
  // has to accept a list that is not being drawn.
  const std::unique_ptr<DrawList, void (*)(DrawList*)> drawing(&frame, [](DrawList* list) { list->FinishDrawing(); });
  std::vector<Ref<Camera>> cameras = engine.GetWorld().FindObjectsOfType(state.cameras);
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsActiveAndEnabled() || camera->targetTexture(); });
  // Stable, so cameras of equal depth keep the order in which they were found.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
  if (cameras.empty()) frame.Fill({0, 0, target.width(), target.height()}, {0, 0, 0, 255});
  for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, frame);
  if (const auto& pass = state.canvasPass) pass->DrawOverlayCanvases(frame);
  DrawUnlessShown(drawings, target, state);
}

}  // namespace stavo
