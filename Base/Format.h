#pragma once
// Composite formatting: "{0}", "{0,width}", "{0,-width}", "{0:format}", "{{" and "}}".

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Object.h"

namespace sys {

// Throws sys::FormatException for a malformed format or an index without an argument.
std::string Format(std::string_view format, std::span<const Object> args);

inline std::string Format(std::string_view format, std::initializer_list<Object> args) {
  return Format(format, std::span<const Object>(args.begin(), args.size()));
}

template <class... Args>
  requires(sizeof...(Args) > 0)
std::string Format(std::string_view format, const Args&... args) {
  const Object objects[] = {Object(args)...};
  return Format(format, std::span<const Object>(objects));
}

}  // namespace sys
