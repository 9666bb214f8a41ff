// The experiment back-ends' answers over fuzzed bodies. ULM: the body read as the service client reads
// it, then the top-level error, the assignments and the logged events read as the service reads them;
// a reader refuses only by throwing a std::exception, which the service turns into an error result,
// and every experiment it hands back is filed under its own name. AB test: the three answers read,
// write back and pass or fail the signature check as every signed answer does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Sdk/Services/Common/Utils/JsonText.h"
#include "Sdk/Services/Ulm/ULMResponseParsers.h"
#include "Source/Framework/Services/ABTest/Api/ABTestResponses.h"
#include "fuzz/Support/FuzzSupport.h"
#include "fuzz/Support/SignedAnswerChecks.h"

namespace {

using namespace Plovix::Fuzz;
namespace ULM = Qalvi::Qdk::Services::ULM;
namespace ABTest = TovelGames::Framework::Services::ABTest;

constexpr std::string_view kRefusal = "a ULM reader refuses only with a std::exception";

void CheckUlmAnswer(std::string_view body) {
  const auto response = Qalvi::Qdk::Services::Common::ServiceUtils::ParseJsonObject(body);
  if (!response) return;
  ReadsOrRefuses(
      [&] {
        if (const auto error = ULM::TopLevelError(*response)) {
          const auto info = ULM::ParseErrorObject(*error, ULM::ULMServiceError::Unknown);
          Require(info != nullptr, "a top-level error object reads to an error");
        }
      },
      kRefusal);
  ReadsOrRefuses(
      [&] {
        const ULM::AssignmentsResult result = ULM::ParseAssignmentsResponse(*response);
        Require(result.PeekSuccessful() && result.Assignments().has_value(), "read assignments are a success");
        for (const auto& [name, assignment] : *result.Assignments()) {
          assignment.PreventUncheckedError();
          Require(!assignment.Experiment() || *assignment.Experiment() == name,
                  "an assignment is filed under its name");
        }
      },
      kRefusal);
  ReadsOrRefuses(
      [&] {
        const ULM::LogEventsResult result = ULM::ParseLogEventsResponse(*response);
        Require(result.PeekSuccessful() && result.LoggedEvents().has_value(), "read event outcomes are a success");
        for (const auto& entry : *result.LoggedEvents()) entry.second.PreventUncheckedError();
      },
      kRefusal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string body(reinterpret_cast<const char*>(data), size);
  CheckUlmAnswer(body);
  const std::string secret = "fuzz-shared-secret";
  CheckSignedAnswer<ABTest::RegisterResponse>(body, secret);
  CheckSignedAnswer<ABTest::NotifyStatusResponse>(body, secret);
  CheckSignedAnswer<ABTest::GetTestStatusResponse>(body, secret);
  return 0;
}
