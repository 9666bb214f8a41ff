#include "Base/Exception.h"

#include <utility>

#include "Base/StackTrace.h"
#include "Base/TypeName.h"

namespace sys {

namespace {

// What an exception of any kind reports; the unknown kind reads as the class library's base exception.
struct ExceptionFacts {
  std::string typeName;
  std::string message;
  std::string stackTrace;
};

ExceptionFacts FactsOf(const std::exception_ptr& exception) {
  if (!exception) return {};
  try {
    std::rethrow_exception(exception);
  } catch (const Exception& known) {
    return {known.TypeFullName(), known.Message(), known.StackTrace()};
  } catch (const std::exception& standard) {
    return {TypeName(typeid(standard)), standard.what(), {}};
  } catch (...) {
    return {"System.Exception", {}, {}};
  }
}

// The class library leaves the separator out when there is no message.
std::string TypeAndMessage(std::string typeName, const std::string& message) {
  return message.empty() ? typeName : typeName + ": " + message;
}

}  // namespace

Exception::Exception(std::string message, std::exception_ptr innerException)
    : message_(std::move(message)), inner_(std::move(innerException)), stackTrace_(CaptureStackTrace(1)) {}

std::string Exception::TypeFullName() const { return DynamicTypeName(*this); }

std::string Exception::ToString() const { return TypeAndMessage(TypeFullName(), message_); }

std::string ExceptionTypeName(const std::exception_ptr& exception) { return FactsOf(exception).typeName; }
std::string ExceptionMessage(const std::exception_ptr& exception) { return FactsOf(exception).message; }
std::string ExceptionStackTrace(const std::exception_ptr& exception) { return FactsOf(exception).stackTrace; }

std::string ExceptionText(const std::exception_ptr& exception) {
  if (!exception) return {};
  ExceptionFacts facts = FactsOf(exception);
  return TypeAndMessage(std::move(facts.typeName), facts.message);
}

}  // namespace sys
