/*
 * Checks how an ErrorInfo chooses its message and how it prints itself, alone or at the head of a
 * chain of inner errors. Inner errors are shared pointers to const, so a chain is built from the
 * innermost error outwards. An attached exception changes the printed form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/ErrorInfo.h"

namespace {

using Qalvi::Core::Util::ErrorInfo;
using Qalvi::Core::Util::LoadError;

TEST(ErrorInfo, MessageComesFromTheFirstSourceThatIsThere) {
  const auto inner = std::make_shared<const ErrorInfo<>>(sys::Object(), "inner text");
  const auto thrown = std::make_exception_ptr(sys::InvalidOperationException("went wrong"));
  EXPECT_EQ(ErrorInfo<LoadError>(LoadError::NotFound).Message(), "NotFound");
  // The message is optional: a given empty text wins over the error's name, while an absent one
  // falls back to it.
  EXPECT_EQ(ErrorInfo<LoadError>(LoadError::NotFound, "").Message(), "");  // an empty text is a message
  EXPECT_EQ(ErrorInfo<>(sys::Object(), std::nullopt, inner).Message(), "inner text");
  EXPECT_EQ(ErrorInfo<>(sys::Object(), std::nullopt, nullptr, thrown).Message(), "went wrong");
  EXPECT_EQ(ErrorInfo<>(sys::Object()).Message(), "");
  EXPECT_EQ(ErrorInfo<LoadError>(LoadError::NotFound).Error(), LoadError::NotFound);
  // Through the untyped base the error comes back as an object, which still prints the
  // enumerator's name.
  EXPECT_EQ(static_cast<const ErrorInfo<>&>(ErrorInfo<LoadError>(LoadError::Unknown)).Error().ToString(), "Unknown");
}

TEST(ErrorInfo, TextPrintsEveryInnerLevel) {
  const auto third = std::make_shared<const ErrorInfo<>>(sys::Object(3), "c");
  const auto second = std::make_shared<const ErrorInfo<>>(sys::Object(2), "b", third);
  const ErrorInfo<> first(sys::Object(1), "a", second);
  EXPECT_EQ(first.ToString(),
            "Error=1, Message=a.  Inner Error: \nError=2, Message=b.  Inner Error: \nError=3, Message=c.");
  EXPECT_EQ(ErrorInfo<>(sys::Object()).ToString(), "Error=, Message=.");
}

TEST(ErrorInfo, ExceptionFormLeavesTheInnerErrorOut) {
  const auto inner = std::make_shared<const ErrorInfo<>>(sys::Object(2), "inner");
  const sys::InvalidOperationException cause("went wrong");
  // Both an inner error and an exception are given, yet the expected text never mentions "inner".
  const ErrorInfo<LoadError> error(LoadError::InvalidFormat, "bad", inner, std::make_exception_ptr(cause));
  EXPECT_EQ(error.ToString(),
            "Error=InvalidFormat, Message=bad, Exception Type=System.InvalidOperationException, "
            "Exception Message=went wrong, Stack Trace: " +
                cause.StackTrace());
}

}  // namespace
