#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/AppleAuth/AppleAuthManager.h"
#include "Engine/AppleAuth/AppleAuthStandIn.h"
#include "Engine/AppleAuth/PayloadDeserializer.h"

namespace stavo::AppleAuth {
namespace {

class AppleAuthTest : public ::testing::Test {
 protected:
  AppleAuthTest() { standIn.Reset(); }
  ~AppleAuthTest() override { standIn.Reset(); }

  AppleAuthStandIn& standIn = AppleAuthStandIn::Instance();
  AppleAuthManager manager{std::make_shared<PayloadDeserializer>()};
  std::vector<Credential> credentials;
  std::vector<AuthorizationError> errors;
};

TEST_F(AppleAuthTest, AnswersArriveFromTheUpdateOnlyAndAnUnsupportedPlatformIsNotHandled) {
  const auto logIn = [this] {
    manager.LoginWithAppleId({3, "n", "s"}, [this](const Credential& c) { credentials.push_back(c); },
                             [this](const AuthorizationError& e) { errors.push_back(e); });
  };
  logIn();
  EXPECT_TRUE(errors.empty());
  manager.Update();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].code, static_cast<std::int32_t>(AuthorizationErrorCode::NotHandled));
  EXPECT_FALSE(AppleAuthManager::IsCurrentPlatformSupported());

  // Support is off after a reset, which is why the first login failed.
  standIn.SetPlatformSupported(true);
  logIn();
  EXPECT_TRUE(credentials.empty());
  manager.Update();
  ASSERT_EQ(credentials.size(), 1U);
  EXPECT_EQ(credentials[0].state, "s");
  ASSERT_TRUE(credentials[0].fullName);
  EXPECT_EQ(credentials[0].fullName->givenName, "Pat");
  EXPECT_EQ(credentials[0].fullName->middleName, std::nullopt);
  // Entry 1 is the second login, so the refused first one was recorded as well.
  EXPECT_EQ(standIn.LoginRequests().at(1).options, 3);
  manager.Update();
  EXPECT_EQ(credentials.size(), 1U) << "each answer is delivered once";
}

TEST(PayloadDeserializerTest, PayloadsReadBackAndAnUnreadableOneIsAnUnknownError) {
  const PayloadDeserializer reader;
  Credential written;
  written.user = "u";
  written.state = "s";
  written.email = "e@x";
  written.fullName = PersonName{"Dr.", "Pat", std::nullopt, "Player", std::nullopt};
  const NativeAnswer credential = reader.Read(PayloadDeserializer::Write(7, written));
  EXPECT_EQ(credential.requestId, 7);
  const auto* read = std::get_if<Credential>(&credential.result);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->user, "u");
  EXPECT_EQ(read->email, "e@x");
  EXPECT_EQ(read->fullName->namePrefix, "Dr.");
  // A name part that was not given reads back as absent, not as an empty string.
  EXPECT_EQ(read->fullName->nameSuffix, std::nullopt);

  const NativeAnswer state = reader.Read(PayloadDeserializer::Write(8, CredentialState::Transferred));
  EXPECT_EQ(std::get<CredentialState>(state.result), CredentialState::Transferred);
  // Text that is no JSON, an id without any answer, and a state of the wrong type. Reading does
  // not throw for these but gives an error as the result.
  for (const std::string payload : {"not json", R"({"requestId":9})", R"({"requestId":9,"credentialState":"x"})"}) {
    const NativeAnswer answer = reader.Read(payload);
    const auto* error = std::get_if<AuthorizationError>(&answer.result);
    ASSERT_NE(error, nullptr) << payload;
    EXPECT_EQ(error->code, 1000) << payload;
  }
}

}  // namespace
}  // namespace stavo::AppleAuth
