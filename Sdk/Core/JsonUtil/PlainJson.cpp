/*
 * Walks a loosely typed value recursively and picks the writer call by the type the object holds.
 * Write starts the walk at depth 0, and Serialize runs the same walk over a JsonWriter that fills
 * a local string. The depth handed down the recursion is what stops a container that holds itself.
 */
#include "Sdk/Core/JsonUtil/PlainJson.h"

#include <cstdint>

#include "Base/Exception.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace Qalvi::Core::JsonUtil::PlainJson {

namespace {

template <class Number>
bool WriteIfHeld(IJsonWriter& writer, const sys::Object& value) {
  const Number* number = value.As<Number>();
  if (number) writer.Write(*number);
  // Tells whether the type matched, not what the number was: a held false or 0 still returns true
  // and ends the chain of attempts in WriteAtDepth.
  return number != nullptr;
}

void EnterContainer(int depth) {
  // Runs before a container is opened, so depths 0 to 255 pass and the 257th nested level throws.
  // What was already written stays in the writer's output.
  if (depth >= MaxDepth) {
    throw sys::InvalidOperationException("The value nests too deeply to be written as JSON (or holds itself).");
  }
}

void WriteAtDepth(IJsonWriter& writer, const sys::Object& value, int depth) {
  if (value.IsNull()) {
    writer.WriteNull();
  } else if (const auto* map = value.As<Util::LooseMapPtr>()) {
    // The object can hold a map pointer that is itself null, which must not be dereferenced below.
    if (!*map) return writer.WriteNull();
    EnterContainer(depth);
    writer.ObjectBegin(static_cast<std::int32_t>((*map)->Size()));
    for (const auto& [key, member] : **map) {
      writer.ObjectKey(key);
      WriteAtDepth(writer, member, depth + 1);
    }
    writer.ObjectEnd();
  } else if (const auto* list = value.As<Util::LooseListPtr>()) {
    if (!*list) return writer.WriteNull();
    EnterContainer(depth);
    writer.ArrayBegin(static_cast<std::int32_t>((*list)->size()));
    for (const sys::Object& element : **list) WriteAtDepth(writer, element, depth + 1);
    writer.ArrayEnd();
  } else if (const auto* text = value.As<std::string>()) {
    writer.Write(*text);
  } else if (!(WriteIfHeld<bool>(writer, value) || WriteIfHeld<double>(writer, value) ||
               WriteIfHeld<float>(writer, value) || WriteIfHeld<std::int32_t>(writer, value) ||
               WriteIfHeld<std::int64_t>(writer, value))) {
    writer.Write(value.ToString());
  }
}

}  // namespace

void Write(IJsonWriter& writer, const sys::Object& value) { WriteAtDepth(writer, value, 0); }

std::string Serialize(const sys::Object& value, bool indented) {
  std::string text;
  JsonWriter writer(text, indented);
  writer.TabString = "  ";
  Write(writer, value);
  return text;
}

}  // namespace Qalvi::Core::JsonUtil::PlainJson
