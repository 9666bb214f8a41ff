#pragma once
// The text forms of log arguments: none as "(null)", strings as they are, dictionaries and other
// collections element by element, anything else by its own text form ("(exceptionThrown)" when that
// throws). LogArgument turns a value of any type into the argument object a log call formats.

#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Base/Object.h"
#include "Base/OrderedMap.h"
#include "Base/TextForm.h"

namespace Qalvi::Core::QLogger {

// A log argument that is a function returning text: called only when the record is written.
using LazyArgument = std::function<std::string()>;

// The text of a collection argument, produced only when the record is formatted.
struct CollectionText {
  std::function<std::string()> produce;
};

namespace detail {
template <class T>
concept StringLike = std::is_convertible_v<const T&, std::string_view>;

// sys::OrderedMap or a standard map.
template <class T>
concept Dictionary = requires {
  typename T::key_type;
  typename T::mapped_type;
};

template <class T>
concept Collection = std::ranges::input_range<const T> && !StringLike<T>;
}  // namespace detail

class PrintUtil {
 public:
  static constexpr std::string_view NullResult = "(null)";
  static constexpr std::string_view EmptyDictionary = "[  ]";
  static constexpr std::string_view Exception = "(exceptionThrown)";

  static std::string ConvertToString(const sys::Object& value);

  template <class T>
  static std::string ConvertToString(const T& value);

  // "[ { 1 } { 2 } ]" for a collection, "[ { a=1 }, { b=2 } ]" for a dictionary.
  template <class C>
  requires detail::Collection<C>
  static std::string CollectionToString(const C& collection);

  // The type, message and stack of an exception; empty for none.
  static std::string ExceptionText(const std::exception_ptr& exception);

 private:
  template <class T>
  static std::string KeyText(const T& key);
  template <class F>
  static std::string GuardedText(F&& produce);
};

// The argument object for a log call or a Params array: exceptions as exception pointers, functions that
// return text as lazy arguments, collections as text made when the record is formatted (from a copy),
// a null pointer as none.
template <class T>
sys::Object LogArgument(T&& value);

template <class F>
std::string PrintUtil::GuardedText(F&& produce) {
  try {
    return produce();
  } catch (...) {
    return std::string(Exception);
  }
}

template <class T>
std::string PrintUtil::KeyText(const T& key) {
  if constexpr (std::is_same_v<T, sys::Object>) {
    return GuardedText([&] { return key.ToString(); });
  } else {
    return GuardedText([&] { return sys::TextForm<T>::Format(key, {}); });
  }
}

template <class T>
std::string PrintUtil::ConvertToString(const T& value) {
  if constexpr (std::is_same_v<T, sys::Object>) {
    return ConvertToString(value);
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return ConvertToString(LogArgument(value));
  } else if constexpr (detail::StringLike<T>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, std::exception_ptr>) {
    return value ? ExceptionText(value) : std::string(NullResult);
  } else if constexpr (detail::Collection<T>) {
    return CollectionToString(value);
  } else {
    return GuardedText([&] { return sys::TextForm<T>::Format(value, {}); });
  }
}

template <class C>
requires detail::Collection<C> std::string PrintUtil::CollectionToString(const C& collection) {
  if constexpr (detail::Dictionary<C>) {
    if (std::ranges::begin(collection) == std::ranges::end(collection)) return std::string(EmptyDictionary);
    std::string text = "[ ";
    bool first = true;
    for (const auto& [key, element] : collection) {
      if (!first) text += ", ";
      first = false;
      text += "{ " + KeyText(key) + "=" + ConvertToString(element) + " }";
    }
    return text + " ]";
  } else {
    std::string text = "[ ";
    for (const auto& element : collection) text += "{ " + ConvertToString(element) + " } ";
    return text + "]";
  }
}

template <class T>
sys::Object LogArgument(T&& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, sys::Object>) {
    return value;
  } else if constexpr (std::is_null_pointer_v<V>) {
    return {};
  } else if constexpr (std::is_same_v<V, std::exception_ptr>) {
    return sys::Object(value);
  } else if constexpr (std::is_base_of_v<std::exception, V>) {
    return sys::Object(std::make_exception_ptr(value));
  } else if constexpr (std::is_pointer_v<V>) {
    if (value == nullptr) return {};
    if constexpr (detail::StringLike<V>) {
      return sys::Object(std::string_view(value));
    } else {
      return LogArgument(*value);
    }
  } else if constexpr (detail::StringLike<V>) {
    return sys::Object(std::string_view(value));
  } else if constexpr (std::is_invocable_r_v<std::string, V&>) {
    return sys::Object(LazyArgument(std::forward<T>(value)));
  } else if constexpr (detail::Collection<V>) {
    return sys::Object(CollectionText{[copy = V(value)] { return PrintUtil::CollectionToString(copy); }});
  } else {
    return sys::Object(std::forward<T>(value));
  }
}

}  // namespace Qalvi::Core::QLogger
