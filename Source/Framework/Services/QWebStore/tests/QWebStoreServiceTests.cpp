// The registered client as a game registers it: the container's settings check, Start, and a shop
// link given at launch through to the opened gateway URL.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Services/QWebStore/QWebStoreService.h"
#include "Source/Framework/Services/QWebStore/tests/WebStoreTestSupport.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Takes the public service through the path a game uses: settings in the context, a service built
// around the player data provider, handlers subscribed, then registration with the locator, which
// starts it. The tests follow a launch link to the opened gateway, the errors of a bad start, and
// a call made after disposal. Register has to run first in each, as it creates the service that
// the tests use.
class QWebStoreServiceTest : public Testing::WebStoreTest {
 protected:
  void Register(std::string appId, std::string launchUrl) {
    stavo::EngineConfig config = Config();
    config.urlOpener = opener;
    config.launchUrl = std::move(launchUrl);
    StartHost(std::move(config));
    SetUp();
    auto& context = Core::Context::GetInstance();
    context.CreateContext("ctx/qwebstoreservice", true);
    context.PutData("ctx/qwebstoreservice", "QalviAppId", sys::Object(std::move(appId)));
    context.PutData("ctx/qwebstoreservice", "Host", sys::Object(std::vector<std::string>{"shop.example.com"}));
    service = std::make_shared<QWebStoreService>(player);
    // Fixed values in place of the analytics SDK, which does not run here; without them the upload
    // would fail and no gateway would open.
    service->Internal()->SetClientDataSource([] {
      return Objects::ClientData("plovix", "com.example.plovix", "2.0", "android", "1.0.0", "4.7.0", "1", "5");
    });
    // Subscribed before LoadServices, since the service starts there and a launch link that finds
    // no handler is consumed.
    service->OnDeepLinkReceived().Subscribe(
        [](const QWebStoreDeepLinkReceivedEventArgs& args) { args.ProcessToken->Process(); });
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<IQWebStoreService>(service));
  }

  const stavo::testing::ScopedVariable locale{"LC_ALL", "en_US.UTF-8"};
  std::shared_ptr<stavo::RecordingUrlOpener> opener = std::make_shared<stavo::RecordingUrlOpener>();
  std::shared_ptr<QWebStoreService> service;
};

TEST_F(QWebStoreServiceTest, ALaunchLinkReachesTheOpenedGateway) {
  Register("qapp", "https://shop.example.com/store-open/qapp?zt=7&duuid=d-9&meta=m");
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty(); }));
  // The zt and duuid of the link come before the token, and meta, passed through unchanged, comes
  // after it.
  EXPECT_THAT(opener->OpenedUrls(),
              ElementsAre("https://shop.example.com/connect/gateway?player_id=q-1&locale=" +
                          Core::Infra::ApplicationInfo::CurrentLocale() +
                          "&currency=USD&country_of_purchase=USA&zt=7&duuid=d-9&token=JWT.qjwt-issued&meta=m"));
}

TEST_F(QWebStoreServiceTest, StartRefusesAnEmptyAppIdAndTheConstructorAMissingProvider) {
  Register("", "");  // the container logs the failed start
  try {
    // The container keeps the exception of its own attempt to itself, so Start is called directly
    // to see the code and message.
    service->Start();
    ADD_FAILURE() << "no exception";
  } catch (const Core::TVException& error) {
    EXPECT_EQ(error.ErrorCode(), 60400005);
    EXPECT_THAT(std::string(error.what()), HasSubstr("Qalvi App Id is not configured via Context."));
  }
  EXPECT_THROW(QWebStoreService(nullptr), sys::ArgumentNullException);
}

// A disposed client has left the CRM state listener: a call that still reaches it is refused.
TEST_F(QWebStoreServiceTest, ACallAfterDisposalIsRefusedForWantOfTheServiceStateController) {
  Register("qapp", "");
  service->Internal()->Dispose();
  // The refusal comes back as a faulted task, not as an exception from the call.
  const sys::Task<> task = service->Internal()->DirectAuthenticationAsync("landing");
  ASSERT_TRUE(task.IsFaulted());
  try {
    // Rethrown so that the handler below can read the error code, which the task's state alone
    // does not show.
    std::rethrow_exception(task.FirstException());
  } catch (const Core::TVException& error) {
    EXPECT_EQ(error.ErrorCode(), 60400005);
    EXPECT_THAT(std::string(error.what()), HasSubstr("Service state controller is required"));
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore
