/*
 * Signs a text by encoding the digits of its MD5, not the 16 raw bytes, as Base64.
 */
#include "Source/Framework/Core/Network/SignedRest/SignatureDigest.h"

#include "Base/Base64.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"

namespace TovelGames::Framework::Core::Network {

std::string SignatureDigest(std::string_view text) { return sys::ToBase64(Crypto::CryptoExtensions::ToMD5(text)); }

}  // namespace TovelGames::Framework::Core::Network
