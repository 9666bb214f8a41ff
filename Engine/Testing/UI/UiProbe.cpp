/*
 * Finds scene objects by path and works them with touches, text and keys queued on the host,
 * stepping it after each input. The lookups rest on Find: Get turns no match into an exception,
 * and RectOf, CenterOf and TextOf build on Get. The actions aim at the centre measured when they
 * start, and use finger 0 throughout.
 */
#include "Engine/Testing/UI/UiProbe.h"

#include <vector>

#include "Base/Exception.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace stavo::testing {
namespace {

// "Menu/Ok" gives "Menu" and "Ok". The result has at least one name, even for an empty path, so
// Find may take the front unchecked. The views point into `path`, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  while (true) {
    const auto slash = path.find('/');
    names.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return names;
    path.remove_prefix(slash + 1);
  }
}

bool Visible(const SceneObject& object, bool includeInactive) {
  return includeInactive || object.ActiveInHierarchy();
}

// Tests the object before its children, and a parent's first child with its whole subtree before
// the second. An inactive object ends the search of its branch, since nothing below it is active
// in the hierarchy either.
SceneObject* FindAnywhere(SceneObject& object, std::string_view name, bool includeInactive) {
  if (!Visible(object, includeInactive)) return nullptr;
  if (object.Name() == name) return &object;
  for (const Transform* child : object.GetTransform().Children()) {
    if (auto* found = FindAnywhere(child->GetSceneObject(), name, includeInactive)) return found;
  }
  return nullptr;
}

// Looks at direct children only. An inactive child is passed over, so an active sibling of the
// same name further on is still found.
SceneObject* FindChild(const SceneObject& parent, std::string_view name, bool includeInactive) {
  for (const Transform* child : parent.GetTransform().Children()) {
    SceneObject& object = child->GetSceneObject();
    if (object.Name() == name && Visible(object, includeInactive)) return &object;
  }
  return nullptr;
}

}  // namespace

Ref<SceneObject> UiProbe::Find(std::string_view path, bool includeInactive) const {
  const auto names = SplitPath(path);
  SceneObject* found = nullptr;
  for (const auto& root : host_.GetEngine().GetWorld().RootObjects()) {
    found = FindAnywhere(*root, names.front(), includeInactive);
    if (found != nullptr) break;
  }
  // The first name is settled by now and not tried again: if the first "Menu" has no child "Ok",
  // "Menu/Ok" finds nothing even when a later "Menu" has one.
  for (std::size_t i = 1; i < names.size() && found != nullptr; ++i) {
    found = FindChild(*found, names[i], includeInactive);
  }
  return found != nullptr ? Ref<SceneObject>(*found) : Ref<SceneObject>();
}

SceneObject& UiProbe::Get(std::string_view path, bool includeInactive) const {
  auto found = Find(path, includeInactive);
  if (!found) throw sys::InvalidOperationException("No UI object at \"" + std::string(path) + "\"");
  return *found;
}

ScreenRect UiProbe::RectOf(std::string_view path) const {
  auto rect = Get(path).GetComponent<RectTransform>();
  if (!rect) throw sys::InvalidOperationException("No RectTransform at \"" + std::string(path) + "\"");
  return ScreenRectOf(*rect);
}

// Corners (100, 40) and (300, 80) give (200, 60).
Vector2 UiProbe::CenterOf(std::string_view path) const {
  const ScreenRect rect = RectOf(path);
  return (rect.min + rect.max) * 0.5f;
}

// The first component found decides, even when its text is empty: an object with an empty label of
// its own does not fall back to a label below it.
std::string UiProbe::TextOf(std::string_view path) const {
  SceneObject& object = Get(path);
  if (auto label = object.GetComponent<TextLabel>()) return label->text();
  if (auto field = object.GetComponent<InputField>()) return field->text();
  if (auto label = object.GetComponentInChildren<TextLabel>()) return label->text();
  return {};
}

void UiProbe::Click(std::string_view path) { TapAt(CenterOf(path)); }

// Each phase gets a frame of its own, so the UI sees the finger down for a frame before it lifts.
void UiProbe::TapAt(Vector2 point) {
  host_.Input().QueueTouch(0, TouchPhase::Began, point);
  host_.Step();
  host_.Input().QueueTouch(0, TouchPhase::Ended, point);
  host_.Step();
}

void UiProbe::Drag(std::string_view path, Vector2 by, int frames) {
  if (frames < 1) throw sys::ArgumentException("A drag takes at least one frame");
  // Measured once, before the touch: an element that follows the finger does not shift the path of
  // the drag.
  const Vector2 from = CenterOf(path);
  host_.Input().QueueTouch(0, TouchPhase::Began, from);
  host_.Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // Counted from the start, not from the last point: `by` (100, 0) in 5 frames gives offsets 20,
    // 40, 60, 80 and 100. With the touch down and the lift the drag takes 7 host frames.
    host_.Input().QueueTouch(0, TouchPhase::Moved, from + by * (static_cast<float>(frame) / frames));
    host_.Step();
  }
  host_.Input().QueueTouch(0, TouchPhase::Ended, from + by);
  host_.Step();
}

// Takes five host frames: two for the tap, one for the text and two after Return. The text has a
// frame of its own before Return is queued, so the field receives it before the edit ends.
void UiProbe::Type(std::string_view path, std::string_view text) {
  Click(path);
  host_.Input().PushText(std::string(text));
  host_.Step();
  host_.Input().QueueKeyPress(KeyCode::Return);
  host_.RunFrames(2);
}

}  // namespace stavo::testing
