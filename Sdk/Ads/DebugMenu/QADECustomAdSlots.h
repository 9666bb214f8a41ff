#pragma once
// The tester's own ad slots of the debug menu, kept in the engine's preferences under their kind code:
// each kind's value is its slot names joined by ":" behind an empty first element (":A:B" for A and
// B). Only five kinds are kept; the menu adds slots and never removes them. Main thread.

#include <array>
#include <string>
#include <string_view>

#include "Base/OrderedMap.h"

namespace Qalvi::QADE::DebugMenu::QADECustomAdSlots {

// The kinds kept, in the order they are read.
inline constexpr std::array<std::string_view, 5> Kinds{"BAN", "PRE", "I12", "RWD", "CC"};

bool IsKept(std::string_view kind);
// Every stored slot name to its kind, in the order stored; a name stored under two kinds keeps the
// later kind. The first element of each value is not a name, whatever it holds.
sys::OrderedMap<std::string, std::string> Load();
// Appends the name to the kind's value, unsaved; an empty or repeated name is stored too.
void Append(std::string_view kind, const std::string& name);

}  // namespace Qalvi::QADE::DebugMenu::QADECustomAdSlots
