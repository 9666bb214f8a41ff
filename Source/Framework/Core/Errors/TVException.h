#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Core/Errors/TVError.h"

namespace TovelGames::Framework::Core {

// A framework failure with a numeric error code.
class TVException : public sys::Exception {
 public:
  TVException(std::int32_t errorCode, std::string message, std::exception_ptr rootException = nullptr);
  explicit TVException(const TVError& error);

  std::int32_t ErrorCode() const { return error_.ErrorCode; }
  const std::exception_ptr& RootException() const { return error_.RootException; }
  const TVError& Error() const { return error_; }

 private:
  TVError error_;
};

}  // namespace TovelGames::Framework::Core
