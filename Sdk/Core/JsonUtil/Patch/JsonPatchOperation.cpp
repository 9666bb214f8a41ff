/*
 * Reads one patch operation from a JSON object and supplies the shared way of writing one into a
 * fresh fragment. Parse first collects the members in whatever order they arrive and picks the
 * subclass only after the object has ended, since "op" may come last. Writing goes the other way,
 * through the virtual ToJson of the chosen subclass.
 */
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperation.h"

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperations.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::Core::JsonUtil {

namespace {

// "op" and "path" must be strings; a null there is a missing value.
std::string RequiredString(JsonReader& reader) {
  std::optional<JsonString> text = reader.ReadString();
  if (!text) throw sys::InvalidOperationException("Nullable object must have a value.");
  return text->ToString();
}

}  // namespace

std::unique_ptr<JsonFragment> JsonPatchOperation::ToJson() const {
  auto fragment = std::make_unique<JsonFragment>(false);
  ToJson(*fragment);
  return fragment;
}

std::unique_ptr<JsonPatchOperation> JsonPatchOperation::Parse(JsonReader& reader) {
  if (!reader.ReadObjectStart()) return nullptr;
  // Stays empty when there is no "op" member; that matches no name below and ends in the
  // exception.
  std::string op;
  std::optional<std::string> path;
  std::optional<std::string> from;
  std::shared_ptr<const JsonFragment> value;
  while (const std::optional<JsonString> key = reader.ReadKey()) {
    if (*key == "op") {
      op = RequiredString(reader);
    } else if (*key == "from") {
      const std::optional<JsonString> text = reader.ReadString();
      // Unlike "op" and "path", a null here is accepted and equals a missing member.
      from = text ? std::optional(text->ToString()) : std::nullopt;
    } else if (*key == "path") {
      path = RequiredString(reader);
    } else if (*key == "value") {
      const sys::Object plain = reader.ReadObject();
      // The value is kept as newly serialized text, not as the characters read. A null leaves the
      // pointer empty, the same as no "value" member.
      if (!plain.IsNull()) value = std::make_shared<const JsonFragment>(PlainJson::Serialize(plain, false), false);
    } else {
      reader.IgnoreObject();
    }
  }
  // Members the chosen operation has no use for, such as "from" on an add, are dropped here.
  if (op == "add") return std::make_unique<JsonPatchOperationAdd>(std::move(path), std::move(value));
  if (op == "remove") return std::make_unique<JsonPatchOperationRemove>(std::move(path));
  if (op == "replace") return std::make_unique<JsonPatchOperationReplace>(std::move(path), std::move(value));
  if (op == "copy") return std::make_unique<JsonPatchOperationCopy>(std::move(from), std::move(path));
  if (op == "move") return std::make_unique<JsonPatchOperationMove>(std::move(from), std::move(path));
  if (op == "test") return std::make_unique<JsonPatchOperationTest>(std::move(path), std::move(value));
  throw sys::Exception(sys::Format("Unexpected operation type: {0}", op));
}

}  // namespace Qalvi::Core::JsonUtil
