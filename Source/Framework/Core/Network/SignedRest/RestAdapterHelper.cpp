/*
 * Decides whether an answer's header matches the digest of the text the answer builds from its own
 * values and the secret.
 */
#include "Source/Framework/Core/Network/SignedRest/RestAdapterHelper.h"

#include <optional>

#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Network/SignedRest/SignatureDigest.h"

namespace TovelGames::Framework::Core::Network {

bool RestAdapterHelper::ValidateApiResponse(const RestBaseResponse* responseData, const std::string& sharedSecret) {
  if (responseData == nullptr || !responseData->Validate() || responseData->header.empty()) return false;
  const std::optional<std::string> validationString = responseData->CreateValidationString(sharedSecret);
  // An answer that offers no text to sign is rejected here, so an empty text is never digested.
  if (!validationString || validationString->empty()) return false;
  return Crypto::CryptoExtensions::SignaturesEqual(SignatureDigest(*validationString), responseData->header);
}

}  // namespace TovelGames::Framework::Core::Network
