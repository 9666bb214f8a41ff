/*
 * An empty exception pointer leaves the object without a value, and AsException answers null both
 * for that and for a value of another type.
 */
#include "Base/Object.h"

#include "Base/Exception.h"

#include <utility>

namespace sys {

Object::Object(std::exception_ptr exception) {
  if (exception) Emplace<std::exception_ptr>(std::move(exception));
}

std::exception_ptr Object::AsException() const {
  const auto* exception = As<std::exception_ptr>();
  return exception ? *exception : nullptr;
}

std::string TextForm<std::exception_ptr>::Format(const std::exception_ptr& value, std::string_view) {
  return ExceptionText(value);
}

}  // namespace sys
