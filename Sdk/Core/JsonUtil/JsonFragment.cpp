/*
 * Builds fragments, empty or from JSON text, and inserts one fragment's text into another through
 * the writer, which appends to the string the fragment owns.
 */
#include "Sdk/Core/JsonUtil/JsonFragment.h"

#include <functional>

namespace Qalvi::Core::JsonUtil {

namespace {
constexpr std::size_t kInitialCapacity = 64;
}  // namespace

JsonFragment::JsonFragment(bool prettyPrint) : jsonWriter(stringWriter, prettyPrint) {
  stringWriter.reserve(kInitialCapacity);
}

JsonFragment::JsonFragment(std::string_view json, bool prettyPrint) : jsonWriter(stringWriter, prettyPrint) {
  stringWriter.reserve(json.size());
  jsonWriter.WriteSerialized(json);
}

void JsonFragment::Write(const JsonFragment& fragment) {
  if (&fragment == this) {
    const std::string copy = stringWriter;  // the separator written first may move the text
    jsonWriter.WriteSerialized(copy, false);
  } else {
    jsonWriter.WriteSerialized(fragment.stringWriter, false);
  }
}

// Hashes the same text that operator== compares, so equal fragments hash alike; fragments
// differing only in white space count as different.
std::size_t JsonFragment::GetHashCode() const { return std::hash<std::string>{}(stringWriter); }

}  // namespace Qalvi::Core::JsonUtil
