#pragma once
// The JSON text of request and response maps: maps of plain values written compactly, and answers read
// with objects as maps and numbers without a fraction as 64-bit integers.

#include <optional>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

// Values nested deeper than this are refused, so that no answer can exhaust the stack.
inline constexpr int MaxJsonDepth = 256;

// Compact JSON of a plain value; raises for a value nested too deep or holding itself.
std::string ToJsonText(const sys::Object& value);
// The value of a JSON text: none, bool, std::string, std::int64_t, double, LooseMapPtr or LooseListPtr;
// std::nullopt when the text is no JSON or nests too deep.
std::optional<sys::Object> ParseJson(std::string_view text);
// The object of a JSON text; null when the text is no JSON object.
Core::Util::LooseMapPtr ParseJsonObject(std::string_view text);

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
