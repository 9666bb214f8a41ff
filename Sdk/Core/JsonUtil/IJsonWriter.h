#pragma once
// Forward-only JSON writing: values, keys, groups and pre-serialized JSON text. Texts may be missing
// (a null `const char*` or an empty optional), which writes `null`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::Core::JsonUtil {

class IJsonWriter {
 public:
  virtual ~IJsonWriter() = default;

  virtual void WriteNull() = 0;
  virtual void Write(bool value) = 0;
  virtual void Write(std::int32_t value) = 0;
  virtual void Write(std::int64_t value) = 0;
  virtual void Write(float value) = 0;
  virtual void Write(double value) = 0;
  virtual void Write(std::string_view text) = 0;
  // Validated and normalised: white space outside strings is dropped (re-emitted when pretty-printing).
  virtual void WriteSerialized(std::string_view json) = 0;
  // Unvalidated when `validate` is false: copied unchanged.
  virtual void WriteSerialized(std::string_view buffer, bool validate) = 0;
  virtual void PutNull(std::string_view key) = 0;
  virtual void Put(std::string_view key, bool value) = 0;
  virtual void Put(std::string_view key, std::int32_t value) = 0;
  virtual void Put(std::string_view key, std::int64_t value) = 0;
  virtual void Put(std::string_view key, float value) = 0;
  virtual void Put(std::string_view key, double value) = 0;
  virtual void Put(std::string_view key, std::string_view text) = 0;
  virtual void PutSerialized(std::string_view key, std::string_view json) = 0;
  // The length is a hint only.
  virtual void ArrayBegin(std::int32_t length) = 0;
  virtual void ArrayEnd() = 0;
  virtual void ObjectBegin(std::int32_t length) = 0;
  virtual void ObjectEnd() = 0;
  virtual void ObjectKey(std::string_view key) = 0;

  // Texts that may be missing, and the overloads that keep a string literal from turning into a bool.
  void Write(const char* text) {
    if (text == nullptr) return WriteNull();
    Write(std::string_view(text));
  }
  void Write(const std::string& text) { Write(std::string_view(text)); }
  void Write(const std::optional<std::string>& text) {
    if (!text.has_value()) return WriteNull();
    Write(std::string_view(text.value()));
  }
  void Put(std::string_view key, const char* text) {
    if (text == nullptr) return PutNull(key);
    Put(key, std::string_view(text));
  }
  void Put(std::string_view key, const std::string& text) { Put(key, std::string_view(text)); }
  void Put(std::string_view key, const std::optional<std::string>& text) {
    if (!text.has_value()) return PutNull(key);
    Put(key, std::string_view(text.value()));
  }
  void ArrayBegin() { ArrayBegin(0); }
  void ObjectBegin() { ObjectBegin(0); }
};

}  // namespace Qalvi::Core::JsonUtil
