/*
 * Checks how a payload about two disagreeing stores becomes the entries of an analytics event.
 * Each case fills a payload, builds the expected entries in the same key order and compares the
 * complete lists, so a missing, extra or misplaced entry fails.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Services/Analytics/Service/InconsistencyEventData.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Uses the project's own MD5 helper, so the test fixes which values are hashed but not the digest
// itself.
std::string Md5(const std::string& text) { return Core::Crypto::CryptoExtensions::ToMD5(text); }

// A report as the persistence service and its shadow store make it: the values the two stores hold
// leave the device only as their lengths and MD5s, beside their kinds; markers and facts stay texts.
TEST(InconsistencyEventData, StoredValuesGoAsLengthAndMd5AndTheRestAsText) {
  struct Case {
    std::string actual;
    std::string shadow;
    Entries actualEntries;
    Entries shadowEntries;
  };
  const Case cases[] = {
      {"player@example.test", "u-123",
       {{"actual_data", Md5("player@example.test")}, {"actual_data_length", "19"}},
       {{"data", Md5("u-123")}, {"data_length", "5"}}},
      {"", "N/A", {{"actual_data", Md5("")}, {"actual_data_length", "0"}}, {{"data", "N/A"}}},
      {"NULL", "NULL", {{"actual_data", "NULL"}}, {{"data", "NULL"}}},
  };
  for (const Case& c : cases) {
    Persistence::DataStorePayload payload;
    payload.Set("adapter", sys::Object(std::string("SqlitePrefsAdapterFuture")));
    payload.Set("storage_key", sys::Object(std::string("userEmail")));
    payload.Set("actual_data", sys::Object(c.actual));
    payload.Set("actual_data_type", sys::Object(std::string("System.String")));
    payload.Set("data", sys::Object(c.shadow));
    // A null object is not dropped: it comes out as a key without a value, as the last expected
    // entry shows.
    payload.Set("sqlite_field_name", sys::Object());

    Entries expected = {{"adapter", "SqlitePrefsAdapterFuture"}, {"storage_key", "userEmail"}};
    expected.insert(expected.end(), c.actualEntries.begin(), c.actualEntries.end());
    expected.emplace_back("actual_data_type", "System.String");
    expected.insert(expected.end(), c.shadowEntries.begin(), c.shadowEntries.end());
    expected.emplace_back("sqlite_field_name", std::nullopt);

    Entries sent;
    for (const auto& [key, value] : InconsistencyEventData(payload)) sent.emplace_back(key, value);
    EXPECT_EQ(sent, expected) << c.actual;
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics
