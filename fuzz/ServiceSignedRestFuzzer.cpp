// The signed REST answers of the CRM, user segmentation, publisher migration and moderation back-ends
// over fuzzed bodies; the first byte picks the answer, the rest is its body. As every signed answer: no
// body throws or crashes its reader, an answer that reads writes JSON that reads back to itself, and
// the signature check passes exactly the answers signed with the secret.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "Source/Framework/Services/Brisquel/Api/BrisquelResponses.h"
#include "Source/Framework/Services/CRM/Adapters/CRMResponses.h"
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/UserSegmentsMessages.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationMessages.h"
#include "fuzz/Support/FuzzSupport.h"
#include "fuzz/Support/SignedAnswerChecks.h"

namespace {

using namespace Plovix::Fuzz;
namespace CRM = TovelGames::Framework::Services::CRM::Adapters::Response;
namespace Segments = TovelGames::Framework::Services::CRM::UserSegmentation::Adapters::Response;
namespace Migration = TovelGames::Framework::Services::Social::AppleSignIn;
namespace Moderation = TovelGames::Framework::Services::Brisquel;

const std::string kSecret = "fuzz-shared-secret";

template <class TResponse>
void Check(const std::string& body) {
  CheckSignedAnswer<TResponse>(body, kSecret);
}

// In the order of the first byte's values: a corpus file starts with the letter of its answer, from 'M'.
constexpr void (*kChecks[])(const std::string&) = {
    Check<Moderation::ReportCategoriesResponse>,  // 'M'
    Check<CRM::RedeemCodeResponse>,               // 'N'
    Check<CRM::ClaimPromoCodeResponse>,           // 'O'
    Check<CRM::RedeemGiftResponse>,               // 'P'
    Check<CRM::GetUserAttributesResponse>,        // 'Q'
    Check<Segments::FetchUserSegmentsResponse>,   // 'R'
    Check<Migration::AuthenticateResponse>,       // 'S'
    Check<Migration::GetSIWATransfersResponse>,   // 'T'
    Check<Moderation::ReportUserResponse>,        // 'U'
    Check<Moderation::UserStateResponse>,         // 'V'
    Check<Moderation::UserInformedResponse>,      // 'W'
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  kChecks[data[0] % std::size(kChecks)](body);
  return 0;
}
