/*
 * Builds exceptions of several kinds, mostly as std::exception_ptr, and checks the type name,
 * message, text and stack trace read from them. The free functions take any exception_ptr,
 * including one that holds a standard exception, a plain int or nothing, while the member
 * functions need a sys::Exception. The last test carries an exception inside a sys::Object and
 * expects the same text form.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Base/Exception.h"
#include "Base/Object.h"

namespace Acme {
// Adds nothing but the inherited constructors, yet the table below expects "Acme.CustomFailure",
// so the reported name has to come from the type itself, namespace included.
class CustomFailure : public sys::Exception {
  using Exception::Exception;
};
}  // namespace Acme

namespace {

TEST(Exception, TextFormsOverEveryKindOfException) {
  struct Case {
    std::exception_ptr exception;
    std::string typeName;
    std::string message;
    std::string text;
  };
  // The text joins name and message with ": ", and drops the separator when the message is empty.
  // A thrown value that is no exception class, such as 42, reports as "System.Exception" without a
  // message, and a null pointer gives three empty strings.
  const Case cases[] = {
      {std::make_exception_ptr(sys::ArgumentException("bad key")), "System.ArgumentException", "bad key",
       "System.ArgumentException: bad key"},
      {std::make_exception_ptr(sys::KeyNotFoundException("missing")), "System.Collections.Generic.KeyNotFoundException",
       "missing", "System.Collections.Generic.KeyNotFoundException: missing"},
      {std::make_exception_ptr(Acme::CustomFailure("boom")), "Acme.CustomFailure", "boom", "Acme.CustomFailure: boom"},
      {std::make_exception_ptr(std::runtime_error("io")), "std.runtime_error", "io", "std.runtime_error: io"},
      {std::make_exception_ptr(42), "System.Exception", "", "System.Exception"},
      {std::make_exception_ptr(sys::FormatException()), "System.FormatException", "", "System.FormatException"},
      {nullptr, "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ExceptionTypeName(c.exception), c.typeName);
    EXPECT_EQ(sys::ExceptionMessage(c.exception), c.message);
    EXPECT_EQ(sys::ExceptionText(c.exception), c.text);
  }
}

TEST(Exception, KeepsInnerExceptionAndHierarchy) {
  const auto inner = std::make_exception_ptr(std::logic_error("root cause"));
  const sys::InvalidOperationException outer("wrapped", inner);
  EXPECT_EQ(outer.ToString(), "System.InvalidOperationException: wrapped");
  EXPECT_STREQ(outer.what(), "wrapped");
  EXPECT_EQ(sys::ExceptionMessage(outer.InnerException()), "root cause");
  // EXPECT_THROW also accepts a derived type, so naming the base class here checks the inheritance
  // that catch clauses rely on.
  EXPECT_THROW(throw sys::ArgumentNullException("db"), sys::ArgumentException);
  EXPECT_THROW(throw sys::ObjectDisposedException("gone"), sys::SystemException);
}

// Kept out of line so that the function has its own stack frame when the exception is constructed.
[[gnu::noinline]] void ThrowFromNamedFunction() { throw sys::TimeoutException("late"); }

TEST(Exception, CapturesTheStackAtConstruction) {
  try {
    ThrowFromNamedFunction();
  } catch (const sys::Exception& error) {
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // trace begins with this prefix; an empty trace gives npos and fails.
    EXPECT_EQ(error.StackTrace().rfind("   at ", 0), 0u) << error.StackTrace();
    EXPECT_EQ(sys::ExceptionStackTrace(std::current_exception()), error.StackTrace());
  }
  // A standard exception records no stack, and asking for it gives empty text, not an error.
  EXPECT_EQ(sys::ExceptionStackTrace(std::make_exception_ptr(std::runtime_error("x"))), "");
}

TEST(Exception, ObjectHoldsAnException) {
  const auto error = std::make_exception_ptr(sys::NotSupportedException("nope"));
  const sys::Object object(error);
  EXPECT_TRUE(object.IsException());
  // Comparing exception_ptr values asks whether both refer to the same exception object, not
  // whether their texts agree.
  EXPECT_EQ(object.AsException(), error);
  EXPECT_EQ(object.ToString(), "System.NotSupportedException: nope");
  // A null exception_ptr makes a null Object, not one that holds an exception.
  EXPECT_TRUE(sys::Object(std::exception_ptr()).IsNull());
  EXPECT_EQ(sys::Object(5).AsException(), nullptr);
}

}  // namespace
