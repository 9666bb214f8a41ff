// Shop links through the engine's link source to the opened gateway URL: offering, tokens, failures and
// their retry tokens, the held-back setting and the launch link.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/DeepLinks.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Services/QWebStore/tests/WebStoreTestSupport.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kShopOpen = "https://shop.example.com:8443/store-open/qapp?zt=-42&duuid=d-1&utm_source=fb";

class DeepLinkFlowTest : public Testing::WebStoreTest {
 protected:
  void StartEngine(std::string launchUrl) {
    stavo::EngineConfig config = Config();
    config.urlOpener = opener;
    config.launchUrl = std::move(launchUrl);
    StartHost(std::move(config));
    SetUp();
  }
  void PutSettings(bool holdBack) {
    auto& context = Core::Context::GetInstance();
    context.CreateContext("ctx/qwebstoreservice", true);
    context.PutData("ctx/qwebstoreservice", "QalviAppId", sys::Object(std::string(" qapp ")));
    context.PutData("ctx/qwebstoreservice", "Host", sys::Object(std::vector<std::string>{"shop.example.com"}));
    context.PutData("ctx/qwebstoreservice", "DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall",
                    sys::Object(holdBack));
  }
  std::shared_ptr<QWebStoreServiceInternal> Started(bool holdBack = false) {
    PutSettings(holdBack);
    auto internal = Internal("q-1");
    internal->OnDeepLinkReceived.Subscribe([this](const QWebStoreDeepLinkReceivedEventArgs& args) {
      received.push_back(args.Url());
      if (processAtOnce) args.ProcessToken->Process();
      tokens.push_back(args.ProcessToken);
    });
    internal->OnDeepLinkProcessFailed.Subscribe([this](const QWebStoreDeepLinkProcessFailedEventArgs& args) {
      failures.push_back(args.RetryToken);
    });
    internal->Initialize();
    return internal;
  }
  std::string ExpectedGateway() const {
    return "https://shop.example.com/connect/gateway?player_id=q-1&locale=" +
           Core::Infra::ApplicationInfo::CurrentLocale() +
           "&currency=USD&country_of_purchase=USA&zt=-42&duuid=d-1&token=JWT.qjwt-issued&utm_source=fb";
  }
  void AwaitFailures(std::size_t count) {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return failures.size() >= count; }));
  }

  const stavo::testing::ScopedVariable locale{"LC_ALL", "en_US.UTF-8"};
  std::shared_ptr<stavo::RecordingUrlOpener> opener = std::make_shared<stavo::RecordingUrlOpener>();
  bool processAtOnce = true;
  std::vector<std::string> received;
  std::vector<std::shared_ptr<QWebStoreDeepLinkProcessToken>> tokens;
  std::vector<std::shared_ptr<QWebStoreDeepLinkRetryToken>> failures;
};

TEST_F(DeepLinkFlowTest, AShopLinkOpensTheGatewayWithTheTokenNeverLogged) {
  StartEngine("");
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create("QWebStoreServiceInternal"),
                                  &Core::Logging::Logger::Factory::Create("StavoPlatformLayer")});
  auto internal = Started();
  stavo::DeepLinks::Inject(kShopOpen);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty(); }));
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre(ExpectedGateway()));
  EXPECT_EQ(internal->GetProgressState(), DeepLinkProgressState::None);
  EXPECT_THAT(logs.All(), Contains(HasSubstr("Opening the URL: ")));
  for (const std::string& line : logs.All()) EXPECT_THAT(line, Not(HasSubstr("qjwt-issued"))) << line;
  Host().RunFrames(3);
  EXPECT_THROW(tokens.at(0)->Process(), sys::InvalidOperationException) << "a token is used once";
}

TEST_F(DeepLinkFlowTest, TheLaunchLinkIsProcessedAtOnceAfterStart) {
  StartEngine(kShopOpen);
  const auto internal = Started();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty() || !failures.empty(); }));
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre(ExpectedGateway()));
}

TEST_F(DeepLinkFlowTest, LinksTheClientDoesNotTakeAreDropped) {
  StartEngine("");
  auto internal = Started();
  for (const char* url : {"http://shop.example.com/store-open/qapp?zt=1&duuid=d", "/store-open/qapp?zt=1&duuid=d",
                          "https://other.example.com/store-open/qapp?zt=1&duuid=d", "not a url"}) {
    stavo::DeepLinks::Inject(url);
  }
  Host().RunFrames(5);
  EXPECT_THAT(received, IsEmpty());
  EXPECT_FALSE(internal->HasPendingDeepLink());
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
}

TEST_F(DeepLinkFlowTest, FailuresOfferARetryOnlyWhenItCanHelp) {
  StartEngine("");
  const auto internal = Started();
  stavo::DeepLinks::Inject("https://shop.example.com/store-open/qapp?duuid=d-1");
  AwaitFailures(1);
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0], nullptr) << "a link without track id fails the same way again";

  proxy.issueTJwt = false;
  stavo::DeepLinks::Inject(kShopOpen);
  AwaitFailures(2);
  ASSERT_NE(failures[1], nullptr) << "no token yet: worth a retry";
  failures[1]->Retry(true);
  AwaitFailures(3);
  EXPECT_EQ(failures[2], nullptr) << "the last retry failed";
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
}

TEST_F(DeepLinkFlowTest, HeldBackLinksWaitForTheGamesFirstCall) {
  StartEngine("");
  auto internal = Started(true);
  stavo::DeepLinks::Inject("https://shop.example.com/store-open/qapp?zt=1&duuid=first");
  stavo::DeepLinks::Inject(kShopOpen);
  EXPECT_THAT(received, IsEmpty());
  EXPECT_TRUE(internal->HasPendingDeepLink());
  EXPECT_EQ(internal->GetPendingDeepLinkUrl(), kShopOpen) << "the newer link replaces the older";
  internal->ProcessPendingDeepLink();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty(); }));
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre(ExpectedGateway()));
  EXPECT_FALSE(internal->HasPendingDeepLink());
}

TEST_F(DeepLinkFlowTest, StartRefusesAnEmptyAppId) {
  StartEngine("");
  PutSettings(false);
  Core::Context::GetInstance().PutData("ctx/qwebstoreservice", "QalviAppId", sys::Object(std::string("  ")), true);
  auto internal = Internal("q-1");
  try {
    internal->Initialize();
    ADD_FAILURE() << "no exception";
  } catch (const Core::TVException& error) {
    EXPECT_EQ(error.ErrorCode(), 60400005);
    EXPECT_THAT(std::string(error.what()), HasSubstr("[60400005] Qalvi App Id is not configured via Context."));
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore
