/*
 * Checks how AppleSignInService fetches and completes account transfers over an authenticated,
 * signed exchange with a fake migration server. A transfer call first needs a bearer token: a
 * usable stored one is taken, otherwise the service authenticates and stores the new one. The
 * fixture turns the callback calls into plain return values and counts the authentications, which
 * is how the tests tell a reused token from a renewed one. Signature strings and the option to
 * skip validation are tested directly on the response messages and the adapter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationServiceAdapter.h"
#include "Source/Framework/Services/Social/tests/AppleSignInServiceTest.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn::Testing {
namespace {

using Fake = Social::Testing::PublisherMigrationFake;
using Api = AppleSignInServiceConsts::PublisherMigration::Api;
// Tests also write to this key to plant a token of their own, which the service then finds as if
// it had stored it.
constexpr std::string_view kTokenKey = AppleSignInServiceConsts::PublisherMigrationAuthTokenKey;

// One transfer of each outcome, so both status words appear in the signed text. Order matters, as
// the lists are compared and signed in sequence.
const std::vector<SIWATransfer> kTwoTransfers = {{"old-1", "new-1", SIWATransferStatus::Completed},
                                                 {"old-2", "new-2", SIWATransferStatus::Failed}};

class PublisherMigrationTest : public AppleSignInServiceTest {
 protected:
  PublisherMigrationTest() { migration.SetTransfers(kTwoTransfers); }

  // The transfers one call gave, or none when it reached the error callback.
  std::optional<std::vector<SIWATransfer>> Transfers(bool complete = false) {
    // Kept apart from the result, because a failure leaves the result empty and the wait must
    // still end.
    bool answered = false;
    std::optional<std::vector<SIWATransfer>> transfers;
    const auto success = [&](const SIWATransferEventArgs& args) {
      answered = true;
      transfers = args.Transfers;
    };
    const auto failure = [&] { answered = true; };
    if (complete) {
      service->CompleteSIWATransfersForUser(success, failure);
    } else {
      service->GetSIWATransfersForUser(success, failure);
    }
    // The callbacks write to locals of this function, so it must wait for one of them before
    // returning. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(Until([&] { return answered; }));
    return transfers;
  }
  std::size_t Authentications() const { return migration.RequestsTo(Api::EndPointAuthenticate).size(); }
  std::optional<std::string> StoredToken() { return persistence->GetString(kTokenKey, std::nullopt); }
};

TEST(PublisherMigrationMessagesTest, TransferAnswersAreSignedOverTheTimeStampAndEveryTransferInOrder) {
  GetSIWATransfersResponse response;
  response.responseTimestamp = 1700000000;
  response.Transfers = kTwoTransfers;
  // Time stamp first, then old id, new id and upper-case status for each transfer, the secret
  // last, all joined by hyphens. Hyphens inside the ids go in as they are.
  EXPECT_EQ(response.CreateValidationString("s3cret"), "1700000000-old-1-new-1-COMPLETED-old-2-new-2-FAILED-s3cret");
  response.Transfers = std::vector<SIWATransfer>{};
  EXPECT_EQ(response.CreateValidationString("s3cret"), "1700000000-s3cret");
  // An absent list signs exactly like an empty one.
  response.Transfers.reset();
  EXPECT_EQ(response.CreateValidationString("s3cret"), "1700000000-s3cret");
  // A default authenticate answer gives an empty string, without even the secret in it.
  EXPECT_EQ(AuthenticateResponse().CreateValidationString("s3cret"), "");
}

TEST_F(PublisherMigrationTest, BothTransferCallsAuthenticateOnceAndSendTheTokenAsBearer) {
  Start();
  EXPECT_EQ(Transfers(), kTwoTransfers);
  EXPECT_EQ(Transfers(true), kTwoTransfers);
  // The first call fetched the token and the second, to another end point, reused it.
  EXPECT_EQ(Authentications(), 1U);

  const auto authenticate = migration.RequestsTo(Api::EndPointAuthenticate);
  const auto body = nlohmann::json::parse(authenticate[0].body);
  EXPECT_EQ(body["audience"], nlohmann::json::array({"migration"}));
  EXPECT_EQ(body["userId"], "u1");
  EXPECT_EQ(body["sdkVersion"], "4.9.0");
  for (const auto path : {Api::EndPointGetSIWATransfers, Api::EndPointCompleteSIWATransfers}) {
    const auto requests = migration.RequestsTo(path);
    ASSERT_EQ(requests.size(), 1U) << path;
    ASSERT_NE(requests[0].Header("Authorization"), nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // JWT begins with "ey" because its header is base64url-encoded JSON.
    EXPECT_EQ(requests[0].Header("Authorization")->rfind("Bearer ey", 0), 0U);
    // The token travels in the header alone and must not be serialised into the body as well.
    EXPECT_FALSE(nlohmann::json::parse(requests[0].body).contains("AuthToken"));
  }
}

TEST_F(PublisherMigrationTest, ASignatureThatDoesNotMatchIsRefusedUnlessTheCallSkipsValidation) {
  Start();
  migration.SignWrongly(true);
  EXPECT_EQ(Transfers(), std::nullopt);

  PublisherMigrationServiceAdapter adapter;
  std::optional<std::string> token;
  // The final true skips validation, so a token is obtained although the fake is still signing
  // wrongly. The calls below need one.
  adapter.Authenticate(
      AuthenticateRequest("u1", "4.9.0", {"migration"}),
      [&token](std::shared_ptr<AuthenticateResponse> response) { token = response->Token; }, nullptr, true);
  ASSERT_TRUE(Until([&token] { return token.has_value(); }));

  // Wrong signing stays on for both rounds, so the skip argument decides between refusal and
  // acceptance.
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    migration.SetTransferStatus(skip ? "" : "ok");
    std::shared_ptr<Core::Network::RestErrorResponse> refused;
    std::shared_ptr<GetSIWATransfersResponse> accepted;
    adapter.GetSIWATransfersForUser(
        GetSIWATransfersRequest("u1", "4.9.0", *token, {"migration"}),
        [&accepted](std::shared_ptr<GetSIWATransfersResponse> response) { accepted = std::move(response); },
        [&refused](std::shared_ptr<Core::Network::RestErrorResponse> error) { refused = std::move(error); }, skip);
    ASSERT_TRUE(Until([&] { return refused != nullptr || accepted != nullptr; }));
    if (skip) {
      ASSERT_NE(accepted, nullptr);
      EXPECT_EQ(accepted->Transfers, kTwoTransfers);
      EXPECT_EQ(accepted->status, "ok") << "an empty status reaches the success handler as ok";
    } else {
      ASSERT_NE(refused, nullptr);
      EXPECT_EQ(refused->errorMessage, "response validation has failed");
    }
  }
  const auto emptyPath = [&adapter, &token] {
    adapter.PostWithAuthentication<GetSIWATransfersRequest, GetSIWATransfersResponse>(
        token, GetSIWATransfersRequest("u1", "4.9.0", *token, {}), "", nullptr, nullptr, false);
  };
  // The refusal is thrown from the call itself, not passed to a callback. Catching it by hand lets
  // the error code be compared.
  try {
    emptyPath();
    ADD_FAILURE() << "an empty path was sent";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400019);
  }
}

TEST_F(PublisherMigrationTest, AnExpiredOrUnreadableStoredTokenIsRenewedBeforeTheCall) {
  // The first token is well formed but past its expiry; the others fail at decoding, at parsing or
  // for lack of a third part.
  const std::pair<const char*, std::string> stored[] = {
      {"expired one second ago", Fake::Jwt(Fake::Now() - 1)},
      {"undecodable payload", "eyJhbGciOiJIUzI1NiJ9.%%%.c2ln"},
      {"payload that is no JSON", "eyJhbGciOiJIUzI1NiJ9.bm90IGpzb24.c2ln"},
      {"two parts", "eyJhbGciOiJIUzI1NiJ9.e30"},
  };
  Start();
  for (const auto& [name, token] : stored) {
    SCOPED_TRACE(name);
    const std::size_t before = Authentications();
    // The fake would accept this token, so a renewal can come only from the service's own check
    // and not from a refusal by the server.
    migration.AcceptToken(token);
    persistence->SetString(kTokenKey, token);
    EXPECT_FALSE(service->IsPublisherMigrationAuthTokenValid());
    EXPECT_EQ(Transfers(), kTwoTransfers);
    EXPECT_EQ(Authentications(), before + 1);
  }
}

TEST_F(PublisherMigrationTest, TheTokenIsStoredEncryptedAndOutlivesARestartAndAnOldPlainOneIsRewritten) {
  Start();
  ASSERT_EQ(Transfers(), kTwoTransfers);
  // Drops the seven characters of "Bearer " and leaves the bare token.
  const std::string bearer = migration.RequestsTo(Api::EndPointGetSIWATransfers)[0].Header("Authorization")->substr(7);
  const std::optional<std::string> encrypted = StoredToken();
  ASSERT_TRUE(encrypted);
  // Looks for the first 12 characters only, so a token stored partly in plain text would be
  // noticed too.
  EXPECT_EQ(encrypted->find(bearer.substr(0, 12)), std::string::npos);
  // Written out before the second Start, which has to read the token back.
  persistence->PersistData();

  Start();
  EXPECT_TRUE(service->IsPublisherMigrationAuthTokenValid());
  EXPECT_EQ(Transfers(), kTwoTransfers);
  // Still one authentication across both starts, so the stored token was decrypted and used again.
  EXPECT_EQ(Authentications(), 1U);

  // Valid for another 600 seconds but stored unencrypted. The call must use it as it is, without
  // authenticating, and replace the stored text with an encrypted form.
  const std::string plain = Fake::Jwt(Fake::Now() + 600);
  migration.AcceptToken(plain);
  persistence->SetString(kTokenKey, plain);
  EXPECT_EQ(Transfers(), kTwoTransfers);
  EXPECT_EQ(Authentications(), 1U);
  EXPECT_EQ(*migration.RequestsTo(Api::EndPointGetSIWATransfers).back().Header("Authorization"), "Bearer " + plain);
  ASSERT_TRUE(StoredToken());
  EXPECT_NE(*StoredToken(), plain);
  EXPECT_TRUE(service->IsPublisherMigrationAuthTokenValid());
}

TEST_F(PublisherMigrationTest, LogsShowNeitherTheTokenNorTheSecret) {
  // Listens to both the adapter and the service from before the start, so start-up lines are
  // covered as well.
  const Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<PublisherMigrationServiceAdapter>(),
                                       &Core::Logging::Logger::Factory::Create<AppleSignInService>()});
  Start();
  ASSERT_EQ(Transfers(), kTwoTransfers);
  const std::string bearer = migration.RequestsTo(Api::EndPointGetSIWATransfers)[0].Header("Authorization")->substr(7);
  // Without any lines the loop below would pass without checking anything.
  EXPECT_FALSE(log.All().empty());
  for (const auto& line : log.All()) {
    // A prefix of 20 characters also catches a token that was cut short in the log.
    EXPECT_EQ(line.find(bearer.substr(0, 20)), std::string::npos) << line;
    EXPECT_EQ(line.find(Fake::Secret), std::string::npos) << line;
    EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Social::AppleSignIn::Testing
