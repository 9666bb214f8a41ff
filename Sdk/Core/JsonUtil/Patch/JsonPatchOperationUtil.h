#pragma once
// JSON Patch documents: an array of operations, read with the streaming reader and written compactly.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Sdk/Core/JsonUtil/JsonFragment.h"
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperation.h"

namespace Qalvi::Core::JsonUtil::JsonPatchOperationUtil {

// A `null` element is a null entry.
using Operations = std::vector<std::unique_ptr<JsonPatchOperation>>;

// None for the text `null`; the list only when the whole array was read. Text after the array is not examined.
std::optional<Operations> Parse(std::string_view json);

// A missing list (a null pointer) is written as `null`.
std::unique_ptr<JsonFragment> ToJson(const Operations* operations);
void ToJson(const Operations* operations, JsonFragment& fragment);

}  // namespace Qalvi::Core::JsonUtil::JsonPatchOperationUtil
