/*
 * Adding a line only stores it and marks the list stale; rows are built later, by Show or by an
 * update that finds the console open. Rebuild gathers from the rows functions that read a line's
 * getter and write the value into its widget, and Refresh runs them. Awake has to come first,
 * since it makes the overlay and frame the other steps work on.
 */
#include "Game/Scenes/DebugConsole/DebugConsole.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventSystemTemplate.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Scenes/DebugConsole/DebugConsoleRows.h"
#include "Game/Scenes/DebugConsole/DeepLinkEntry.h"
#include "Game/Scenes/DebugConsole/SROptionsEntries.h"
#include "Game/Scenes/Ui/UiKit.h"

namespace Plovix::Scenes {
namespace {

constexpr float kFrameInset = 40;
// The title reaches from 30 to 110 units below the frame's top and the hint from 110 to 160, so
// both fit in these 180.
constexpr float kTitleHeight = 180;

}  // namespace

stavo::Ref<DebugConsole> DebugConsole::Create() {
  stavo::Engine& engine = stavo::Engine::Current();
  if (!stavo::EventSystem::current()) stavo::EventSystemTemplate::Make().Instantiate(engine.GetWorld(), {}, {});
  stavo::SceneObject& object = *engine.CreateObject("DebugConsole");
  engine.DontDestroyOnLoad(object);
  const auto console = object.AddComponent<DebugConsole>();
  // No row is built here: stale_ starts true, so the first Show builds the list with whatever was
  // added by then.
  for (DebugEntry& entry : SROptionsEntries(std::make_shared<Shell::SROptions>())) console->Add(std::move(entry));
  console->Add(DeepLinkEntry());
  return console;
}

stavo::Ref<DebugConsole> DebugConsole::Find() {
  // Current is asked only when an engine exists; otherwise the answer is an empty Ref.
  return stavo::Engine::Exists() ? stavo::Engine::Current().FindObjectOfType<DebugConsole>()
                                 : stavo::Ref<DebugConsole>();
}

void DebugConsole::Add(DebugEntry entry) {
  entries_.push_back(std::move(entry));
  // Rebuilt in the next update, never here: a line's own action may be what adds the line, and its
  // button must outlive the click.
  stale_ = true;
}

void DebugConsole::AddAction(std::string category, std::string name, std::function<void()> run) {
  Add({std::move(category), std::move(name), DebugAction{std::move(run)}});
}

// The overlay's active flag is the one record of open or closed; a missing overlay counts as
// hidden.
bool DebugConsole::isShown() const {
  const stavo::SceneObject* overlay = overlay_.Get();
  return overlay != nullptr && overlay->ActiveSelf();
}

// Rebuilding comes first because it replaces the refreshers, and values are read before the
// overlay appears. Update also calls this on an open console to take in new lines.
void DebugConsole::Show() {
  if (stale_) Rebuild();
  Refresh();
  if (stavo::SceneObject* overlay = overlay_.Get()) overlay->SetActive(true);
}

void DebugConsole::Hide() {
  if (stavo::SceneObject* overlay = overlay_.Get()) overlay->SetActive(false);
}

void DebugConsole::Awake() {
  stavo::SceneObject& canvas = Ui::Canvas(GetSceneObject(), SortingOrder);
  stavo::SceneObject& overlay = Ui::Panel(canvas, "Overlay", Ui::Fill());
  overlay.SetActive(false);
  overlay_ = overlay;
  Ui::Dimmer(overlay);
  stavo::SceneObject& frame = Ui::Panel(overlay, "Frame", Ui::Fill(kFrameInset));
  Ui::Skin(frame, "panel");
  frame_ = frame;
  Ui::Label(frame, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-240, 80}}, "DEBUG CONSOLE", 64);
  Ui::Label(frame, "Hint", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-240, 50}}, "F12 opens and closes", 36,
            Ui::Colors::Muted);
  const auto close = Ui::IconButton(frame, "Close", Ui::At({1, 1}, {-90, -90}, {120, 120}), "close", 64);
  // Holds a Ref, not `this`, so a click does nothing once the console is gone.
  close->AddClickListener([self = stavo::Ref<DebugConsole>(*this)] {
    if (DebugConsole* console = self.Get()) console->Hide();
  });
}

void DebugConsole::Update() {
  if (stavo::Input::GetKeyDown(ToggleKey)) {
    if (isShown()) {
      Hide();
    } else {
      Show();
    }
  }
  if (stale_ && isShown()) Show();
}

void DebugConsole::Rebuild() {
  stavo::SceneObject* frame = frame_.Get();
  if (frame == nullptr) return;
  // The old view goes together with its refreshers, which write into its widgets.
  if (stavo::SceneObject* old = view_.Get()) stavo::Engine::Current().DestroyImmediate(*old);
  refreshers_.clear();
  stavo::SceneObject& list = Ui::ScrollList(*frame, kTitleHeight, kFrameInset);
  // The list's parent carries the ScrollRect; keeping that object lets the next rebuild remove the
  // whole scroll view.
  view_ = list.GetTransform().Parent()->GetSceneObject();
  const auto column = list.AddComponent<stavo::VerticalLayoutGroup>();
  column->SetChildControlWidth(true);
  column->SetChildForceExpandWidth(true);
  // Rows keep the heights they set themselves, 110 for a line and 88 for a heading.
  column->SetChildControlHeight(false);
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(12);
  column->SetPadding({0, 0, 0, 20});

  // Only refreshes, never rebuilds, because it runs inside the click of a button in this list.
  const auto changed = [self = stavo::Ref<DebugConsole>(*this)] {
    if (const DebugConsole* console = self.Get()) console->Refresh();
  };
  // First appearance decides the order: Data, Notifications, Notifications, Deep Links gives three
  // headings, and a Notifications line added later still joins the second.
  std::vector<std::string> categories;
  for (const DebugEntry& entry : entries_) {
    const bool seen = std::find(categories.begin(), categories.end(), entry.category) != categories.end();
    if (!seen) categories.push_back(entry.category);
  }
  for (const std::string& category : categories) {
    DebugConsoleRows::Heading(list, category);
    for (const DebugEntry& entry : entries_) {
      if (entry.category != category) continue;
      // An action's row answers an empty function, which Refresh could not call without throwing.
      if (auto refresh = DebugConsoleRows::Line(list, entry, changed)) refreshers_.push_back(std::move(refresh));
    }
  }
  // Laid out at once, so the rows are where they are drawn before the next frame's layout pass.
  view_->GetComponent<stavo::ScrollRect>()->Rebuild();
  stale_ = false;
}

void DebugConsole::Refresh() const {
  for (const auto& refresh : refreshers_) refresh();
}

}  // namespace Plovix::Scenes
