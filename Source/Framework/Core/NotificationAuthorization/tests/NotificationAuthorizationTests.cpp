#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/NotificationAuthorization/NotificationAuthorization.h"
#include "Source/Framework/Core/NotificationAuthorization/UnsupportedPlatformNotificationAuthorization.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {
namespace {

using stavo::FirebaseInstanceIdScript;
using Answer = FirebaseInstanceIdScript::Answer;

constexpr std::string_view kKey = BaseNotificationAuthorization::KeyDeviceToken;

class NotificationAuthorizationTest : public stavo::testing::EngineTest {
 protected:
  NotificationAuthorizationTest() { stavo::JavaRegistry::Shared().Reset(); }
  ~NotificationAuthorizationTest() override {
    BaseNotificationAuthorization::ResetInstance();
    stavo::JavaRegistry::Shared().Reset();
  }

  void Platform(Answer answer, std::string token = "bb22") {
    stavo::InstallFirebaseInstanceId(stavo::JavaRegistry::Shared(), {answer, std::move(token)});
  }
  std::optional<std::string> Stored() { return db->GetString(kKey, std::nullopt); }
  bool Logged(std::string_view text) const {
    for (const auto& line : log.All()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<Services::Persistence::IPersistencyService> db = Services::Persistence::Testing::NewPreferencesPersistence();
  NotificationAuthorization authorization;
  Testing::LogCapture log{std::initializer_list<Logging::Logger*>{&Logging::Logger::Factory::Create<NotificationAuthorization>()}};
};

TEST_F(NotificationAuthorizationTest, TokenIsAdoptedFromThePlatformOnlyWhenNewAndWantedOrNoneIsStored) {
  enum class Call { DeviceToken, RefreshedToken, AndroidTokenKept };
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    Answer platform;
    Call call;
    std::optional<std::string> answered;
    std::optional<std::string> storedAfter;
    const char* logged;
  };
  const Case cases[] = {
      {"refresh adopts a different token", "aa11", Answer::Token, Call::RefreshedToken, "bb22", "bb22", "Registering a new token :"},
      {"the stored token is served as is", "aa11", Answer::Token, Call::DeviceToken, "aa11", "aa11", nullptr},
      {"unforced keeps the stored token", "aa11", Answer::Token, Call::AndroidTokenKept, "aa11", "aa11", nullptr},
      {"no stored token takes the platform's", std::nullopt, Answer::Token, Call::DeviceToken, "bb22", "bb22", "Registering a new token :"},
      {"no instance-id service", std::nullopt, Answer::InstanceFailure, Call::DeviceToken, std::nullopt, std::nullopt,
       "Error occured while checking instantiating FirebaseInstanceId"},
      {"getToken throws", std::nullopt, Answer::TokenFailure, Call::DeviceToken, std::nullopt, std::nullopt,
       "Error occured while getting token from FirebaseInstanceId"},
      {"a null token on refresh keeps the stored one", "aa11", Answer::NullToken, Call::RefreshedToken, "aa11", "aa11", nullptr},
      {"a failing refresh keeps the stored one", "aa11", Answer::TokenFailure, Call::RefreshedToken, "aa11", "aa11",
       "Error occured while getting token from FirebaseInstanceId"},
  };
  authorization.Initialize(db);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db->Remove(kKey);
    if (c.stored) db->SetString(kKey, c.stored);
    Platform(c.platform);
    log.Clear();

    std::optional<std::string> answered;
    switch (c.call) {
      case Call::DeviceToken: answered = authorization.GetDeviceToken(); break;
      case Call::RefreshedToken: answered = authorization.GetRefreshedToken(); break;
      case Call::AndroidTokenKept: answered = authorization.GetAndroidToken(false); break;
    }
    EXPECT_EQ(answered, c.answered);
    EXPECT_EQ(Stored(), c.storedAfter);
    if (c.logged) {
      EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }
  }
}

TEST_F(NotificationAuthorizationTest, LogsShowOnlyAMaskedToken) {
  const FirebaseInstanceIdScript platform;
  authorization.Initialize(db);
  EXPECT_EQ(authorization.GetDeviceToken(), platform.token);

  EXPECT_TRUE(Logged("Registering a new token :d1c3a5... (64 characters)"));
  EXPECT_TRUE(Logged("Device token's saving: d1c3a5... (64 characters)"));
  for (const auto& line : log.All()) EXPECT_EQ(line.find(platform.token.substr(0, 7)), std::string::npos) << line;
}

TEST_F(NotificationAuthorizationTest, PlayServicesAreAvailableUnlessMissingDisabledInvalidOrTheApiIsUnavailable) {
  const std::pair<std::int32_t, bool> codes[] = {{0, true}, {1, false}, {2, true}, {3, false}, {9, false}, {16, false}, {18, true}};
  for (const auto& [code, available] : codes) {
    stavo::InstallPlayServicesCheck(stavo::JavaRegistry::Shared(), code);
    EXPECT_EQ(authorization.IsAvailable(), available) << code;
  }
  stavo::JavaRegistry::Shared().Reset();
  EXPECT_FALSE(authorization.IsAvailable()) << "the stand-in's default is the missing service";
  EXPECT_FALSE(Logged("Error occured"));

  stavo::JavaRegistry::Shared().Remove("com.google.android.gms.common.GoogleApiAvailability");
  EXPECT_FALSE(authorization.IsAvailable());
  EXPECT_TRUE(Logged("Error occured while checking google play services availability"));
}

TEST_F(NotificationAuthorizationTest, InitializeNeedsAStoreAndRegistersADeviceAskedButNotRegistered) {
  try {
    authorization.Initialize(nullptr);
    ADD_FAILURE() << "no argument-null error";
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("db"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(authorization.IsInitialized());

  db->SetBool(NotificationAuthorization::KeyPermissionAsked, true);
  authorization.Initialize(db);
  EXPECT_TRUE(authorization.IsInitialized());
  EXPECT_TRUE(Logged("Permission is prompted to user but device is not yet registered. Registering device..."));
  EXPECT_TRUE(Logged("NotificationAuthorization is not available yet."));
  EXPECT_FALSE(db->HasKey(BaseNotificationAuthorization::KeyDeviceRegistered));
  EXPECT_TRUE(authorization.HasPermission());
}

TEST_F(NotificationAuthorizationTest, HexTextGivesOneBytePerPairOrNothing) {
  const std::pair<const char*, std::optional<TokenBytes>> cases[] = {
      {"0aFF", TokenBytes{10, 255}}, {"", TokenBytes{}}, {"abc", std::nullopt}, {"0g", std::nullopt}};
  for (const auto& [hex, bytes] : cases) EXPECT_EQ(authorization.HexToByteArray(hex), bytes) << hex;
  EXPECT_TRUE(Logged("Hex string should be even."));
}

TEST_F(NotificationAuthorizationTest, TokenBytesAreComputedOnceAfterInitialize) {
  db->SetString(kKey, std::string("0aFF"));
  EXPECT_EQ(authorization.GetDeviceTokenBytes(), std::nullopt);
  authorization.Initialize(db);
  EXPECT_EQ(authorization.GetDeviceTokenBytes(), (TokenBytes{10, 255}));
  db->SetString(kKey, std::string("0102"));
  EXPECT_EQ(authorization.GetDeviceTokenBytes(), (TokenBytes{10, 255}));
  authorization.SetDeviceTokenBytes(std::nullopt);
  EXPECT_EQ(authorization.GetDeviceTokenBytes(), (TokenBytes{1, 2}));
}

TEST_F(NotificationAuthorizationTest, TheInstanceServesAndroidAloneWithATokenAndEveryOtherPlatformWithNothing) {
  EXPECT_NE(dynamic_cast<NotificationAuthorization*>(&BaseNotificationAuthorization::Instance()), nullptr);
  EXPECT_EQ(&BaseNotificationAuthorization::Instance(), &BaseNotificationAuthorization::Instance());

  BaseNotificationAuthorization::ResetInstance();
  GetEngine().GetApplication().platform = stavo::RuntimePlatform::IPhonePlayer;
  auto& unsupported = BaseNotificationAuthorization::Instance();
  ASSERT_NE(dynamic_cast<UnsupportedPlatformNotificationAuthorization*>(&unsupported), nullptr);
  db->SetString(kKey, std::string("aa11"));
  unsupported.Initialize(db);
  unsupported.SetDeviceToken("bb22");
  EXPECT_EQ(unsupported.GetDeviceToken(), std::nullopt);
  EXPECT_EQ(unsupported.GetDeviceTokenBytes(), std::nullopt);
  EXPECT_FALSE(unsupported.IsAvailable() || unsupported.IsRegistered() || unsupported.HasPermission() ||
               unsupported.IsInitialized());
  EXPECT_EQ(Stored(), "aa11");
}

}  // namespace
}  // namespace TovelGames::Framework::Core::NotificationAuthorization
