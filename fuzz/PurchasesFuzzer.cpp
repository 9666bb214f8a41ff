// The purchase records over fuzzed text. A store receipt reads (its Google Play payload and the
// purchase data inside it being JSON texts again) or is none when it is no JSON object, and the fields
// sent for screening are the purchase token and signature it holds, or none. The screening answer
// reads without throwing; the kept screening verdict that reads writes JSON that reads back to it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Services/PavixProxy/Messages/TApiMessages.h"
#include "Source/Framework/Services/Store/Receipts.h"
#include "Source/Framework/Services/TIAP/ScreenData.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
namespace Store = TovelGames::Framework::Services::Store;
using TovelGames::Framework::Services::PavixProxy::TPostIAPScreenResponse;
using TovelGames::Framework::Services::TIAP::ScreenData;

void CheckReceipt(const std::string& text) {
  const std::optional<Store::ReceiptObject> receipt = Store::ParseReceiptObject(text);
  Store::StoreProduct product("fuzz.product");
  product.Receipt = text;
  const Store::ReceiptFields fields = Store::ReceiptFieldsOf(product);
  if (!receipt) {
    Require(!nlohmann::ordered_json::accept(text) || !nlohmann::ordered_json::parse(text).is_object() ||
                nlohmann::ordered_json::parse(text).contains("Payload"),
            "only a text that is no object, or whose payload does not read, is no receipt");
    Require(fields.Size() == 0, "a text that is no receipt sends no fields");
    return;
  }
  const auto& android = receipt->androidReceipt;
  const std::string token = android && android->jsonObject ? android->jsonObject->purchaseToken.value_or("") : "";
  const std::string signature = android ? android->Signature.value_or("") : "";
  Require(fields.Size() == 2 && *fields.Find("receipt") == token && *fields.Find("signature") == signature,
          "a receipt sends its purchase token and signature");
}

void CheckScreenAnswer(const std::string& text) {
  TPostIAPScreenResponse answer;
  if (!answer.PopulateFromJson(text)) return;
  std::optional<std::string> message;
  (void)answer.Validate(message);
}

void CheckKeptVerdict(const std::string& text) {
  ScreenData verdict;
  if (!verdict.PopulateFromJson(text)) return;
  (void)verdict.ToString();
  const std::optional<std::string> written = verdict.ToJson();
  Require(written.has_value(), "a verdict that reads can be written");
  ScreenData reread;
  Require(reread.PopulateFromJson(*written) && reread.ScreenAllowed == verdict.ScreenAllowed &&
              reread.BlockingFeatures == verdict.BlockingFeatures,
          "a written verdict reads back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckReceipt(text);
  CheckScreenAnswer(text);
  CheckKeptVerdict(text);
  return 0;
}
