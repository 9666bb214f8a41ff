#pragma once
// Unguessable hexadecimal text from the operating system's cryptographic random source, for keys,
// initialisation vectors and the one-time values of log-in requests.

#include <cstddef>
#include <string>

namespace TovelGames::Framework::Core::Crypto {

// Two lower-case hexadecimal digits for each of `bytes` random bytes. Throws CryptographicException
// when the random source cannot answer.
std::string RandomHex(std::size_t bytes);

}  // namespace TovelGames::Framework::Core::Crypto
