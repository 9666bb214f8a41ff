#pragma once
// One operation of a JSON Patch document. Paths are opaque texts passed through unchanged; nothing here
// evaluates them or applies a patch.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Core/JsonUtil/JsonFragment.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"

namespace Qalvi::Core::JsonUtil {

class JsonPatchOperation {
 public:
  virtual ~JsonPatchOperation() = default;

  // Missing when the operation was read without a "path" member.
  const std::optional<std::string>& Path() const { return path; }

  // The operation as one object written into the fragment.
  virtual void ToJson(JsonFragment& fragment) const = 0;
  // A new compact fragment holding the operation.
  std::unique_ptr<JsonFragment> ToJson() const;

  // None for `null`. Syntax errors raise ParseException; an invalid value the writer's
  // sys::ArgumentException; an unknown "op" sys::Exception "Unexpected operation type: {0}"; a null
  // "op" or "path" sys::InvalidOperationException.
  static std::unique_ptr<JsonPatchOperation> Parse(JsonReader& reader);

 protected:
  explicit JsonPatchOperation(std::optional<std::string> path) : path(std::move(path)) {}

 private:
  std::optional<std::string> path;
};

}  // namespace Qalvi::Core::JsonUtil
