/*
 * Stores numbers, text, pointers and exceptions in sys::Object and checks what type, text and null
 * state come back. As<T> gives a pointer to the held value, so the tests dereference it to compare
 * values and compare the pointers themselves to see sharing. The last test takes three kinds of
 * content through a copy and then a move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Base/Object.h"

namespace {

TEST(Object, HoldsValuesByExactType) {
  const sys::Object number(42);
  EXPECT_TRUE(number.Is<int>());
  // The type must match exactly: an int is not offered as a long, even on platforms where both
  // have the same size.
  EXPECT_FALSE(number.Is<long>());
  EXPECT_EQ(*number.As<int>(), 42);
  EXPECT_EQ(number.TypeFullName(), "System.Int32");

  const sys::Object text("hello");
  // A string literal is held as std::string, not as a character pointer; ASSERT protects the
  // dereference that follows.
  ASSERT_TRUE(text.Is<std::string>());
  EXPECT_EQ(*text.As<std::string>(), "hello");
  EXPECT_EQ(text.TypeFullName(), "System.String");
}

TEST(Object, NoneIsEmptyText) {
  const sys::Object none;
  EXPECT_TRUE(none.IsNull());
  EXPECT_FALSE(static_cast<bool>(none));
  EXPECT_EQ(none.ToString(), "");
  EXPECT_EQ(none.ToString("D4"), "");
  EXPECT_EQ(none.Type(), typeid(void));
  EXPECT_TRUE(sys::Object(nullptr).IsNull());
  // A null character pointer makes a null Object instead of empty text.
  EXPECT_TRUE(sys::Object(static_cast<const char*>(nullptr)).IsNull());
}

TEST(Object, TextUnderAFormat) {
  EXPECT_EQ(sys::Object(7).ToString("D3"), "007");
  EXPECT_EQ(sys::Object(2.0 / 3.0).ToString("0.000"), "0.667");
  EXPECT_EQ(sys::Object(false).ToString(), "False");
}

TEST(Object, CopiesShareTheValue) {
  const sys::Object original(std::string("shared"));
  const sys::Object copy = original;
  // Both sides are pointers, so equality means one string in memory, not two equal ones.
  EXPECT_EQ(copy.As<std::string>(), original.As<std::string>());
}

TEST(Object, CopiesAndMovesKeepNumbersPointersAndExceptions) {
  const auto pointee = std::make_shared<int>(5);
  std::exception_ptr exception;
  // Thrown and caught so that the pointer refers to an exception that really was in flight.
  try {
    throw std::runtime_error("held");
  } catch (...) {
    exception = std::current_exception();
  }
  sys::Object number(7);
  sys::Object pointer(pointee);
  sys::Object error(exception);
  const sys::Object numberCopy = number;
  const sys::Object pointerCopy = pointer;
  const sys::Object errorCopy = error;
  // The copies above have to be made first, because a move leaves its source null.
  const sys::Object numberMoved = std::move(number);
  const sys::Object pointerMoved = std::move(pointer);
  const sys::Object errorMoved = std::move(error);
  EXPECT_EQ(*numberCopy.As<int>(), 7);
  EXPECT_EQ(*numberMoved.As<int>(), 7);
  // The held type is the shared_ptr itself, so As<int> would not reach the number it points to.
  EXPECT_EQ(*pointerCopy.As<std::shared_ptr<int>>(), pointee);
  EXPECT_EQ(*pointerMoved.As<std::shared_ptr<int>>(), pointee);
  // The three owners are pointee, pointerCopy and pointerMoved; a fourth would mean that the move
  // had left a reference behind.
  EXPECT_EQ(pointee.use_count(), 3) << "the copy and the moved object hold it, the moved-from none";
  EXPECT_TRUE(errorCopy.IsException());
  EXPECT_EQ(errorMoved.AsException(), exception);
  EXPECT_TRUE(number.IsNull() && pointer.IsNull() && error.IsNull());
}

}  // namespace
