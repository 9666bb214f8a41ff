#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

#include "Base/Exception.h"
#include <span>

#include "Base/Format.h"
#include "Base/Invariant.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"

namespace TovelGames::Framework::Core {

namespace {

std::string CodePrefix(std::int32_t errorCode) {
  std::string prefix = "[";
  prefix += sys::ToInvariantString(errorCode);
  prefix += "] ";
  return prefix;
}

}  // namespace

TVException TVExceptionHelper::CreateException(std::int32_t errorCode, const std::type_info* source,
                                               const Args& args) {
  return TVException(errorCode, CreateErrorMessage(errorCode, source, args));
}

TVException TVExceptionHelper::CreateException(std::int32_t errorCode, const std::exception_ptr& exception,
                                               const Args& args) {
  return TVException(errorCode, CreateErrorMessage(errorCode, exception, args), exception);
}

TVException TVExceptionHelper::CreateException(std::int32_t errorCode, std::string_view message, const Args& args) {
  return TVException(errorCode, CreateErrorMessage(errorCode, message, args));
}

std::string TVExceptionHelper::CreateErrorMessage(std::int32_t errorCode, const std::type_info* source,
                                                  const Args& args) {
  const auto text = TVErrorRepository::Instance().GetErrorMessage(errorCode);
  if (!text || text->empty()) return CodePrefix(errorCode) + "[message_not_defined]";
  const std::string built =
      CodePrefix(errorCode) + *text + " [source:" + (source ? sys::TypeName(*source) : "undefined_source") + "]";
  return args.empty() ? built : sys::Format(built, std::span<const sys::Object>(args));
}

std::string TVExceptionHelper::CreateErrorMessage(std::int32_t errorCode, const std::exception_ptr& exception,
                                                  const Args& args) {
  return CodePrefix(errorCode) + ArrayToString(args) + ", " + sys::ExceptionText(exception);
}

std::string TVExceptionHelper::CreateErrorMessage(std::int32_t errorCode, std::string_view message,
                                                  const Args& args) {
  if (message.empty()) return CodePrefix(errorCode) + "[message_not_defined]" + ArrayToString(args);
  return CodePrefix(errorCode) + sys::Format(message, std::span<const sys::Object>(args));
}

std::string TVExceptionHelper::ArrayToString(const Args& args) {
  if (args.empty()) return {};
  std::string text = " [args:";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += args[i].ToString();
  }
  return text + "]";
}

}  // namespace TovelGames::Framework::Core
