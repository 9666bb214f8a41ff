#pragma once
// Objects and arrays whose values the caller parses: `parser(reader)` reads one value each.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Base/OrderedMap.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"

namespace Qalvi::Core::JsonUtil::JsonReaderUtils {

template <class Parser>
using ParsedType = std::remove_cvref_t<std::invoke_result_t<Parser&, JsonReader&>>;

// None for `null`; a repeated key keeps its first place and its last value.
template <class Parser>
std::optional<sys::OrderedMap<std::string, ParsedType<Parser>>> ParseDictionary(JsonReader& reader, Parser parser) {
  const JsonReader::NestingScope nested(reader);
  if (!reader.ReadObjectStart()) return std::nullopt;
  sys::OrderedMap<std::string, ParsedType<Parser>> dictionary;
  while (const std::optional<JsonString> key = reader.ReadKey()) dictionary.Set(key->ToString(), parser(reader));
  return dictionary;
}

// None for `null`.
template <class Parser>
std::optional<std::vector<ParsedType<Parser>>> ParseList(JsonReader& reader, Parser parser) {
  const JsonReader::NestingScope nested(reader);
  if (!reader.ReadArrayStart()) return std::nullopt;
  std::vector<ParsedType<Parser>> list;
  if (reader.ReadArrayInitial()) {
    do list.push_back(parser(reader));
    while (reader.ReadArrayNext());
  }
  return list;
}

}  // namespace Qalvi::Core::JsonUtil::JsonReaderUtils
