#include "Source/Framework/Core/Errors/TVErrorRepository.h"

#include <span>

#include "Base/Format.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

namespace TovelGames::Framework::Core {

TVErrorRepository& TVErrorRepository::Instance() {
  static TVErrorRepository repository;
  return repository;
}

void TVErrorRepository::Start() {
  if (flagStarted_) return;
  Reset();
  flagStarted_ = true;
}

void TVErrorRepository::Reset() {
  errorRepo_.clear();
  RegisterError(TVCoreErrors::ErrorMessageMap());
}

void TVErrorRepository::RegisterError(std::int32_t errorCode, std::string_view errorMessage) {
  if (errorCode < 1 || errorMessage.empty()) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ErrorRepositoryCannotRegister,
                                             "Cannot register error to repository. Reason: Invalid parameters...");
  }
  if (errorCode == TVCoreErrors::ErrorRepositoryCannotRegister || errorRepo_.contains(errorCode)) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ErrorRepositoryCannotRegister,
                                             "Cannot register error to repository. Reason: Error code already registered...");
  }
  errorRepo_.emplace(errorCode, std::string(errorMessage));
}

void TVErrorRepository::RegisterError(const ErrorMap& errorMap) {
  if (errorMap.empty()) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::ErrorRepositoryCannotRegister,
                                             "Cannot register error to repository. Reason: Invalid parameters...");
  }
  for (const auto& [code, message] : errorMap) RegisterError(code, message);
}

std::optional<std::string> TVErrorRepository::GetErrorMessage(std::int32_t errorCode) {
  Start();
  const auto found = errorRepo_.find(errorCode);
  if (found == errorRepo_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> TVErrorRepository::GetErrorMessage(std::int32_t errorCode,
                                                              const std::vector<sys::Object>& args) {
  auto text = GetErrorMessage(errorCode);
  if (text && !args.empty()) return sys::Format(*text, std::span<const sys::Object>(args));
  return text;
}

}  // namespace TovelGames::Framework::Core
