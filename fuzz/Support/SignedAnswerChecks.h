#pragma once
// The invariants every signed REST answer type holds over any body, for the targets that fuzz the
// answers of one back-end or another: reading never throws, an answer that reads writes JSON that reads
// back to itself, and the signature check passes exactly the answers signed with the secret.

#include <optional>
#include <string>

#include "Source/Framework/Core/Json/JsonExtensions.h"
#include "Source/Framework/Core/Network/SignedRest/RestAdapterHelper.h"
#include "Source/Framework/Core/Network/SignedRest/SignatureDigest.h"
#include "fuzz/Support/FuzzSupport.h"

namespace Plovix::Fuzz {

template <class TResponse>
void CheckSignedAnswer(const std::string& body, const std::string& sharedSecret) {
  using TovelGames::Framework::Core::Json::JsonExtensions;
  using TovelGames::Framework::Core::Network::RestAdapterHelper;

  std::optional<TResponse> read = JsonExtensions::Deserialize<TResponse>(body);
  if (!read) return;
  const std::optional<std::string> written = JsonExtensions::Serialize(*read);
  Require(written.has_value(), "an answer that reads can be written");
  const std::optional<TResponse> reread = JsonExtensions::Deserialize<TResponse>(*written);
  Require(reread.has_value() && JsonExtensions::Serialize(*reread) == written, "an answer reads back to itself");

  const bool passes = RestAdapterHelper::ValidateApiResponse(&*read, sharedSecret);
  const std::optional<std::string> signedText = read->CreateValidationString(sharedSecret);
  if (!read->Validate() || !signedText || signedText->empty()) {
    Require(!passes, "an answer without a status or a validation text fails the check");
    return;
  }
  read->header = TovelGames::Framework::Core::Network::SignatureDigest(*signedText);
  Require(RestAdapterHelper::ValidateApiResponse(&*read, sharedSecret), "a signed answer passes the check");
  read->header[0] = read->header[0] == 'A' ? 'B' : 'A';
  Require(!RestAdapterHelper::ValidateApiResponse(&*read, sharedSecret), "a changed signature fails the check");
}

}  // namespace Plovix::Fuzz
