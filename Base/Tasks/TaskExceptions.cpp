#include "Base/Tasks/TaskExceptions.h"

#include <utility>

namespace sys {

namespace {

std::exception_ptr FirstOf(const std::vector<std::exception_ptr>& exceptions) {
  return exceptions.empty() ? nullptr : exceptions.front();
}

// The class library's default message names every inner error, so a logged aggregate says what failed.
std::string DefaultMessage(const std::vector<std::exception_ptr>& exceptions) {
  std::string message = "One or more errors occurred.";
  for (const auto& exception : exceptions) message += " (" + ExceptionMessage(exception) + ")";
  return message;
}

}  // namespace

AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions)
    : AggregateException(DefaultMessage(innerExceptions), innerExceptions) {}

AggregateException::AggregateException(std::string message, std::vector<std::exception_ptr> innerExceptions)
    : Exception(std::move(message), FirstOf(innerExceptions)), innerExceptions_(std::move(innerExceptions)) {}

}  // namespace sys
