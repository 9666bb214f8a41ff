#pragma once
// The rows of the debug console's list, placed by the list's column (full width, their own height):
// a category's heading, and one row per line by its kind: an action's button, a switch's toggle, a
// number's value with − and + buttons, a text's field (its value alone when it cannot be set). Each line
// row answers what shows its value again; after the player ran or changed a line, `changed` runs so
// the console can show every value anew (an action may change other lines). Main thread.

#include <functional>
#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Game/Scenes/DebugConsole/DebugEntry.h"

namespace Plovix::Scenes::DebugConsoleRows {

inline constexpr float kRowHeight = 110;

void Heading(stavo::SceneObject& list, const std::string& category);
std::function<void()> Line(stavo::SceneObject& list, const DebugEntry& entry, const std::function<void()>& changed);

}  // namespace Plovix::Scenes::DebugConsoleRows
