#pragma once
// The class library's exception hierarchy as far as the system's texts and tests name it.
// Each exception knows its full type name, message, inner exception and the stack at construction.

#include <exception>
#include <string>

namespace sys {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}, std::exception_ptr innerException = nullptr);

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  const std::exception_ptr& InnerException() const { return inner_; }
  const std::string& StackTrace() const { return stackTrace_; }

  // "System.ArgumentException" for the class library's types; the dotted C++ name for others.
  virtual std::string TypeFullName() const;
  // "TypeFullName: message"
  std::string ToString() const;

 private:
  std::string message_;
  std::exception_ptr inner_;
  std::string stackTrace_;
};

#define SYS_DECLARE_EXCEPTION(Name, Base, FullName)                       \
  class Name : public Base {                                              \
   public:                                                                \
    using Base::Base;                                                     \
    std::string TypeFullName() const override { return FullName; }       \
  };

SYS_DECLARE_EXCEPTION(SystemException, Exception, "System.SystemException")
SYS_DECLARE_EXCEPTION(ArgumentException, SystemException, "System.ArgumentException")
SYS_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException")
SYS_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "System.ArgumentOutOfRangeException")
SYS_DECLARE_EXCEPTION(InvalidOperationException, SystemException, "System.InvalidOperationException")
SYS_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "System.ObjectDisposedException")
SYS_DECLARE_EXCEPTION(NotSupportedException, SystemException, "System.NotSupportedException")
SYS_DECLARE_EXCEPTION(NotImplementedException, SystemException, "System.NotImplementedException")
SYS_DECLARE_EXCEPTION(FormatException, SystemException, "System.FormatException")
SYS_DECLARE_EXCEPTION(InvalidCastException, SystemException, "System.InvalidCastException")
SYS_DECLARE_EXCEPTION(OverflowException, SystemException, "System.OverflowException")
SYS_DECLARE_EXCEPTION(DivideByZeroException, SystemException, "System.DivideByZeroException")
SYS_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException, "System.IndexOutOfRangeException")
SYS_DECLARE_EXCEPTION(TimeoutException, SystemException, "System.TimeoutException")
SYS_DECLARE_EXCEPTION(KeyNotFoundException, SystemException, "System.Collections.Generic.KeyNotFoundException")

#undef SYS_DECLARE_EXCEPTION

// What every std::exception_ptr offers, whatever it holds (a sys::Exception, another std::exception,
// or something else); all return empty text for a null pointer.
std::string ExceptionTypeName(const std::exception_ptr& exception);
std::string ExceptionMessage(const std::exception_ptr& exception);
std::string ExceptionStackTrace(const std::exception_ptr& exception);
// "TypeFullName: message"
std::string ExceptionText(const std::exception_ptr& exception);

}  // namespace sys
