#pragma once
// The ad engine's JSON reader and record mapping. Unlike the core's JsonReader::ReadObject, which gives
// every number as a double, it gives whole numbers as 64-bit integers (a whole number beyond their
// range as a double) and other numbers as doubles, so that exact-type reads can tell them apart;
// objects become loose maps in member order, arrays loose lists. Malformed text, or text nested deeper
// than MaxDepth, reads as none: nothing escapes to the caller.
//
// JsonFields maps an object's members onto a record's fields by exact name, as the platform's mapping
// of plain records does: a missing member, or one whose value does not fit the field, leaves the field
// at its initial value; null clears a text field.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE::AdJson {

inline constexpr int MaxDepth = 256;

// The value of the text; none when it is not JSON.
std::optional<sys::Object> Read(std::string_view text);
// The object of the text; null when the text is not a JSON object.
Core::Util::LooseMapPtr ReadObject(std::string_view text);
// ReadObject of a present text.
Core::Util::LooseMapPtr ReadObject(const std::optional<std::string>& text);

class JsonFields {
 public:
  explicit JsonFields(const Core::Util::LooseMap& members) : members_(members) {}

  void Read(std::string_view name, std::optional<std::string>& field) const;
  void Read(std::string_view name, bool& field) const;
  // Whole numbers within the field's range only.
  void Read(std::string_view name, std::int32_t& field) const;
  void Read(std::string_view name, std::int64_t& field) const;
  // Any number.
  void Read(std::string_view name, double& field) const;
  void Read(std::string_view name, float& field) const;

 private:
  const sys::Object* Member(std::string_view name) const;

  const Core::Util::LooseMap& members_;
};

}  // namespace Qalvi::QADE::AdJson
