#pragma once
// The serializer of plain values into JSON text: none, booleans, integers, floating numbers, text,
// Util::LooseMapPtr and Util::LooseListPtr (what JsonReader::ReadObject gives). Any other value is
// written as its text form. Non-finite numbers are written as null.

#include <string>

#include "Base/Object.h"
#include "Sdk/Core/JsonUtil/IJsonWriter.h"

namespace Qalvi::Core::JsonUtil::PlainJson {

// Maps and lists nested more levels deep than this (or holding themselves) raise
// sys::InvalidOperationException; the reader gives at most as many.
inline constexpr int MaxDepth = 256;

void Write(IJsonWriter& writer, const sys::Object& value);

// Compact, or indented by two blanks a level.
std::string Serialize(const sys::Object& value, bool indented);

}  // namespace Qalvi::Core::JsonUtil::PlainJson
