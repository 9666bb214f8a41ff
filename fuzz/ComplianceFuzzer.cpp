// The compliance client's answers over fuzzed bodies, read as the client reads them and checked by its
// lifecycle. No body throws or crashes; an answer that reads writes JSON that reads back to itself; the
// signature check refuses, with a message, an answer whose userdata lacks a signed field; an answer whose
// userdata holds them all passes once signed with the secret and fails with any other signature.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/Rest/ComplianceApiLifecycle.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceSignature.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Services::Compliance::ComplianceApiLifecycle;
using TovelGames::Framework::Services::Compliance::ComplianceSignature;
using TovelGames::Framework::Services::Compliance::PostGetLastAmendedLegalResponse;

constexpr std::string_view kSecret = "fuzz-shared-secret";
constexpr const char* kSignedFields[] = {"appId", "appVersion", "language", "platform", "sdkVersion", "userId"};

bool HoldsEverySignedField(const PostGetLastAmendedLegalResponse& answer) {
  if (!answer.Userdata) return false;
  for (const char* field : kSignedFields) {
    if (!answer.Userdata->contains(field)) return false;
  }
  return true;
}

bool Passes(ComplianceApiLifecycle& lifecycle, const PostGetLastAmendedLegalResponse& answer) {
  std::optional<std::string> message;
  const bool passes = lifecycle.ValidateResponse(answer, message);
  Require(passes || (message && !message->empty()), "a refused answer says why");
  return passes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  PostGetLastAmendedLegalResponse answer;
  if (!answer.PopulateFromJson(body)) return 0;

  const std::optional<std::string> written = answer.ToJson();
  Require(written.has_value(), "an answer that reads can be written");
  PostGetLastAmendedLegalResponse reread;
  Require(reread.PopulateFromJson(*written) && reread.ToJson() == written, "an answer reads back to itself");

  ComplianceApiLifecycle lifecycle{std::string(kSecret)};
  const bool passes = Passes(lifecycle, answer);
  if (!answer.Userdata || answer.Userdata->empty()) {
    Require(passes, "an answer without userdata is taken unchecked");
    return 0;
  }
  if (!HoldsEverySignedField(answer)) {
    Require(!passes, "userdata without every signed field fails the check");
    return 0;
  }
  answer.Header = ComplianceSignature::ForResponse(kSecret, *answer.Userdata, answer.ResponseTimestamp);
  Require(Passes(lifecycle, answer), "an answer signed with the secret passes");
  answer.Header->front() = answer.Header->front() == 'A' ? 'B' : 'A';
  Require(!Passes(lifecycle, answer), "a changed signature fails");
  return 0;
}
