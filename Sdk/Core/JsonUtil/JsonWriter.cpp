#include "Sdk/Core/JsonUtil/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil {

namespace {

void AppendUnicodeEscape(std::string& output, char32_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  output += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) output += kHex[(code >> shift) & 0xF];
}

// The ASCII characters a JSON string holds as they are: not a control, DEL, a quote or a backslash.
constexpr auto kStandsForItself = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0x20; c < 0x7F; ++c) table[c] = c != '"' && c != '\\';
  return table;
}();

template <class Integer>
void WriteDigits(std::string& output, Integer value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  output.append(digits.data(), end);
}

template <class Floating>
std::string FloatingText(Floating value) {
  return std::isfinite(value) ? sys::ToInvariantString(value) : std::string("null");
}

}  // namespace

JsonWriter::JsonWriter(std::string& output, bool prettyPrint) : PrettyPrint(prettyPrint), mWriter(output) {
  groups.reserve(10);
}

void JsonWriter::BeforeValue() {
  if (!groups.empty() && groups.back() == GroupType::Object && !objectKeyWritten) {
    throw sys::InvalidOperationException("Attempted to write a value when an object key was expected.");
  }
  if (comma) {
    mWriter += ',';
    EmitNewline(Depth());
  }
  comma = false;
}

void JsonWriter::AfterValue() {
  comma = true;
  objectKeyWritten = false;
}

void JsonWriter::EmitNewline(std::size_t indent) {
  if (!PrettyPrint) return;
  mWriter += '\n';
  for (std::size_t i = 0; i < indent; ++i) mWriter += TabString;
}

void JsonWriter::WriteRawValue(std::string_view text) {
  BeforeValue();
  mWriter += text;
  AfterValue();
}

void JsonWriter::WriteNull() { WriteRawValue("null"); }
void JsonWriter::Write(bool value) { WriteRawValue(value ? "true" : "false"); }
void JsonWriter::Write(std::int32_t value) {
  BeforeValue();
  WriteDigits(mWriter, value);
  AfterValue();
}

void JsonWriter::Write(std::int64_t value) {
  BeforeValue();
  WriteDigits(mWriter, value);
  AfterValue();
}

void JsonWriter::Write(float value) { WriteRawValue(FloatingText(value)); }
void JsonWriter::Write(double value) { WriteRawValue(FloatingText(value)); }

void JsonWriter::Write(std::string_view text) {
  BeforeValue();
  WriteStringEscaped(text);
  AfterValue();
}

void JsonWriter::WriteStringEscaped(std::string_view text) {
  mWriter += '"';
  // Characters that stand for themselves are copied a run at a time.
  std::size_t runStart = 0;
  const auto flushRun = [&](std::size_t end) { mWriter.append(text.data() + runStart, end - runStart); };
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (kStandsForItself[byte]) {
      ++at;
      continue;
    }
    if (byte >= 0x80) {
      const sys::Utf8CodePoint decoded = sys::DecodeUtf8At(text, at);
      if (decoded.valid && decoded.value > 0x9F) {
        at += decoded.byteCount;
        continue;
      }
      flushRun(at);
      if (decoded.value <= 0x9F) {
        AppendUnicodeEscape(mWriter, decoded.value);  // the C1 controls
      } else {
        sys::AppendUtf8(mWriter, decoded.value);  // U+FFFD for an ill-formed sequence
      }
      at += decoded.byteCount;
      runStart = at;
      continue;
    }
    flushRun(at);
    switch (byte) {
      case '\b': mWriter += "\\b"; break;
      case '\t': mWriter += "\\t"; break;
      case '\n': mWriter += "\\n"; break;
      case '\f': mWriter += "\\f"; break;
      case '\r': mWriter += "\\r"; break;
      case '"': mWriter += "\\\""; break;
      case '\\': mWriter += "\\\\"; break;
      default: AppendUnicodeEscape(mWriter, byte);  // the other C0 controls and DEL
    }
    runStart = ++at;
  }
  flushRun(text.size());
  mWriter += '"';
}

void JsonWriter::ObjectKey(std::string_view key) {
  objectKeyWritten = true;
  BeforeValue();
  WriteStringEscaped(key);
  mWriter += ':';
}

void JsonWriter::PutNull(std::string_view key) {
  ObjectKey(key);
  WriteNull();
}
void JsonWriter::Put(std::string_view key, bool value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, std::int32_t value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, std::int64_t value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, float value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, double value) { PutValue(key, value); }
void JsonWriter::Put(std::string_view key, std::string_view text) { PutValue(key, text); }

void JsonWriter::PutSerialized(std::string_view key, std::string_view json) {
  ObjectKey(key);
  WriteSerialized(json);
}

void JsonWriter::GroupBegin(GroupType type, char opening) {
  BeforeValue();
  mWriter += opening;
  EmitNewline(Depth() + 1);
  groups.push_back(type);
  // A group opened right after a key starts afresh: an object's first value still needs its own key.
  objectKeyWritten = false;
}

void JsonWriter::ArrayBegin(std::int32_t) { GroupBegin(GroupType::Array, '['); }
void JsonWriter::ObjectBegin(std::int32_t) { GroupBegin(GroupType::Object, '{'); }

void JsonWriter::ArrayEnd() {
  if (groups.empty()) throw sys::InvalidOperationException("Attempted to end an array while not in an array.");
  const GroupType closed = groups.back();
  groups.pop_back();
  if (closed == GroupType::Object) {
    throw sys::InvalidOperationException("Attempted to end an array while inside an object.");
  }
  EmitNewline(Depth());
  mWriter += ']';
  AfterValue();
}

void JsonWriter::ObjectEnd() {
  if (groups.empty()) throw sys::InvalidOperationException("Attempted to end an object while not in an object.");
  const GroupType closed = groups.back();
  groups.pop_back();
  if (closed != GroupType::Object) {
    throw sys::InvalidOperationException("Attempted to end an object while inside an array.");
  }
  EmitNewline(Depth());
  mWriter += '}';
  AfterValue();
}

void JsonWriter::WriteSerialized(std::string_view json) { WriteSerialized(json, true); }

}  // namespace Qalvi::Core::JsonUtil
