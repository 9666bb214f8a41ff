/*
 * Checks that secrets are kept out of logged names, JSON, free text and HTTP exchange summaries.
 * IsSecretName covers the choice of names, RedactJson replaces the values under such names in a
 * whole document, and RedactText does so for JSON found inside a log line. What cannot be read as
 * JSON, or is nested too deeply, is shown by size and fingerprint, so the expected strings are
 * built with the same helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Base/LogRedaction.h"

namespace sys::LogRedaction {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(LogRedaction, SecretNamesAreFoundInAnyCaseAndPosition) {
  // Case and separators make no difference (apiKey, api_key, X-Api-Key), and the secret word may
  // be part of a longer name, as in "QJWT".
  for (const char* name : {"token", "purchaseToken", "sso_token", "X-Signature", "signature", "client_secret",
                           "receipt", "purchaseReceipt", "email", "userEmail", "Authorization", "jwt", "QJWT",
                           "password", "Set-Cookie", "cookie", "apiKey", "api_key", "X-Api-Key", "privateKey",
                           "private_key", "PRIVATE-KEY"}) {
    EXPECT_TRUE(IsSecretName(name)) << name;
  }
  // Bare "key" and "session" name ids and settings that are no secret.
  for (const char* name : {"qid", "event_name", "amount", "userId", "sign", "mail", "key", "variantKey",
                           "sessionId", "session", "publicKey", "keyboard"}) {
    // Containment counts in one direction only: "sign" and "mail" are parts of the secret words
    // "signature" and "email" but do not contain them, so they stay readable.
    EXPECT_FALSE(IsSecretName(name)) << name;
  }
}

TEST(LogRedaction, SecretValuesAreReplacedAtEveryDepthAndTheRestStays) {
  struct Case {
    const char* json;
    const char* redacted;
  };
  // The name decides and the value is replaced whole, be it an object, a number or null; "token"
  // as a value is left alone. A string that itself holds JSON is redacted inside and written back
  // in compact form, which is why the space after the colon disappears in the last case. A string
  // that fails to parse stays as it was.
  for (const Case& c : {
           Case{R"({"purchaseToken":"tok-1","amount":3})", R"({"purchaseToken":"[Redacted]","amount":3})"},
           Case{R"({"events":[{"signature":"sig-1","n":"e"}]})", R"({"events":[{"signature":"[Redacted]","n":"e"}]})"},
           Case{R"({"user":{"email":{"a":"b@example.test"}}})", R"({"user":{"email":"[Redacted]"}})"},
           Case{R"([{"receipt":5},{"Secret":null}])", R"([{"receipt":"[Redacted]"},{"Secret":"[Redacted]"}])"},
           Case{R"({"name":"token"})", R"({"name":"token"})"},
           Case{R"({"m":{"context":"{\"helium\":{\"app_id\":\"a1\",\"app_signature\":\"s1\"}}"}})",
                R"({"m":{"context":"{\"helium\":{\"app_id\":\"a1\",\"app_signature\":\"[Redacted]\"}}"}})"},
           Case{R"({"list":"[{\"token\": 1}]","plain":"{not json"})", R"({"list":"[{\"token\":\"[Redacted]\"}]","plain":"{not json"})"},
       }) {
    EXPECT_EQ(RedactJson(c.json), c.redacted) << c.json;
  }
  // Form data is not JSON, so nothing of it may appear: only its 13 bytes and the fingerprint are
  // given.
  const std::string notJson = RedactJson("token=tok-1&x");
  EXPECT_THAT(notJson, Not(HasSubstr("tok-1")));
  EXPECT_EQ(notJson, "not JSON, 13 bytes #" + Fingerprint("token=tok-1&x"));
}

TEST(LogRedaction, ALogLineHasTheSecretsOfTheJsonInsideItRedactedAndKeepsEverythingElse) {
  struct Case {
    const char* line;
    const char* redacted;
  };
  // Spans without a secret keep their exact spelling, as the space in {"n": 1} shows. An opener
  // that is never closed does not hide a later span, and a brace inside a JSON string does not end
  // its span. With no complete span the line comes back unchanged, even though it mentions
  // "token".
  for (const Case& c : {
           Case{"[] name = TestConfig Configurations = {\"secret\":\"s\",\"n\":1} end",
                "[] name = TestConfig Configurations = {\"secret\":\"[Redacted]\",\"n\":1} end"},
           Case{"[Native] a {\"n\": 1} and [{\"b\":{\"x_token\":\"t\"}}]",
                "[Native] a {\"n\": 1} and [{\"b\":{\"x_token\":\"[Redacted]\"}}]"},
           Case{"unclosed { then {\"signature\":\"s\"}", "unclosed { then {\"signature\":\"[Redacted]\"}"},
           Case{"a brace \"}\" inside {\"q\":\"}\",\"token\":\"t\"}", "a brace \"}\" inside {\"q\":\"}\",\"token\":\"[Redacted]\"}"},
           Case{"nothing { \"token\" here", "nothing { \"token\" here"},
       }) {
    EXPECT_EQ(RedactText(c.line), c.redacted) << c.line;
  }
}

TEST(LogRedaction, DeepOrUnbalancedLinesCostLinearTimeAndHideWhatIsTooDeepToRead) {
  // Nested deeper than a reader goes: the span is shown by its size and fingerprint only.
  const std::string tooDeep = std::string(300, '[') + "{\"token\":\"t-1\"}" + std::string(300, ']');
  // 300 arrays around one object make 301 levels, beyond the limit, so the span is hidden whole
  // while the text on both sides stays.
  EXPECT_EQ(RedactText("a " + tooDeep + " b"), "a " + SizeAndFingerprint(tooDeep) + " b");
  EXPECT_EQ(RedactJson(tooDeep), "not JSON, " + SizeAndFingerprint(tooDeep));
  // As deep as a reader goes is still read.
  const std::string deepest = std::string(255, '[') + "{\"token\":\"t-1\"}" + std::string(255, ']');
  EXPECT_THAT(RedactText(deepest), Not(HasSubstr("t-1")));
  // The check above would also pass if the span had been hidden by its fingerprint; the marker
  // proves that these 255 + 1 = 256 levels were really parsed.
  EXPECT_THAT(RedactText(deepest), HasSubstr("[Redacted]"));

  // Hostile lines, which a rescan per unmatched opener would not finish: many unmatched openers, a deep
  // unclosed nest, very many closed spans.
  const std::string secret = "{\"token\":\"t-2\"}";
  // No time limit is set here; a scan restarted at each of 400000 openers would take some 80
  // billion steps and show up as a test that does not end. Each line finishes with a secret, so
  // giving up early would fail as well.
  for (const std::string& line : {std::string(400000, '{') + secret, std::string(200000, '[') + " x " + secret,
                                  [&secret] {
                                    // Built by a lambda called on the spot: 40000 rounds of two
                                    // closed spans each, of which "[x]" is not valid JSON.
                                    std::string many;
                                    for (int i = 0; i < 40000; ++i) many += "[x] {\"n\":1} ";
                                    return many + secret;
                                  }()}) {
    EXPECT_THAT(RedactText(line), Not(HasSubstr("t-2")));
  }
}

TEST(LogRedaction, AnExchangeShowsMethodPathStatusSizesAndAFingerprintOnly) {
  EXPECT_EQ(SizeAndFingerprint("body"), "4 bytes #" + Fingerprint("body"));
  // The fingerprint is the first 16 hex digits, or 8 bytes, of the hash.
  EXPECT_EQ(Fingerprint("abc"), "ba7816bf8f01cfea");  // SHA-256 of "abc"
  // Scheme, host, port, query and fragment are all left out, so the id in the query never reaches
  // the log.
  EXPECT_EQ(Summary({"POST", "https://h.example:8443/v2/consent?qid=4242#x", 200, 12, std::string_view("body")}),
            "POST /v2/consent status 200, request 12 bytes, response 4 bytes #" + Fingerprint("body"));
  // A URL without a path shows as "/", and an absent response body reads "none", which keeps it
  // apart from an empty one.
  EXPECT_EQ(Summary({"GET", "http://h.example", std::nullopt, 0, std::nullopt}),
            "GET / status none, request 0 bytes, response none");
  EXPECT_EQ(PathOf("/relative/path?q=1"), "/relative/path");
}

}  // namespace
}  // namespace sys::LogRedaction
