#pragma once
// Writes JSON text forward-only into a UTF-8 string: inserts the separators, checks the nesting (an
// array is not closed inside an object, a value inside an object follows a key) and, when asked, lays
// the text out on indented lines. Misuse of the nesting raises sys::InvalidOperationException; invalid
// pre-serialized JSON raises sys::ArgumentException. After an error the writer is not used further.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/JsonUtil/IJsonWriter.h"

namespace Qalvi::Core::JsonUtil {

class JsonWriter final : public IJsonWriter {
 public:
  enum class GroupType { Array = 0, Object = 1 };

  // The output must outlive the writer, and no text written may lie in it: the output grows before
  // a text is read.
  JsonWriter(std::string& output, bool prettyPrint);

  // Both take effect from the next line break on.
  bool PrettyPrint;
  std::string TabString = "\t";

  using IJsonWriter::ArrayBegin;
  using IJsonWriter::ObjectBegin;
  using IJsonWriter::Put;
  using IJsonWriter::Write;

  void WriteNull() override;
  void Write(bool value) override;
  void Write(std::int32_t value) override;
  void Write(std::int64_t value) override;
  // Non-finite values, which JSON has no form for, are written as null.
  void Write(float value) override;
  void Write(double value) override;
  void Write(std::string_view text) override;
  void WriteSerialized(std::string_view json) override;
  void WriteSerialized(std::string_view buffer, bool validate) override;
  void PutNull(std::string_view key) override;
  void Put(std::string_view key, bool value) override;
  void Put(std::string_view key, std::int32_t value) override;
  void Put(std::string_view key, std::int64_t value) override;
  void Put(std::string_view key, float value) override;
  void Put(std::string_view key, double value) override;
  void Put(std::string_view key, std::string_view text) override;
  void PutSerialized(std::string_view key, std::string_view json) override;
  void ArrayBegin(std::int32_t length) override;
  void ArrayEnd() override;
  void ObjectBegin(std::int32_t length) override;
  void ObjectEnd() override;
  void ObjectKey(std::string_view key) override;

 private:
  std::size_t Depth() const { return groups.size(); }
  void BeforeValue();
  void AfterValue();
  void EmitNewline(std::size_t indent);
  void WriteRawValue(std::string_view text);
  // BeforeValue's check: inside an object, a value follows its key.
  void CheckValueExpected() const {
    if (!groups.empty() && groups.back() == GroupType::Object && !objectKeyWritten) FailKeyExpected();
  }
  // Compact text, after CheckValueExpected: the comma a value needs put at the start of the piece of
  // text it goes into; the position after it.
  char* PutComma(char* piece) {
    if (comma) *piece++ = ',';
    comma = false;
    return piece;
  }
  [[noreturn]] static void FailKeyExpected();
  [[noreturn]] static void FailGroupEnd(const char* message);
  void WriteCompactValue(std::string_view text);
  // A short text in quotes and escaped, with a key's colon after it, as one piece; inline into its callers.
  template <bool Key>
  [[gnu::always_inline]] inline void WriteCompactString(std::string_view text);
  template <class Number>
  void WriteNumber(Number value);
  void WriteStringEscaped(std::string_view text);
  void GroupBegin(GroupType type, char opening);
  template <class Value>
  void PutValue(std::string_view key, Value value) {
    ObjectKey(key);
    Write(value);
  }
  // Validates pre-serialized JSON while writing it; the characters accepted before an error stay written.
  class SerializedJsonValidator;

  bool comma = false;
  std::vector<GroupType> groups;
  bool objectKeyWritten = false;
  std::string& mWriter;
};

}  // namespace Qalvi::Core::JsonUtil
