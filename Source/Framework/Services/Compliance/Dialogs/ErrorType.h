#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

// Which texts the error dialog shows; every value but ConnectionError gets the generic ones.
enum class ErrorType : std::int32_t {
  Default = 0,
  ConnectionError = 1,
  CMPDialogCannotShow = 2,
};

}  // namespace TovelGames::Framework::Services::Compliance
