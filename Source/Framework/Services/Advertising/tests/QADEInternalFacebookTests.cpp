/*
 * Checks that the adapter copies the Facebook log-in into the engine's user context, and when it
 * stops doing so. The fixture registers a mock Facebook service with a logged-in user before the
 * adapter starts. Each test then starts the adapter with a chosen result and reads the id and
 * token back from the facade's context. The handler counts on the mock's log-in and log-out events
 * show whether the adapter is still listening.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"
#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;
namespace Facebook = Social::Facebook;
using ::testing::NiceMock;
using ::testing::Return;

// Only the token string matters to these tests. The two SDK token objects are null, and the token
// reports itself as a normal one, not a limited log-in token.
class FixedToken final : public Facebook::IFacebookToken {
 public:
  std::shared_ptr<const stavo::Facebook::AccessToken> AccessTokenObject() const override { return nullptr; }
  std::shared_ptr<const stavo::Facebook::AuthenticationToken> AuthenticationTokenObject() const override {
    return nullptr;
  }
  std::string GetTokenString() const override { return "fb-token"; }
  bool IsLimitedLoginAuthenticationToken() const override { return false; }
};

// The events are real objects that a test can raise and count, while the remaining calls are
// mocked.
class MockFacebookService : public Core::AbstractService, public Facebook::IFacebookService {
 public:
  LoginEvent& OnLoggedIn() override { return loggedIn; }
  LoginErrorEvent& OnLoginFailed() override { return loginFailed; }
  // Events these tests do not look at share one object by signature, here with the friends, score
  // and init events. Log-in and log-out have their own, so handlers on other events cannot distort
  // their counts.
  PlainEvent& OnSelfLoad() override { return plain; }
  ErrorEvent& OnSelfLoadFailed() override { return error; }
  PlainEvent& OnFriendsLoad() override { return plain; }
  ErrorEvent& OnFriendsLoadFailed() override { return error; }
  PlainEvent& OnLoggedOut() override { return loggedOut; }
  PlainEvent& OnScoreUpdate() override { return plain; }
  PlainEvent& OnInitComplete() override { return plain; }
  MOCK_METHOD(void, Initialize, (), (override));
  MOCK_METHOD(void, Login, (std::function<void()>, LoginFailure), (override));
  MOCK_METHOD(void, Logout, (std::function<void()>, std::function<void()>), (override));
  MOCK_METHOD(bool, IsLoggedIn, (), (const, override));
  MOCK_METHOD(bool, IsLimitedLoginActive, (), (const, override));
  MOCK_METHOD(bool, IsBound, (), (const, override));
  MOCK_METHOD(std::optional<Facebook::FBUser>, GetMe, (), (const, override));
  MOCK_METHOD(std::optional<Facebook::FBUser>, GetFriend, (const std::string&), (const, override));
  MOCK_METHOD(std::optional<std::vector<Facebook::FBUser>>, GetFriends, (), (const, override));
  MOCK_METHOD(void, UpdateFBScore, (), (override));
  MOCK_METHOD(std::optional<std::string>, GetCurrentAccessToken, (), (const, override));
  MOCK_METHOD(std::shared_ptr<const Facebook::IFacebookToken>, GetCurrentToken, (), (const, override));
  MOCK_METHOD(std::optional<std::string>, GetUserId, (), (const, override));
  MOCK_METHOD(void, RefreshFriends, (), (override));
  MOCK_METHOD(Facebook::IFacebookScores&, Score, (), (override));
  MOCK_METHOD(Facebook::IFacebookPictures&, Picture, (), (override));
  MOCK_METHOD(void, SendAppRequest,
              (const std::string&, const std::optional<std::vector<std::string>>&,
               const std::optional<nlohmann::ordered_json>&, const std::optional<std::vector<std::string>>&,
               const std::optional<std::vector<std::string>>&, Recipients, std::function<void()>),
              (override));

  LoginEvent loggedIn;
  LoginErrorEvent loginFailed;
  PlainEvent plain;
  ErrorEvent error;
  PlainEvent loggedOut;
};

class QADEInternalFacebookTests : public QADEInternalTest {
 protected:
  QADEInternalFacebookTests() {
    ON_CALL(*facebook, IsLoggedIn()).WillByDefault(Return(true));
    ON_CALL(*facebook, GetUserId()).WillByDefault(Return("fb-1"));
    ON_CALL(*facebook, GetCurrentToken()).WillByDefault(Return(std::make_shared<FixedToken>()));
    // Registered before a test calls Start, so the adapter can find the service while it is
    // starting.
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<Facebook::IFacebookService>(facebook));
  }

  const Engine::UserContext& User() const { return *facade->context->UserContext(); }

  std::shared_ptr<NiceMock<MockFacebookService>> facebook = std::make_shared<NiceMock<MockFacebookService>>();
};

TEST_F(QADEInternalFacebookTests, ASuccessfulStartFollowsTheFacebookLogInUntilDisposed) {
  Start(/*success=*/true);
  // No log-in event has been raised, so a user who was already logged in must be picked up by the
  // start itself.
  EXPECT_EQ(User().FacebookId(), "fb-1");
  EXPECT_EQ(User().FacebookToken(), "fb-token");

  // IsLoggedIn still returns true at this point, so the clearing has to follow from the event and
  // not from asking the service again.
  facebook->loggedOut.Raise(*facebook);
  EXPECT_EQ(User().FacebookId(), std::nullopt);
  EXPECT_EQ(User().FacebookToken(), std::nullopt);

  Adapter().Dispose();
  EXPECT_EQ(facebook->loggedIn.Count(), 0U);
  EXPECT_EQ(facebook->loggedOut.Count(), 0U);
}

TEST_F(QADEInternalFacebookTests, AFailedStartLeavesFacebookAlone) {
  Start(/*success=*/false);

  // The mock does report a logged-in user, so the empty id shows that a failed start skips the
  // copy as well as the subscription.
  EXPECT_EQ(User().FacebookId(), std::nullopt);
  EXPECT_EQ(facebook->loggedIn.Count(), 0U);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
