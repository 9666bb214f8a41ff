/*
 * Checks how a platform receipt is taken apart and how a delivery gets its id. A Google Play
 * receipt is JSON in three layers: the outer object holds a payload text, that text is an object
 * with a json text and a signature, and the json text holds the order id and the purchase token.
 * The helpers build the outer layer and a product around it, so a test chooses how deep the
 * receipt stays readable.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Services/Store/Receipts.h"

namespace TovelGames::Framework::Services::Store {
namespace {

// The payload goes in as a text that dump escapes, not as a nested object; a payload of another
// kind makes the whole receipt unreadable, as the number 5 does below.
std::string GooglePlayReceipt(const std::string& payload) {
  return nlohmann::json({{"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", payload}}).dump();
}

StoreProduct WithReceipt(std::string receipt) {
  StoreProduct product("pack_m");
  product.Receipt = std::move(receipt);
  return product;
}

// The receipt field carries the purchase token from the innermost layer, not the whole receipt
// text. The fields are compared as a list of pairs, so their order counts too.
TEST(ReceiptsTest, AGooglePlayReceiptIsReadThroughItsNestedPayloadAndPurchaseData) {
  const std::string purchaseData = R"({"orderId":"GPA.1","purchaseToken":"tok"})";
  const std::string receipt =
      GooglePlayReceipt(nlohmann::json({{"json", purchaseData}, {"signature", "sig"}}).dump());
  const std::optional<ReceiptObject> read = ParseReceiptObject(receipt);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Store, "GooglePlay");
  EXPECT_EQ(read->TransactionId, "GPA.1");
  ASSERT_TRUE(read->androidReceipt && read->androidReceipt->jsonObject);
  EXPECT_EQ(read->androidReceipt->jsonObject->orderId, "GPA.1");

  const ReceiptFields fields = ReceiptFieldsOf(WithReceipt(receipt));
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>(fields.begin(), fields.end())),
            (std::vector<std::pair<std::string, std::string>>{{"receipt", "tok"}, {"signature", "sig"}}));
}

TEST(ReceiptsTest, ReceiptsWithoutUsablePayloadsKeepWhatTheyHave) {
  // A payload that is not JSON: kept, no Android part, both fields empty.
  const std::optional<ReceiptObject> plain = ParseReceiptObject(GooglePlayReceipt("not json"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Payload, "not json");
  EXPECT_FALSE(plain->androidReceipt);
  const ReceiptFields fields = ReceiptFieldsOf(WithReceipt(GooglePlayReceipt("not json")));
  // The question mark stands for a missing field, which tells a field that is present but empty
  // from one that is not there.
  EXPECT_EQ(fields.Find("receipt") != nullptr ? *fields.Find("receipt") : "?", "");
  EXPECT_EQ(fields.Find("signature") != nullptr ? *fields.Find("signature") : "?", "");

  // No "Payload" member: the whole text is the payload.
  const std::optional<ReceiptObject> whole = ParseReceiptObject(R"({"payload":"x"})");
  ASSERT_TRUE(whole);
  // The member name is matched with its case: payload does not count as Payload.
  EXPECT_EQ(whole->Payload, R"({"payload":"x"})");

  // Not a JSON object at all, or members of the wrong kind: nothing.
  for (const char* text : {"", "[1]", "receipt", R"({"Payload":5})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseReceiptObject(text));
    EXPECT_EQ(ReceiptFieldsOf(WithReceipt(text)).Size(), 0U);
  }
  EXPECT_FALSE(WithReceipt("").HasReceipt());
}

// The id falls back in steps: order id, purchase token, MD5 of the whole receipt text behind a
// prefix, and last an empty id. The first case holds both an order id and a token, which shows
// that the order id wins.
TEST(ReceiptsTest, ATransactionIsKnownByWhatThePlatformDeliversAgainUnchanged) {
  const std::string withToken = GooglePlayReceipt(nlohmann::json({{"json", R"({"purchaseToken":"tok"})"}}).dump());
  const std::string withoutToken = GooglePlayReceipt("not json");
  StoreProduct ordered = WithReceipt(withToken);
  ordered.TransactionId = "GPA.1";
  struct Case {
    const char* name;
    StoreProduct product;
    std::string id;
  };
  for (const Case& delivered : {Case{"its order id", ordered, "GPA.1"}, Case{"its purchase token", WithReceipt(withToken), "tok"},
                                Case{"a digest of its receipt", WithReceipt(withoutToken),
                                     "receipt:" + Core::Crypto::CryptoExtensions::ToMD5(withoutToken)},
                                Case{"nothing without a receipt", WithReceipt(""), ""}}) {
    SCOPED_TRACE(delivered.name);
    EXPECT_EQ(DeliveryIdOf(delivered.product), delivered.id);
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Store
