#pragma once
// Builds TVExceptions and their messages in the framework's three forms. Every message begins with
// the code in brackets.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Errors/TVException.h"

namespace TovelGames::Framework::Core {

struct TVExceptionHelper {
  using Args = std::vector<sys::Object>;

  // The registered text, then " [source:<type>]" (or "undefined_source"), filled with args.
  static TVException CreateException(std::int32_t errorCode, const std::type_info* source, const Args& args = {});
  // The argument list and the root exception's text; the exception becomes the root exception.
  static TVException CreateException(std::int32_t errorCode, const std::exception_ptr& exception,
                                     const Args& args = {});
  // The caller's text filled with args; the registry is not consulted.
  static TVException CreateException(std::int32_t errorCode, std::string_view message, const Args& args = {});

  static std::string CreateErrorMessage(std::int32_t errorCode, const std::type_info* source, const Args& args = {});
  static std::string CreateErrorMessage(std::int32_t errorCode, const std::exception_ptr& exception,
                                        const Args& args = {});
  static std::string CreateErrorMessage(std::int32_t errorCode, std::string_view message, const Args& args = {});

  // " [args:a, b]"; empty for no arguments.
  static std::string ArrayToString(const Args& args);
};

}  // namespace TovelGames::Framework::Core
