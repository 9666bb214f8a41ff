/*
 * Two intermediate classes hold the members and the writing code, one for operations with a value
 * and one for those with a source path; their final subclasses only supply the name. Removal needs
 * just the path and stands directly on the base. JsonPatchOperation::Parse selects a class by the
 * same text that ToJson later writes, so a name changed here must change there too.
 */
#pragma once
// The six operations of a JSON Patch document. Each writes "op" first, then its members in a fixed order.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Core/JsonUtil/JsonFragment.h"
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperation.h"

namespace Qalvi::Core::JsonUtil {

// "op", "path", "value"; a missing value is written as null.
class JsonPatchValueOperation : public JsonPatchOperation {
 public:
  // Empty when the operation was read with a null value or without one.
  const std::shared_ptr<const JsonFragment>& Value() const { return value; }
  // Declaring this overload hides the base's ToJson without arguments, which the using declaration
  // brings back.
  void ToJson(JsonFragment& fragment) const override;
  using JsonPatchOperation::ToJson;

 protected:
  JsonPatchValueOperation(std::string_view op, std::optional<std::string> path,
                          std::shared_ptr<const JsonFragment> value)
      : JsonPatchOperation(std::move(path)), op(op), value(std::move(value)) {}

 private:
  // A view that owns nothing: the subclasses pass string literals, which live as long as the
  // program. A subclass passing a temporary string would leave it dangling.
  std::string_view op;
  // Shared and const, so several holders can use one fragment without copying it, and none can
  // change it through this pointer.
  std::shared_ptr<const JsonFragment> value;
};

// "op", "from", "path": the source comes first.
class JsonPatchSourceOperation : public JsonPatchOperation {
 public:
  const std::optional<std::string>& From() const { return from; }
  void ToJson(JsonFragment& fragment) const override;
  using JsonPatchOperation::ToJson;

 protected:
  JsonPatchSourceOperation(std::string_view op, std::optional<std::string> from, std::optional<std::string> path)
      : JsonPatchOperation(std::move(path)), op(op), from(std::move(from)) {}

 private:
  // Must refer to text that outlives the object, as the literals below do.
  std::string_view op;
  std::optional<std::string> from;
};

class JsonPatchOperationAdd final : public JsonPatchValueOperation {
 public:
  JsonPatchOperationAdd(std::optional<std::string> path, std::shared_ptr<const JsonFragment> value)
      : JsonPatchValueOperation("add", std::move(path), std::move(value)) {}
};

class JsonPatchOperationReplace final : public JsonPatchValueOperation {
 public:
  JsonPatchOperationReplace(std::optional<std::string> path, std::shared_ptr<const JsonFragment> value)
      : JsonPatchValueOperation("replace", std::move(path), std::move(value)) {}
};

class JsonPatchOperationTest final : public JsonPatchValueOperation {
 public:
  JsonPatchOperationTest(std::optional<std::string> path, std::shared_ptr<const JsonFragment> value)
      : JsonPatchValueOperation("test", std::move(path), std::move(value)) {}
};

class JsonPatchOperationCopy final : public JsonPatchSourceOperation {
 public:
  // Source first, then target. Both have the same type, so swapped arguments would compile and
  // reverse the operation.
  JsonPatchOperationCopy(std::optional<std::string> from, std::optional<std::string> path)
      : JsonPatchSourceOperation("copy", std::move(from), std::move(path)) {}
};

class JsonPatchOperationMove final : public JsonPatchSourceOperation {
 public:
  JsonPatchOperationMove(std::optional<std::string> from, std::optional<std::string> path)
      : JsonPatchSourceOperation("move", std::move(from), std::move(path)) {}
};

// "op", "path".
class JsonPatchOperationRemove final : public JsonPatchOperation {
 public:
  explicit JsonPatchOperationRemove(std::optional<std::string> path) : JsonPatchOperation(std::move(path)) {}
  void ToJson(JsonFragment& fragment) const override;
  using JsonPatchOperation::ToJson;
};

}  // namespace Qalvi::Core::JsonUtil
