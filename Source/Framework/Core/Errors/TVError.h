#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace TovelGames::Framework::Core {

// The plain record of an error, as callbacks and exceptions carry it.
struct TVError {
  std::int32_t ErrorCode = 0;
  std::int32_t SubErrorCode = 0;
  std::string ErrorMessage;
  std::optional<std::string> DetailMessage;
  std::exception_ptr RootException;

  // A JSON object with the five members; the root exception as its text form, or null.
  std::string ToString() const;
};

struct TVErrorExtensions {
  static TVError Clone(const TVError& error) { return error; }
};

}  // namespace TovelGames::Framework::Core
