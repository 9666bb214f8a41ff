// The signed REST answers over fuzzed bodies: the error answer every failed call reads, and the success
// answers of the instrument and key-value back-ends. No body throws or crashes its reader; an error body
// always gives an error that carries the body and the call's error kind; an answer that reads writes
// JSON that reads back to itself; an answer signed with the secret passes the signature check, and one
// whose signature is then changed fails it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Network/SignedRest/RestAdapterHelper.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"
#include "Source/Framework/Services/Instruments/Api/InstrumentsResponses.h"
#include "Source/Framework/Services/KVStore/Api/GetNamespaceKeyPairMessages.h"
#include "fuzz/Support/FuzzSupport.h"
#include "fuzz/Support/SignedAnswerChecks.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Core::Network::HttpError;
using TovelGames::Framework::Core::Network::RestAdapterHelper;
using TovelGames::Framework::Core::Network::RestUtils;

constexpr std::string_view kSecret = "fuzz-shared-secret";

void CheckErrorBody(const std::string& body) {
  const auto error = RestUtils::ParseErrorResponse(std::string("request failed"), HttpError::InvalidStatusCode, body);
  Require(error != nullptr, "a failed call always has an error answer");
  Require(error->errorType == HttpError::InvalidStatusCode || error->errorType == HttpError::Unknown,
          "the error answer carries the call's error kind, or Unknown for an unreadable body");
  if (error->errorType == HttpError::InvalidStatusCode) {
    Require(error->rawResponse == body, "an error read from the body carries the body");
  }
  Require(!RestAdapterHelper::ValidateApiResponse(error.get(), std::string(kSecret)),
          "an error answer never passes the signature check");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string body(reinterpret_cast<const char*>(data), size);
  CheckErrorBody(body);
  const std::string secret(kSecret);
  CheckSignedAnswer<TovelGames::Framework::Services::Instruments::GetPublicIpAndLocationResponse>(body, secret);
  CheckSignedAnswer<TovelGames::Framework::Services::KVStore::GetNamespaceKeyPairResponse>(body, secret);
  return 0;
}
