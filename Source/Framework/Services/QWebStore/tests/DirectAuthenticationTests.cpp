// Direct authentication: the gateway opened on a landing page after the identity step, one at a time,
// and its failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Services/QWebStore/tests/WebStoreTestSupport.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the gateway visit that a game starts itself, without a link. Started builds a host and an
// initialized client, with or without the base URL; Run issues the calls and steps the host until
// each has reported back. What happened is then read from the recording opener, the URLs carried
// by the failure event and the bodies the proxy received.
class DirectAuthenticationTest : public Testing::WebStoreTest {
 protected:
  std::shared_ptr<QWebStoreServiceInternal> Started(bool withBaseUrl) {
    stavo::EngineConfig config = Config();
    config.urlOpener = opener;
    StartHost(std::move(config));
    SetUp();
    auto& context = Core::Context::GetInstance();
    context.CreateContext("ctx/qwebstoreservice", true);
    context.PutData("ctx/qwebstoreservice", "QalviAppId", sys::Object(std::string("qapp")));
    context.PutData("ctx/qwebstoreservice", "Host", sys::Object(std::vector<std::string>{"shop.example.com"}));
    // Without this setting GetDirectAuthLink stays nullopt and an authentication ends in the
    // failure event.
    if (withBaseUrl) {
      context.PutData("ctx/qwebstoreservice", "DirectAuthLink", sys::Object(std::string("https://shop.example.com")));
    }
    auto internal = Internal("q-1");
    internal->OnDirectAuthenticationProcessFailed.Subscribe(
        [this](const QWebStoreDirectAuthProcessFailedEventArgs& args) { failedUrls.push_back(args.Url); });
    internal->Initialize();
    return internal;
  }
  std::vector<bool> Run(QWebStoreServiceInternal& internal, const std::vector<std::string>& landings) {
    std::vector<bool> outcomes;
    // The calls are all made before the host is stepped, so a second one arrives while the first
    // is still under way.
    for (const std::string& landing : landings) {
      internal.DirectAuthentication(landing, [&outcomes](bool finished) { outcomes.push_back(finished); });
    }
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return outcomes.size() == landings.size(); }));
    return outcomes;
  }

  std::shared_ptr<stavo::RecordingUrlOpener> opener = std::make_shared<stavo::RecordingUrlOpener>();
  std::vector<std::string> failedUrls;
};

TEST_F(DirectAuthenticationTest, OpensTheGatewayOnceWhileASecondCallWaits) {
  auto internal = Started(true);
  // True means that the call has ended, not that a page was opened: "other" reports true as well,
  // yet one URL is opened and one upload made.
  EXPECT_THAT(Run(*internal, {"offers", "other"}), ElementsAre(true, true));
  EXPECT_THAT(opener->OpenedUrls(),
              ElementsAre("https://shop.example.com/connect/gateway?landing=offers&token=JWT.qjwt-issued"));
  EXPECT_THAT(failedUrls, IsEmpty());
  EXPECT_EQ(proxy.BodiesTo("/users").size(), 1U);
}

TEST_F(DirectAuthenticationTest, FailuresCarryTheUrlBuiltSoFarAndFetchNothing) {
  {
    // The scope releases this client before the next is started on a new host.
    auto internal = Started(true);
    Run(*internal, {""});
    // An empty landing page fails before any part of the URL exists, so the event carries an empty
    // string.
    EXPECT_THAT(failedUrls, ElementsAre(""));
  }
  failedUrls.clear();
  auto internal = Started(false);
  Run(*internal, {"offers"});
  EXPECT_THAT(failedUrls, ElementsAre(""));
  EXPECT_EQ(internal->GetDirectAuthLink(), std::nullopt);
  EXPECT_THAT(proxy.BodiesTo("/get-auth-token"), IsEmpty());
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
}

TEST_F(DirectAuthenticationTest, AnUploadWithoutTheAnalyticsSessionEndsInTheFailureEvent) {
  auto internal = Started(true);
  internal->SetClientDataSource([] { return Objects::ClientData(); });  // the analytics SDK is not running
  // The failure is reported through the event alone; the callback still gets true.
  EXPECT_THAT(Run(*internal, {"offers"}), ElementsAre(true));
  EXPECT_THAT(failedUrls, ElementsAre(""));
  EXPECT_THAT(proxy.BodiesTo("/users"), IsEmpty());
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore
