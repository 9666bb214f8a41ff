#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"
#include "Source/Framework/Services/Social/tests/AppleSignInServiceTest.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn::Testing {
namespace {

using stavo::AppleAuth::AuthorizationError;
using stavo::AppleAuth::CredentialState;
using stavo::AppleAuth::kAuthorizationErrorDomain;
using stavo::AppleAuth::PersonName;

constexpr std::string_view kBound = AppleSignInServiceConsts::AppleBoundKey;

// What one log-in attempt reported.
struct Outcome {
  int successes = 0;
  // One entry for each failure callback, holding its cancelled flag, so the vector shows both how
  // often failure ran and why.
  std::vector<bool> failures;
  std::vector<AppleSignInErrorEventArgs> errors;
};

class AppleSignInTest : public AppleSignInServiceTest {
 protected:
  Outcome LogIn() {
    Outcome outcome;
    // The handler refers to the local outcome, so it is unsubscribed before the function returns.
    // Otherwise the next attempt would write into a dead object.
    const auto subscription = service->OnError().Subscribe(
        [&outcome](IAppleSignIn&, const AppleSignInErrorEventArgs& args) { outcome.errors.push_back(args); });
    service->Login([&outcome] { ++outcome.successes; }, [&outcome](bool cancelled) { outcome.failures.push_back(cancelled); });
    Frames();
    service->OnError().Unsubscribe(subscription);
    return outcome;
  }
  static AuthorizationError Error(std::int32_t code, std::string reason, std::string domain = kAuthorizationErrorDomain) {
    return AuthorizationError{code, std::move(domain), "The operation couldn't be completed.", std::move(reason)};
  }
  AppleAuthStandIn& standIn = AppleAuthStandIn::Instance();
};

TEST_F(AppleSignInTest, OnlyAQuickLogInCancelledWithoutAReasonEndsWithoutTheSheet) {
  struct Case {
    const char* name;
    AuthorizationError quickError;
    bool sheetOpens;
  };
  // The sheet is skipped when three things hold together: code 1001, the default authorization
  // domain and an empty reason. Each later row breaks one of them and expects the sheet.
  const Case cases[] = {
      {"cancelled, no reason", Error(1001, ""), false},
      {"cancelled with a reason", Error(1001, "No credentials available for login."), true},
      {"cancelled in another domain", Error(1001, "", "com.example.OtherError"), true},
      {"unknown error", Error(1000, ""), true},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The count of one quick request below holds per case, so the records of the case before have
    // to go first. Support is switched on again after the reset.
    standIn.Reset();
    standIn.SetPlatformSupported(true);
    standIn.SetQuickLoginAnswer({c.quickError, {}});
    const Outcome outcome = LogIn();
    ASSERT_EQ(standIn.QuickLoginRequests().size(), 1U);
    EXPECT_EQ(standIn.LoginRequests().size(), c.sheetOpens ? 1U : 0U);
    if (c.sheetOpens) {
      EXPECT_EQ(outcome.successes, 1);
      EXPECT_TRUE(outcome.failures.empty());
      EXPECT_TRUE(service->IsBound());
    } else {
      EXPECT_EQ(outcome.successes, 0);
      EXPECT_EQ(outcome.failures, std::vector<bool>{true});
      ASSERT_EQ(outcome.errors.size(), 1U);
      EXPECT_EQ(outcome.errors[0].Error, AppleSignInErrors::Canceled);
      EXPECT_EQ(outcome.errors[0].ErrorMessage, "The user canceled the authorization attempt");
      EXPECT_FALSE(service->IsBound());
    }
  }
}

TEST_F(AppleSignInTest, TheSheetSharesTheNameAndEmailAndEachAttemptSendsItsOwnRandomNonceAndState) {
  Start();
  std::vector<AppleSignInLoginEventArgs> loggedIn;
  service->OnLoggedIn().Subscribe([&loggedIn](IAppleSignIn&, const AppleSignInLoginEventArgs& args) { loggedIn.push_back(args); });
  EXPECT_EQ(LogIn().successes, 1);
  EXPECT_EQ(LogIn().successes, 1);

  const auto me = service->GetMe();
  ASSERT_TRUE(me);
  EXPECT_EQ(me->UserId, "001234.0a1b2c3d4e5f.0123");
  EXPECT_EQ(me->Name, "Pat  Player");
  EXPECT_EQ(me->Email, "pat@privaterelay.example.org");
  EXPECT_EQ(loggedIn.size(), 2U);
  EXPECT_TRUE(service->IsBound());

  std::vector<std::string> sent;
  for (const auto* requests : {&standIn.QuickLoginRequests(), &standIn.LoginRequests()}) {
    for (const auto& request : *requests) {
      ASSERT_EQ(request.nonce.size(), std::string("TV_SNS_NONCE_").size() + 32) << request.nonce;
      EXPECT_EQ(request.nonce.rfind("TV_SNS_NONCE_", 0), 0U);
      EXPECT_EQ(request.state.rfind("TV_SNS_STATE_", 0), 0U);
      // The search starts at index 13, just behind the prefix, so the rest of the state has to be
      // lower-case hexadecimal.
      EXPECT_EQ(request.state.find_first_not_of("0123456789abcdef", 13), std::string::npos) << request.state;
      sent.push_back(request.nonce);
      sent.push_back(request.state);
    }
  }
  // Two attempts with a quick and a sheet request each make 4 requests, and a nonce and a state
  // from each give 8 strings.
  ASSERT_EQ(sent.size(), 8U);
  // adjacent_find compares neighbours, so a repeated value is found only once sorting has put the
  // copies side by side.
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(std::adjacent_find(sent.begin(), sent.end()), sent.end()) << "a nonce or state was sent twice";
  for (const auto& request : standIn.LoginRequests()) EXPECT_EQ(request.options, 3);
}

TEST_F(AppleSignInTest, AnAnswerWithAnotherStateCallsNothingAndChangesNothing) {
  Start();
  // The flag is set beforehand so that the last check can tell an ignored answer from a failed
  // log-in, which would clear it.
  persistence->SetBool(kBound, true);
  stavo::AppleAuth::Credential forged;
  forged.user = "intruder";
  forged.state = "TV_SNS_STATE_0";
  standIn.SetLoginAnswer({std::nullopt, forged});
  int loggedIn = 0;
  service->OnLoggedIn().Subscribe([&loggedIn](IAppleSignIn&, const AppleSignInLoginEventArgs&) { ++loggedIn; });

  const Outcome outcome = LogIn();
  EXPECT_EQ(standIn.LoginRequests().size(), 1U);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_TRUE(outcome.failures.empty());
  EXPECT_TRUE(outcome.errors.empty());
  EXPECT_EQ(loggedIn, 0);
  EXPECT_FALSE(service->GetMe());
  EXPECT_TRUE(service->IsBound());
}

TEST_F(AppleSignInTest, FullLogInErrorsReportTheirKindAndWhetherThePlayerCancelled) {
  const std::tuple<std::int32_t, bool, AppleSignInErrors> cases[] = {
      {1001, true, AppleSignInErrors::Canceled},
      {1002, false, AppleSignInErrors::InvalidResponse},
      {1004, false, AppleSignInErrors::Failed},
      {77, false, AppleSignInErrors::Unknown},
  };
  Start();
  for (const auto& [code, cancelled, kind] : cases) {
    SCOPED_TRACE(code);
    // A failed log-in clears the flag, so it is set again for each code; without that, the check
    // at the end would prove nothing after the first round.
    persistence->SetBool(kBound, true);
    standIn.SetLoginAnswer({Error(code, "Sheet closed"), {}});
    const Outcome outcome = LogIn();
    EXPECT_EQ(outcome.failures, std::vector<bool>{cancelled});
    ASSERT_EQ(outcome.errors.size(), 1U);
    EXPECT_EQ(outcome.errors[0].Error, kind);
    EXPECT_EQ(outcome.errors[0].ErrorMessage, GetDescription(kind));
    EXPECT_FALSE(service->IsBound());
  }
}

TEST_F(AppleSignInTest, CredentialStateIsAskedForTheSignedInUserOnly) {
  Start();
  int failures = 0;
  std::vector<CredentialState> states;
  const auto ask = [&] {
    service->GetIdCredentialState([&states](CredentialState state) { states.push_back(state); }, [&failures] { ++failures; });
    Frames();
  };
  // No user is signed in yet, so failure runs and the plug-in is not asked.
  ask();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(standIn.CredentialStateRequests().empty());

  LogIn();
  standIn.SetCredentialStateAnswer(CredentialState::Transferred);
  ask();
  // The answer carries both a state and an error; the error wins, so Authorized never reaches the
  // states list.
  standIn.SetCredentialStateAnswer(CredentialState::Authorized, Error(1000, ""));
  ask();
  EXPECT_EQ(states, std::vector<CredentialState>{CredentialState::Transferred});
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(standIn.CredentialStateRequests(), (std::vector<std::string>{"001234.0a1b2c3d4e5f.0123", "001234.0a1b2c3d4e5f.0123"}));
}

TEST_F(AppleSignInTest, RevocationAndLogOutUnbind) {
  Start();
  int revoked = 0;
  int loggedOut = 0;
  int logOutSuccesses = 0;
  service->OnCredentialsRevoked().Subscribe([&revoked](IAppleSignIn&) { ++revoked; });
  service->OnLoggedOut().Subscribe([&loggedOut](IAppleSignIn&) { ++loggedOut; });
  LogIn();
  ASSERT_TRUE(service->IsBound());
  standIn.RevokeCredentials();
  Frames();
  EXPECT_EQ(revoked, 1);
  EXPECT_FALSE(service->IsBound());

  LogIn();
  service->Logout([&logOutSuccesses] { ++logOutSuccesses; }, nullptr);
  // No frames run between the log-out and these checks, so its event and callback have to come
  // within the call itself.
  EXPECT_EQ(loggedOut, 1);
  EXPECT_EQ(logOutSuccesses, 1);
  EXPECT_FALSE(service->IsBound());
  EXPECT_TRUE(service->IsSupported());
}

TEST_F(AppleSignInTest, BeforeInitializeALogInFailsWithoutThePlugIn) {
  Load();
  std::vector<bool> failures;
  service->Login(nullptr, [&failures](bool cancelled) { failures.push_back(cancelled); });
  // The refusal comes within the call and counts as not cancelled.
  EXPECT_EQ(failures, std::vector<bool>{false});
  EXPECT_TRUE(standIn.QuickLoginRequests().empty());
}

TEST(AppleSignInModelTest, NamesJoinTheirPartsAndErrorsMapFromThePlugInsCodes) {
  // A missing middle name leaves both of its separators, hence the two spaces in "Pat  Player",
  // while missing outer parts leave no space at the ends. With no parts at all the result is
  // nullopt, not an empty string.
  const std::pair<PersonName, std::optional<std::string>> names[] = {
      {{std::nullopt, "Pat", std::nullopt, "Player", std::nullopt}, "Pat  Player"},
      {{"Dr.", "Pat", "Q.", "Player", "Jr."}, "Dr. Pat Q. Player Jr."},
      {{std::nullopt, std::nullopt, std::nullopt, "Player", std::nullopt}, "Player"},
      {{}, std::nullopt},
  };
  for (const auto& [name, joined] : names) EXPECT_EQ(ConcatenatedName(name), joined);
  EXPECT_EQ(ConcatenatedName(std::nullopt), std::nullopt);

  // 999 and 1005 lie on either side of the codes 1000 to 1004 and fall to Unknown.
  const std::pair<std::int32_t, AppleSignInErrors> codes[] = {{1000, AppleSignInErrors::Unknown},
                                                              {1001, AppleSignInErrors::Canceled},
                                                              {1003, AppleSignInErrors::NotHandled},
                                                              {1004, AppleSignInErrors::Failed},
                                                              {1005, AppleSignInErrors::Unknown},
                                                              {999, AppleSignInErrors::Unknown}};
  for (const auto& [code, kind] : codes) EXPECT_EQ(ToInternalError(code), kind) << code;
  EXPECT_EQ(GetDescription(static_cast<AppleSignInErrors>(9)), GetDescription(AppleSignInErrors::Unknown));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Social::AppleSignIn::Testing
