// The stored token records over fuzzed text: the protected form under this install's key, and the
// token JSON inside it. Reading a protected text never throws and gives text only (UTF-8, not blank);
// a record protected here reads back unchanged, and a blank one reads as none. A token that reads
// from JSON writes JSON that reads back to the same token.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Utf16.h"
#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"
#include "Source/Framework/Services/Common/Pavix/PavixTokens.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Core::Crypto::TokenRecordProtection;
namespace Pavix = TovelGames::Framework::Services::Common;

TokenRecordProtection& Protection() {
  static TokenRecordProtection protection(ScratchFolder() / "keys");
  return protection;
}

void CheckProtectedForm(std::string_view text) {
  const std::optional<std::string> read = Protection().Unprotect(text);
  Require(!read || (sys::IsValidUtf8(*read) && !sys::IsEmptyOrWhiteSpace(*read)), "a protected record reads as text");
  if (!sys::IsValidUtf8(text)) return;
  const std::string stored = Protection().Protect(text);
  const std::optional<std::string> back = Protection().Unprotect(stored);
  if (sys::IsEmptyOrWhiteSpace(text)) {
    Require(!back, "a blank record reads back as none");
  } else {
    Require(back == text, "a protected record reads back unchanged");
  }
}

template <class Token>
void CheckTokenJson(std::string_view text) {
  Token token;
  if (!token.PopulateFromJson(text)) return;
  const std::optional<std::string> written = token.ToJson();
  Require(written.has_value(), "a token that reads can be written");
  Token reread;
  Require(reread.PopulateFromJson(*written), "a written token reads");
  Require(reread.TokenString == token.TokenString && reread.ToJson() == written, "a written token reads back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckProtectedForm(text);
  CheckTokenJson<Pavix::TJwtToken>(text);
  CheckTokenJson<Pavix::QJwtToken>(text);
  if (const std::optional<std::string> record = Protection().Unprotect(text)) {
    CheckTokenJson<Pavix::TJwtToken>(*record);
  }
  return 0;
}
