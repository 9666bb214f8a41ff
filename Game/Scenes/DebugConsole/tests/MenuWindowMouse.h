#pragma once
// The mouse on the ad engine's debug menu in a desktop window, for the window tests: elements found by
// name and clicked at their centre, the menu's cells by id, its dialogs answered with OK. Each click
// waits until the window has read the press and then the release. Main thread.

#include <functional>
#include <string>

#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Scenes::testing {

class MenuWindowMouse {
 public:
  virtual ~MenuWindowMouse() = default;

  void RunFrames(int frames);
  // Frames until `done` holds, against the window tests' wall-clock guard: the local server's answers and
  // the engine's delayed runs come in real time, however many frames a machine runs meanwhile.
  bool RunUntil(const std::function<bool()>& done);
  // The object of that name once the menu shows it (a page opened by the last click may come a few
  // frames later).
  stavo::SceneObject& Named(const std::string& name);
  static stavo::SceneObject& ChildOf(stavo::SceneObject& parent, const std::string& name);
  // The mouse pressed and released on the element's centre, in window pixels from the top left.
  void ClickOn(stavo::SceneObject& element);
  // Clicks the cell once the menu shows it.
  void ClickCell(const std::string& id);
  // OK on every dialog the menu shows, up to ten.
  void DismissDialogs();

 protected:
  virtual stavo::DesktopHost& WindowHost() = 0;
};

}  // namespace Plovix::Scenes::testing
