#pragma once
// The loosely typed data the parent company's JSON reader produces and its back-end clients read: maps
// from text to any value (a number of any width, a boolean, text, a nested map, a list, none or any
// other object) kept in insertion order, and lists of any values. Nested maps and lists are shared by
// pointer, so a nested structure can be changed in place and cloning means something.

#include <memory>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "Base/OrderedMap.h"
#include "Base/TypeName.h"

namespace Qalvi::Core::Util {

using LooseMap = sys::OrderedMap<std::string, sys::Object>;
using LooseList = std::vector<sys::Object>;
// The one concrete form of a nested map or list inside a loose value.
using LooseMapPtr = std::shared_ptr<LooseMap>;
using LooseListPtr = std::shared_ptr<LooseList>;

}  // namespace Qalvi::Core::Util

// The class library's names, which error texts and logs print for these values.
template <>
struct sys::TypeNameOf<Qalvi::Core::Util::LooseMapPtr> {
  static std::string Get() { return "System.Collections.Generic.Dictionary`2[System.String,System.Object]"; }
};
template <>
struct sys::TypeNameOf<Qalvi::Core::Util::LooseListPtr> {
  static std::string Get() { return "System.Collections.Generic.List`1[System.Object]"; }
};
