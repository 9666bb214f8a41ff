/*
 * Copies loose structures by mutual recursion: CloneDictionary and CloneList walk one level and
 * CloneValue sends nested containers back to them. AppendObject is the loose-value step of the
 * text output and hands containers to AppendValue.
 */
#include "Sdk/Core/Collections/Structure.h"

namespace Qalvi::Core::Util::CollectionsUtil {

namespace {

// A null map or list pointer fails both tests and is returned as it is. A container reachable by
// two paths is cloned once per path, so the clone does not keep that sharing.
sys::Object CloneValue(const sys::Object& value) {
  if (const auto* map = value.As<LooseMapPtr>(); map && *map) return sys::Object(CloneDictionary(**map));
  if (const auto* list = value.As<LooseListPtr>(); list && *list) return sys::Object(CloneList(**list));
  return value;
}

}  // namespace

LooseMapPtr CloneDictionary(const LooseMap& dict) {
  auto clone = std::make_shared<LooseMap>();
  for (const auto& [key, value] : dict) clone->Add(key, CloneValue(value));
  return clone;
}

LooseListPtr CloneList(const LooseList& list) {
  auto clone = std::make_shared<LooseList>();
  clone->reserve(list.size());
  for (const auto& value : list) clone->push_back(CloneValue(value));
  return clone;
}

namespace detail {

void AppendObject(std::string& builder, const sys::Object& value) {
  if (const auto* text = value.As<std::string>()) {
    builder += *text;
  } else if (const auto* map = value.As<LooseMapPtr>()) {
    AppendValue(builder, *map);
  } else if (const auto* list = value.As<LooseListPtr>()) {
    AppendValue(builder, *list);
  } else if (value.IsNull()) {
    // Needed before the general conversion, which turns none into empty text.
    builder += "null";
  } else {
    builder += ConvertInvariant::ToString(value);
  }
}

}  // namespace detail

}  // namespace Qalvi::Core::Util::CollectionsUtil
