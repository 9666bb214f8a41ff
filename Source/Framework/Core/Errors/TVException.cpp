#include "Source/Framework/Core/Errors/TVException.h"

namespace TovelGames::Framework::Core {

TVException::TVException(std::int32_t errorCode, std::string message, std::exception_ptr rootException)
    : sys::Exception(message), error_{errorCode, 0, std::move(message), std::nullopt, std::move(rootException)} {}

TVException::TVException(const TVError& error) : sys::Exception(error.ErrorMessage), error_(error) {}

}  // namespace TovelGames::Framework::Core
