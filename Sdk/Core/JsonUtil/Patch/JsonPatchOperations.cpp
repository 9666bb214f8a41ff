/*
 * Writes each kind of patch operation as one complete object, so that a caller can place it on its
 * own or as an array element.
 */
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperations.h"

namespace Qalvi::Core::JsonUtil {

void JsonPatchValueOperation::ToJson(JsonFragment& fragment) const {
  fragment.ObjectBegin();
  fragment.Put("op", op);
  fragment.Put("path", Path());
  if (value) {
    fragment.Put("value", *value);
  } else {
    // The key is written either way; Parse turns this null back into an empty pointer.
    fragment.PutNull("value");
  }
  fragment.ObjectEnd();
}

void JsonPatchSourceOperation::ToJson(JsonFragment& fragment) const {
  fragment.ObjectBegin();
  fragment.Put("op", op);
  fragment.Put("from", from);
  fragment.Put("path", Path());
  fragment.ObjectEnd();
}

void JsonPatchOperationRemove::ToJson(JsonFragment& fragment) const {
  fragment.ObjectBegin();
  fragment.Put("op", "remove");
  fragment.Put("path", Path());
  fragment.ObjectEnd();
}

}  // namespace Qalvi::Core::JsonUtil
