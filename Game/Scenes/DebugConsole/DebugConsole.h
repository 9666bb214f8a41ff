#pragma once
// The in-app debug console of debug builds: an overlay canvas above every scene's canvases, kept
// across scene loads, hidden until the toggle key (F12) opens it and closed by the key again or its
// close button. It lists its lines by category, categories and lines in the order they were added (the
// game's debug options, SROptions, first), scrolled when they do not fit, and reads their values each
// time it opens and after every run or change. While open it covers the screen and takes every touch,
// so none reaches the scene below. Other libraries add lines to the running console (Find) with Add or
// AddAction; an open console shows them from its next update. Reads the key in the update phase; main
// thread. The console owns its lines and the objects
// that show them; the engine owns the console's object.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Input/KeyCode.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scenes/DebugConsole/DebugEntry.h"

namespace Plovix::Scenes {

class DebugConsole final : public stavo::Component {
 public:
  static constexpr stavo::KeyCode ToggleKey = stavo::KeyCode::F12;
  // Above every other canvas, the compliance dialogs' (32767, the highest the platform's own canvases
  // take) too.
  static constexpr int SortingOrder = 32768;

  // Creates the console, hidden, on an object of its own in the running engine, with the SROptions
  // lines and the line that opens the game with a link, and the event system its buttons need when
  // there is none.
  static stavo::Ref<DebugConsole> Create();
  // The running engine's console; none when none was created.
  static stavo::Ref<DebugConsole> Find();

  void Add(DebugEntry entry);
  void AddAction(std::string category, std::string name, std::function<void()> run);
  const std::vector<DebugEntry>& entries() const { return entries_; }

  bool isShown() const;
  void Show();
  void Hide();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The list again, from the lines.
  void Rebuild();
  // Every shown value again, from its line.
  void Refresh() const;

  std::vector<DebugEntry> entries_;
  std::vector<std::function<void()>> refreshers_;
  stavo::Ref<stavo::SceneObject> overlay_;
  stavo::Ref<stavo::SceneObject> frame_;
  // The scroll view of the list, made anew when lines were added since it was built.
  stavo::Ref<stavo::SceneObject> view_;
  bool stale_ = true;
};

}  // namespace Plovix::Scenes
