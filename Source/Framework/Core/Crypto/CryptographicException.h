#pragma once

#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Crypto {

// A cipher that cannot be set up, or cipher text that does not decrypt.
class CryptographicException : public sys::SystemException {
 public:
  using sys::SystemException::SystemException;
  std::string TypeFullName() const override { return "System.Security.Cryptography.CryptographicException"; }
};

}  // namespace TovelGames::Framework::Core::Crypto
