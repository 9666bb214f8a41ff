// The unified REST answers of the gateway and the token proxy over fuzzed bodies; the first byte picks
// the answer, the rest is its body. No body throws out of its reader. An answer, or the data record of
// a messaging envelope, that reads writes JSON that reads back to itself; an envelope whose status
// code is the server's refusal fails validation with a message; the token answers pass validation
// exactly when they hold a token; the Qid map reads only an object of users, every network id a text.

#include <cstddef>
#include <iterator>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Common/Pavix/QCodes.h"
#include "Source/Framework/Services/PavixProxy/Messages/TApiMessages.h"
#include "Source/Framework/Services/QApi/Responses/QApiResponses.h"
#include "Source/Framework/Services/QApi/Responses/QMessagingResponses.h"
#include "Source/Framework/Services/QWebStore/Objects/TPostTemporaryUserDataRequest.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
namespace QApi = TovelGames::Framework::Services::QApi;
namespace Proxy = TovelGames::Framework::Services::PavixProxy;
using TovelGames::Framework::Services::QWebStore::Objects::TTemporaryUserResponse;

// Reads the body into a fresh T; none when it does not read.
template <class T>
std::optional<T> Read(std::string_view body) {
  T answer;
  if (!answer.PopulateFromJson(body)) return std::nullopt;
  return answer;
}

template <class T>
void CheckWritesBack(const T& read) {
  const std::optional<std::string> written = read.ToJson();
  Require(written.has_value(), "a record that reads can be written");
  const std::optional<T> reread = Read<T>(*written);
  Require(reread && reread->ToJson() == written, "a record reads back to itself");
}

template <class T>
void CheckAnswer(std::string_view body) {
  if (const auto answer = Read<T>(body)) CheckWritesBack(*answer);
}

template <class TEnvelope>
void CheckEnvelope(std::string_view body) {
  const auto envelope = Read<TEnvelope>(body);
  if (!envelope) return;
  if (envelope->Data) CheckWritesBack(*envelope->Data);
  std::optional<std::string> message;
  const bool valid = envelope->Validate(message);
  if (envelope->QStatusCode == static_cast<std::int32_t>(TovelGames::Framework::Services::Common::QStatusCode::Error)) {
    Require(!valid && message && !message->empty(), "an envelope the server refused fails with a message");
  }
}

void CheckQidsMap(std::string_view body) {
  const auto map = Read<QApi::QPostQidsMapResponse>(body);
  if (!map) return;
  Require(map->UserIdMap && !map->UserIdMap->empty(), "a Qid map that reads has users");
  for (const QApi::UserIdMap& user : *map->UserIdMap) {
    Require(!user.NetworkIdMap || !user.NetworkIdMap->empty(), "a user's network list is none or has entries");
  }
  (void)map->DumpExport();
}

template <class T>
void CheckTokenAnswer(std::string_view body, const std::optional<std::string> T::*token) {
  const auto answer = Read<T>(body);
  if (!answer) return;
  std::optional<std::string> message;
  const bool holdsToken = (*answer.*token) && !(*answer.*token)->empty();
  Require(answer->Validate(message) == holdsToken, "a token answer is valid exactly when it holds a token");
  Require(holdsToken || (message && !message->empty()), "a token answer without a token says why");
}

void CheckAuthToken(std::string_view body) { CheckTokenAnswer(body, &Proxy::TPostGetAuthTokenResponse::AuthToken); }

void CheckIntegrationToken(std::string_view body) {
  CheckTokenAnswer(body, &Proxy::TPostGetIntegrationAuthTokenResponse::IntegrationAuthToken);
  if (const auto answer = Read<Proxy::TPostGetIntegrationAuthTokenResponse>(body)) {
    Require(answer->IntegrationAuthToken && !answer->IntegrationAuthToken->empty(), "an integration token is read");
  }
}

// In the order of the first byte's values: a corpus file starts with the digit of its answer.
constexpr void (*kChecks[])(std::string_view) = {
    CheckQidsMap,
    CheckAnswer<QApi::QGetLocationResponse>,
    CheckEnvelope<QApi::QPutMessagingChannelEmailResponse>,
    CheckEnvelope<QApi::QPostMessagingChannelEmailConsentV2Response>,
    CheckEnvelope<QApi::QPostMessagingChannelEmailOptOutsResponse>,
    CheckAuthToken,
    CheckIntegrationToken,
    CheckAnswer<TTemporaryUserResponse>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  if (size == 0) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  kChecks[data[0] % std::size(kChecks)](body);
  return 0;
}
