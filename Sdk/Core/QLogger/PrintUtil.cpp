/*
 * Turns a boxed log argument or an exception into text, trying the special cases before the
 * value's own text form.
 */
#include "Sdk/Core/QLogger/PrintUtil.h"

#include "Base/Exception.h"

namespace Qalvi::Core::QLogger {

std::string PrintUtil::ConvertToString(const sys::Object& value) {
  if (value.IsNull()) return std::string(NullResult);
  if (const auto* text = value.As<std::string>()) return *text;
  if (value.IsException()) return ExceptionText(value.AsException());
  // The deferred text is produced here; a producer that throws yields "(exceptionThrown)" instead
  // of failing the log call.
  if (const auto* collection = value.As<CollectionText>()) return GuardedText(collection->produce);
  return GuardedText([&] { return value.ToString(); });
}

std::string PrintUtil::ExceptionText(const std::exception_ptr& exception) {
  if (!exception) return {};
  std::string text = sys::ExceptionText(exception);
  const std::string stack = sys::ExceptionStackTrace(exception);
  if (!stack.empty()) text += "\n" + stack;
  return text;
}

}  // namespace Qalvi::Core::QLogger
