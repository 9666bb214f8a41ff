/*
 * Writes an event as compact JSON by hand and reads it back with nlohmann's parser. Serialize
 * appends the members in a fixed order, with AppendText and AppendMap writing null for an absent
 * value and AppendEscaped quoting the strings. Deserialize hands each known member to ReadTime,
 * ReadText or ReadMap, which turn null into the empty value and refuse a wrong kind through
 * Refuse.
 */
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"

#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Base/Utf16.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the test below without
    // this cast.
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const sys::Utf8CodePoint codePoint = sys::DecodeUtf8At(text, at);
      if (codePoint.valid) {
        out.append(text.substr(at, codePoint.byteCount));
      } else {
        sys::AppendUtf8(out, kReplacementCharacter);
      }
      // The only step forward on this path, so byteCount must be at least 1 for a bad sequence
      // too, or the loop would not end.
      at += codePoint.byteCount;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          // The escape takes six characters and a terminating zero, seven of the eight bytes.
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          out += escape;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++at;
  }
  out += '"';
}

void AppendText(std::string& out, const std::optional<std::string>& text) {
  if (text) {
    AppendEscaped(out, *text);
  } else {
    out += "null";
  }
}

// An absent map gives null and an empty one gives {}, so reading can tell them apart.
void AppendMap(std::string& out, const std::optional<EventMap>& map) {
  if (!map) {
    out += "null";
    return;
  }
  out += '{';
  bool first = true;
  for (const auto& [key, value] : *map) {
    if (!first) out += ',';
    first = false;
    AppendEscaped(out, key);
    out += ':';
    AppendText(out, value);
  }
  out += '}';
}

// Being noreturn, it lets ReadTime end in a call to it without a return value.
[[noreturn]] void Refuse(std::string_view member, std::string_view what) {
  throw sys::FormatException("Event member '" + std::string(member) + "' " + std::string(what) + ".");
}

std::optional<std::string> ReadText(const nlohmann::ordered_json& value, std::string_view member) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) Refuse(member, "is not a string");
  return value.get<std::string>();
}

std::optional<EventMap> ReadMap(const nlohmann::ordered_json& value, std::string_view member) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_object()) Refuse(member, "is not an object");
  EventMap map;
  // A bad entry is reported under the outer member's name: a number inside d gives "Event member
  // 'd' is not a string."
  for (const auto& [key, entry] : value.items()) map.Set(key, ReadText(entry, member));
  return map;
}

std::int64_t ReadTime(const nlohmann::ordered_json& value) {
  if (value.is_number_integer()) {
    // The parser holds non-negative integers as unsigned. Without this test 9223372036854775808,
    // one above the signed maximum, would turn negative in the conversion below.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      Refuse("t", "is out of range");
    }
    return value.get<std::int64_t>();
  }
  if (value.is_null()) return 0;
  Refuse("t", "is not an integer");
}

}  // namespace

std::string EventJson::Serialize(const Event& anEvent) {
  std::string out = "{\"t\":" + std::to_string(anEvent.t);
  out += ",\"u\":";
  AppendText(out, anEvent.u);
  out += ",\"a\":";
  AppendText(out, anEvent.a);
  out += ",\"e\":";
  AppendText(out, anEvent.e);
  out += ",\"s\":";
  AppendMap(out, anEvent.s);
  out += ",\"d\":";
  AppendMap(out, anEvent.d);
  out += ",\"p\":";
  AppendMap(out, anEvent.p);
  out += '}';
  return out;
}

Event EventJson::Deserialize(std::string_view json) {
  // An ordered document keeps the maps' member order, which the event's maps carry on.
  nlohmann::ordered_json document;
  try {
    document = nlohmann::ordered_json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    // Parser errors are rethrown as the same type Refuse uses, so callers have one exception type
    // to handle for bad text.
    throw sys::FormatException(std::string("Event text is not JSON: ") + error.what());
  }
  if (!document.is_object()) throw sys::FormatException("Event text is not a JSON object.");
  Event ev;
  for (const auto& [name, value] : document.items()) {
    if (name == "t") {
      ev.t = ReadTime(value);
    } else if (name == "u") {
      ev.u = ReadText(value, name);
    } else if (name == "a") {
      ev.a = ReadText(value, name);
    } else if (name == "e") {
      ev.e = ReadText(value, name);
    } else if (name == "s") {
      ev.s = ReadMap(value, name);
    } else if (name == "d") {
      ev.d = ReadMap(value, name);
    } else if (name == "p") {
      ev.p = ReadMap(value, name);
    }
  }
  return ev;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
