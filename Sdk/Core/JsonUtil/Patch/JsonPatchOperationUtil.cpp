/*
 * Converts between a JSON array and a list of patch operations, leaving each element to
 * JsonPatchOperation and keeping null elements in their places in both directions.
 */
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperationUtil.h"

#include "Sdk/Core/JsonUtil/JsonReader.h"

namespace Qalvi::Core::JsonUtil::JsonPatchOperationUtil {

std::optional<Operations> Parse(std::string_view json) {
  JsonReader reader(json, 0);
  if (!reader.ReadArrayStart()) return std::nullopt;
  Operations operations;
  // False for `[]`, which gives an empty list and not none.
  if (reader.ReadArrayInitial()) {
    do operations.push_back(JsonPatchOperation::Parse(reader));
    while (reader.ReadArrayNext());
  }
  return operations;
}

std::unique_ptr<JsonFragment> ToJson(const Operations* operations) {
  auto fragment = std::make_unique<JsonFragment>(false);
  ToJson(operations, *fragment);
  return fragment;
}

void ToJson(const Operations* operations, JsonFragment& fragment) {
  if (!operations) return fragment.WriteNull();
  fragment.ArrayBegin(static_cast<std::int32_t>(operations->size()));
  for (const auto& operation : *operations) {
    // Parse stores an empty pointer for a null element, so an entry must be tested before the
    // call.
    if (operation) {
      operation->ToJson(fragment);
    } else {
      fragment.WriteNull();
    }
  }
  fragment.ArrayEnd();
}

}  // namespace Qalvi::Core::JsonUtil::JsonPatchOperationUtil
