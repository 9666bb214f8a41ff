#pragma once
// A named group of strings of a package, with the translators' notes on its keys. The notes travel in
// memory and through merges only; the binary layout has no place for them.

#include <optional>
#include <string>

#include "Base/OrderedMap.h"
#include "Sdk/Localization/Package/LocKeyHash.h"
#include "Sdk/Localization/Package/LocString.h"

namespace Qalvi::Content::QLocalization {

struct LocTranslatorAttributes {
  std::string Comments = {};
  std::string MaxLen = {};  // as the translators wrote it, not a number
  bool DoNotTranslate = false;
};

struct LocBundle {
  sys::OrderedMap<std::string, LocString, LocKeyHash> Strings;
  std::optional<sys::OrderedMap<std::string, LocTranslatorAttributes>> Comments;
};

}  // namespace Qalvi::Content::QLocalization
