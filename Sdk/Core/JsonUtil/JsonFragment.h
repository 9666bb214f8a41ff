#pragma once
// A piece of JSON built once and inserted into other JSON later, unvalidated, as one value. The
// fragment owns its text; its writer writes into it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Sdk/Core/JsonUtil/IJsonWriter.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace Qalvi::Core::JsonUtil {

class JsonFragment final : public IJsonWriter {
 public:
  explicit JsonFragment(bool prettyPrint);
  // The text validated and normalised; the fragment then holds one value, so a further value gets a comma.
  JsonFragment(std::string_view json, bool prettyPrint);
  // The writer refers to the fragment's own text.
  JsonFragment(const JsonFragment&) = delete;
  JsonFragment& operator=(const JsonFragment&) = delete;

  using IJsonWriter::ArrayBegin;
  using IJsonWriter::ObjectBegin;
  using IJsonWriter::Put;
  using IJsonWriter::Write;

  void WriteNull() override { jsonWriter.WriteNull(); }
  void Write(bool value) override { jsonWriter.Write(value); }
  void Write(std::int32_t value) override { jsonWriter.Write(value); }
  void Write(std::int64_t value) override { jsonWriter.Write(value); }
  void Write(float value) override { jsonWriter.Write(value); }
  void Write(double value) override { jsonWriter.Write(value); }
  void Write(std::string_view text) override { jsonWriter.Write(text); }
  void WriteSerialized(std::string_view json) override { jsonWriter.WriteSerialized(json); }
  void WriteSerialized(std::string_view buffer, bool validate) override {
    jsonWriter.WriteSerialized(buffer, validate);
  }
  void PutNull(std::string_view key) override { jsonWriter.PutNull(key); }
  void Put(std::string_view key, bool value) override { jsonWriter.Put(key, value); }
  void Put(std::string_view key, std::int32_t value) override { jsonWriter.Put(key, value); }
  void Put(std::string_view key, std::int64_t value) override { jsonWriter.Put(key, value); }
  void Put(std::string_view key, float value) override { jsonWriter.Put(key, value); }
  void Put(std::string_view key, double value) override { jsonWriter.Put(key, value); }
  void Put(std::string_view key, std::string_view text) override { jsonWriter.Put(key, text); }
  void PutSerialized(std::string_view key, std::string_view json) override { jsonWriter.PutSerialized(key, json); }
  void ArrayBegin(std::int32_t length) override { jsonWriter.ArrayBegin(length); }
  void ArrayEnd() override { jsonWriter.ArrayEnd(); }
  void ObjectBegin(std::int32_t length) override { jsonWriter.ObjectBegin(length); }
  void ObjectEnd() override { jsonWriter.ObjectEnd(); }
  void ObjectKey(std::string_view key) override { jsonWriter.ObjectKey(key); }

  // The other fragment's current text as one value, unvalidated.
  void Write(const JsonFragment& fragment);
  void Put(std::string_view key, const JsonFragment& fragment) {
    jsonWriter.ObjectKey(key);
    Write(fragment);
  }

  void WriteTo(std::string& buffer) const { buffer += stringWriter; }
  // Whatever was written so far; groups left open stay open.
  const std::string& ToString() const { return stringWriter; }

  friend bool operator==(const JsonFragment& a, const JsonFragment& b) { return a.stringWriter == b.stringWriter; }
  std::size_t GetHashCode() const;

 private:
  std::string stringWriter;
  JsonWriter jsonWriter;
};

}  // namespace Qalvi::Core::JsonUtil
