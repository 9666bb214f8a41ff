#pragma once
// A test's hands and eyes on a headless host's UI. It finds objects by name or path, works them through
// the host's input as a player would (taps, drags and typing each run the frames they take), and reads
// the texts and screen rectangles the player would see. It owns nothing: the host and the scene stay the
// test's; every call steps the host itself, so a test never mixes the probe's frames with its own.
//
// Paths: "Menu/Panel/Ok" is an object named "Menu" anywhere in the scene (the first one depth first over
// the top-level objects in creation order), then its child "Panel", then that one's child "Ok"; a single
// name is found anywhere. Only objects active in the hierarchy are found, unless a call says otherwise.
// Points are screen pixels with the origin at the lower left, as ScreenRect has them.

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo::testing {

class UiProbe {
 public:
  explicit UiProbe(HeadlessHost& host) : host_(host) {}

  // None when nothing matches.
  Ref<SceneObject> Find(std::string_view path, bool includeInactive = false) const;
  // The match; throws sys::InvalidOperationException naming the path when there is none.
  SceneObject& Get(std::string_view path, bool includeInactive = false) const;
  bool Exists(std::string_view path) const { return static_cast<bool>(Find(path)); }

  // The element's rectangle on the screen; throws when it has no RectTransform.
  ScreenRect RectOf(std::string_view path) const;
  Vector2 CenterOf(std::string_view path) const;
  // The text a player reads there: its own text label's, else its input field's, else that of the first
  // active text label below it; the empty text when there is none.
  std::string TextOf(std::string_view path) const;

  // A tap at the element's centre: touch down in one frame, up in the next.
  void Click(std::string_view path);
  void TapAt(Vector2 point);
  // A finger down at the element's centre, moved by `by` in `frames` equal steps (one a frame), lifted.
  void Drag(std::string_view path, Vector2 by, int frames = 5);
  // Focuses the input field by a tap, types `text` in one frame and ends the edit with Return.
  void Type(std::string_view path, std::string_view text);

 private:
  HeadlessHost& host_;
};

}  // namespace stavo::testing
