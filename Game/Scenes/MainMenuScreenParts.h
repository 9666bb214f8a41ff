#pragma once
// What the builders of the "MainMenu" scene's screens share: binding a button to a screen's handler,
// a hidden screen under the stack, the frames of the panels and popups, and the builders of each group
// of screens. Positions and sizes are in reference units. Main thread, while building the scene.

#include <string>
#include <utility>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Scenes::MainMenuParts {

inline constexpr stavo::Vector2 kCentre{0.5f, 0.5f};
inline constexpr stavo::Vector2 kTop{0.5f, 1};
inline constexpr stavo::Vector2 kBottom{0.5f, 0};
inline constexpr stavo::Vector2 kTopLeft{0, 1};
inline constexpr stavo::Vector2 kTopRight{1, 1};
inline constexpr stavo::Vector2 kLeft{0, 0.5f};
inline constexpr stavo::Vector2 kRight{1, 0.5f};
// The alignment of a text that reads on from the picture on its left; other texts are centred.
inline constexpr auto kStart = stavo::HorizontalTextAlignment::Left;

using Key = Shell::LocalizationKeys;
using Ui::OnClick;

// A screen under the stack's object, hidden until it is presented, filling the canvas.
template <class T, class... Args>
stavo::Ref<T> Screen(stavo::SceneObject& menus, const std::string& name, Args&&... args) {
  stavo::SceneObject& object = Ui::Panel(menus, name, Ui::Fill());
  object.SetActive(false);
  return object.AddComponent<T>(std::forward<Args>(args)...);
}

// The round close button in a frame's upper right corner.
stavo::Ref<stavo::Button> CloseButton(stavo::SceneObject& frame);

// A popup's dimmed backdrop and its sliding panel with its title and close button; the popup's content
// goes on the panel.
stavo::SceneObject& PopupPanel(const stavo::Ref<Shell::MenuSystem::Popup>& popup, const Ui::Text& title,
                               stavo::Vector2 size);

// The frame of a panel that grows out of its opener: the panel's picture on the screen's own
// rectangle, its content (shown once open) with the title. The screen is placed so that its growing
// keeps the corner at `pivot` and ends `inset` units inside the canvas (`top` below its top).
stavo::SceneObject& GrowingPanel(stavo::SceneObject& screen, const Ui::Text& title, stavo::Vector2 pivot, float top);

struct Openers {
  stavo::Ref<stavo::Button> store;
  stavo::Ref<stavo::Button> settings;
};

Openers BuildMain(stavo::SceneObject& menus, const stavo::Ref<Game::MainMenu>& main);
void BuildLevels(stavo::SceneObject& menus, const stavo::Ref<Game::MainMenu>& main);
void BuildSettings(stavo::SceneObject& menus, const stavo::Ref<stavo::Button>& opener);
void BuildStore(stavo::SceneObject& menus, const stavo::Ref<stavo::Button>& opener);
void BuildOffers(stavo::SceneObject& menus);
void BuildMessages(stavo::SceneObject& menus);

}  // namespace Plovix::Scenes::MainMenuParts
