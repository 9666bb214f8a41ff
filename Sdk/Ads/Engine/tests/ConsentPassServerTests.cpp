// The consent pass against the local fake of the engine server: what it asks, how passes follow each
// other, and a player id written after the mediator's report.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/UserContext.h"
#include "Sdk/Ads/Engine/tests/ConsentTestSupport.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"

namespace Qalvi::QADE::testing {
namespace {

using Texts = std::vector<std::string>;
using Vendor = ConsentManagementConfiguration::Implementation;
using Utils = ConsentManagementUtils;

// Connects the consent pass to a facade that hosts it and to the fake server that answers it.
// Passes are started through static functions and finish over later frames, so completion lines go
// to the same journal as the applier calls, and their order can be compared in one go.
class ConsentPassServerTests : public ConsentTest {
 protected:
  ConsentPassServerTests() {
    JournalTheApplier();
    // The name appears in brackets at the start of the log lines, which is why the expected texts
    // below begin with [Native].
    AdLogger::SetImplementation("Native");
    ClientParameters::Instance().ClientId = 3;
    facade_ = NewObject("Facade").AddComponent<StandInFacade>();
    IAdEngineFacade::InstallLookup([this]() -> IAdEngineFacade* { return facade_.Get(); });
  }
  ~ConsentPassServerTests() override {
    // The lookup captures this fixture, so it has to be taken out before the fixture's members are
    // destroyed. The client parameters and the logger name are static as well and would reach the
    // next test.
    IAdEngineFacade::InstallLookup(nullptr);
    ClientParameters::Instance() = {};
    AdLogger::SetImplementation("");
  }

  static Utils::ConsentManagementParameters Parameters(std::optional<std::string> token, std::string playerId) {
    return {std::move(token), 3, std::move(playerId)};
  }
  // The name is moved into the callback, which may run many frames after this function has
  // returned.
  Utils::OnComplete Completion(std::string name) {
    return [this, name = std::move(name)] { journal_.push_back(name + " complete"); };
  }
  bool Completed(const std::string& name) const {
    return std::find(journal_.begin(), journal_.end(), name + " complete") != journal_.end();
  }
  // Frames, half a second of real time apart, until the pass named `name` completed.
  bool StepUntilCompleted(const std::string& name) {
    // The clock is moved inside the condition, so waits measured in real time end after a few
    // frames. Completion is tested first, so no time is added once the pass is done.
    return stavo::testing::StepUntil(Host(), [this, &name] {
      if (Completed(name)) return true;
      Host().AdvanceRealTime(0.5);
      return false;
    });
  }
  // Yields one entry per request in the order of arrival, with "-" for a request that carries no
  // player id, so neither the count nor the positions shift.
  Texts PlayerIdsAsked() const {
    Texts ids;
    for (const auto& request : server_.Requests(FakeEngineServer::GetInitConfig)) {
      const auto context = request.Context();
      const sys::Object* id = context ? context->Find("alternateUserId.playerId") : nullptr;
      ids.push_back(id ? id->ToString() : "-");
    }
    return ids;
  }

  FakeEngineServer server_;
  stavo::Ref<StandInFacade> facade_;
};

TEST_F(ConsentPassServerTests, PassiveModeStoresTheServersConfigurationOrTheDefaultAndTellsTheSdkThePlatformIsUsed) {
  struct Case {
    const char* answer;
    Vendor stored;
  };
  // The order of the rows matters: the null row relies on the fake server's own answer, which the
  // second row then replaces. That second answer has no consent configuration in it, so the
  // default one, with Vendor Qalvi, is stored.
  const Case cases[] = {{nullptr, Vendor::Usercentrics}, {R"({"name":"Native","type":"native"})", Vendor::Qalvi}};
  Manager()->SetEnablePassiveMode(true);
  int pass = 0;
  for (const auto& test : cases) {
    if (test.answer) server_.Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Json(test.answer));
    journal_.clear();
    const std::string name = "pass " + std::to_string(++pass);
    const stavo::ConsoleCapture console;

    Utils::InitiateConsentManagement(Parameters("anon-token", "p1"), Completion(name));
    ASSERT_TRUE(StepUntilCompleted(name));

    // The attributes are the same for both rows: in passive mode they name Usercentrics even when
    // the stored configuration says Qalvi.
    EXPECT_EQ(journal_, (Journal{"collect=false", "attributes Usercentrics true false", name + " complete"}));
    ASSERT_TRUE(Manager()->GetConsentManagementConfiguration());
    EXPECT_EQ(Manager()->GetConsentManagementConfiguration()->Vendor, test.stored);
    const auto request = server_.Requests(FakeEngineServer::GetInitConfig).back();
    // The token goes into the header exactly as given, with no scheme in front of it.
    EXPECT_EQ(*request.Header("Authorization"), "anon-token");
    const auto lines = console.Texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[Native] Received consent management configuration: " +
                            Manager()->GetConsentManagementConfiguration()->ToString()),
              lines.end());
  }
  EXPECT_EQ(PlayerIdsAsked(), (Texts{"p1", "p1"}));
}

TEST_F(ConsentPassServerTests, AFailingServerIsAskedFiveTimesAndThePassEndsInTheNativeConsentManagement) {
  server_.Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Status(503));
  Manager()->SetEnablePassiveMode(true);
  const stavo::ConsoleCapture console;

  Utils::InitiateConsentManagement(Parameters("anon-token", "p1"), Completion("pass"));
  ASSERT_TRUE(StepUntilCompleted("pass"));

  // The request is given up after five attempts. The pass then ends in the native fallback, even
  // in passive mode. This differs from the test above, where an answer that could be parsed but
  // lacked a consent configuration kept the Usercentrics attributes.
  EXPECT_EQ(server_.Requests(FakeEngineServer::GetInitConfig).size(), 5U);
  EXPECT_EQ(journal_, (Journal{"collect=false", "attributes Qalvi false false", "pass complete"}));
  const std::string fallback =
      "[Native] Unable to parse the /getInitConfig response into a ConsentManagementConfiguration, falling back to "
      "Qalvi Consent Management \"";
  const auto lines = console.Texts();
  // Only the start of the line is compared, because the text goes on after the opening quote.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(fallback); }),
            lines.end());
  // A pass that fails must still give up its turn, since later passes wait for the one that is
  // executing.
  EXPECT_FALSE(Utils::IsExecuting());
}

TEST_F(ConsentPassServerTests, InvalidParametersOrNoFacadeSendNothingAndEndInTheNativeConsentManagementAtOnce) {
  const stavo::ConsoleCapture console;
  // The blank token is found before anything is sent, so the fallback and the completion both
  // happen within this call; no frame has run when the journal is compared.
  Utils::InitiateConsentManagement(Parameters("  ", "p1"), Completion("pass"));
  EXPECT_EQ(journal_, (Journal{"collect=false", "attributes Qalvi false false", "pass complete"}));
  EXPECT_FALSE(Utils::IsExecuting());
  EXPECT_EQ(console.Texts(), (Texts{"[Native] Required ConsentManagementParameters are either null or whitespaces",
                                    "[Native] Cannot initialize the consent management platform because invalid "
                                    "ConsentManagementParameters were passed"}));

  // With no facade there is nothing to host the pass, and it ends in the same fallback. The
  // missing completion callback is accepted too.
  IAdEngineFacade::InstallLookup(nullptr);
  journal_.clear();
  Utils::InitiateConsentManagement(Parameters("token", "p1"), nullptr);
  EXPECT_EQ(journal_, (Journal{"collect=false", "attributes Qalvi false false"}));
  EXPECT_EQ(console.Texts().back(), "[Native] ConsentManagementUtils: No object hosts the consent management pass");
  // Some frames are run to show that the refused passes have not left a request waiting to be sent
  // later.
  for (int frame = 0; frame < 5; ++frame) Host().Step();
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(ConsentPassServerTests, TwoPassesStartedInOneFrameRunOneAfterTheOther) {
  Manager()->SetEnablePassiveMode(true);
  std::size_t sentWhenFirstCompleted = 0;
  // The request count is taken at the moment of completion. A value of 1 means that the second
  // pass had sent nothing until then; the final count alone could not tell this from two requests
  // sent side by side.
  Utils::InitiateConsentManagement(Parameters("t1", "p1"), [&] {
    sentWhenFirstCompleted = server_.Requests().size();
    journal_.push_back("first complete");
  });
  Utils::InitiateConsentManagement(Parameters("t2", "p2"), Completion("second"));
  EXPECT_TRUE(Utils::IsExecuting());

  ASSERT_TRUE(StepUntilCompleted("second"));
  EXPECT_EQ(sentWhenFirstCompleted, 1U);
  EXPECT_EQ(PlayerIdsAsked(), (Texts{"p1", "p2"}));
}

TEST_F(ConsentPassServerTests, AnSdkThatNeverAnswersHoldsTheLaterPasses) {
  Sdk().HoldInitializations();
  Utils::InitiateConsentManagement(Parameters("t1", "p1"), Completion("first"));
  Utils::InitiateConsentManagement(Parameters("t2", "p2"), Completion("second"));
  // Waits until the first pass has asked the server, so that the frames after it are spent waiting
  // for the SDK and not for the request.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return server_.Requests().size() == 1; }));
  for (int frame = 0; frame < 120; ++frame) Host().Step();

  // The first pass keeps its turn for as long as the SDK is silent. The second has sent nothing
  // after 120 frames: it is held back, not dropped, and runs once the SDK answers.
  EXPECT_EQ(server_.Requests().size(), 1U);
  EXPECT_FALSE(Completed("first"));
  EXPECT_TRUE(Utils::IsExecuting());

  // The answer has to be set before the release, because the release lets the held initialisation
  // go ahead with it.
  Sdk().AnswerInitializationWith({false, Consents(true, true)});
  Sdk().ReleaseInitializations();
  ASSERT_TRUE(StepUntilCompleted("second"));
  EXPECT_EQ(PlayerIdsAsked(), (Texts{"p1", "p2"}));
}

// A user context that is not native, written after the native SDK's mediator report.
class PlayerIdWriteTests : public ConsentPassServerTests {
 protected:
  PlayerIdWriteTests() {
    // Puts a finished mediator report in place, as if the mediator had initialised before the
    // player id was known. Its text "ok" comes back in the journal as "released ok" when the pass
    // lets the report go.
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {QADEConstants::SDK::helium, "ok", std::nullopt, true, false};
    finished_ = AdsRunnerBase::MediatorSdkInitializationFinished.Subscribe(
        [this](QADEConstants::SDK, const std::string& log, bool) { journal_.push_back("released " + log); });
    user_->SetPlayerIdCompleted().Subscribe([this](UserContext&, bool) { journal_.push_back("player id completed"); });
  }
  // The handler captures this fixture and has to go first. The waiting report and the parameters
  // are static too, and SetPlayerId writes the player id into the latter.
  ~PlayerIdWriteTests() override {
    AdsRunnerBase::MediatorSdkInitializationFinished.Unsubscribe(finished_);
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
    AdsRunnerBase::CmpParameters = {};
  }

  std::shared_ptr<UserContext> user_ = std::make_shared<UserContext>();

 private:
  sys::SubscriptionId finished_ = 0;
};

TEST_F(PlayerIdWriteTests, ThePassAsksTheServerWithTheSocialTokenAndReleasesTheMediatorsReport) {
  Manager()->SetEnablePassiveMode(true);
  // The token must be known before the player id is written, because that write is what starts the
  // pass and the pass sends the token to the server.
  user_->UserAuthInfo("sn-1", "qid-1", "social-token");

  user_->SetPlayerId("p7");
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return !journal_.empty() && journal_.back() == "released ok"; }));

  EXPECT_EQ(AdsRunnerBase::CmpParameters.PlayerId, "p7");
  ASSERT_EQ(PlayerIdsAsked(), Texts{"p7"});
  EXPECT_EQ(*server_.Requests().front().Header("Authorization"), "social-token");
  EXPECT_EQ(journal_, (Journal{"collect=false", "attributes Usercentrics true false", "released ok"}))
      << "in passive mode the facade hears the report and the player id completes later";
}

TEST_F(PlayerIdWriteTests, WithoutASocialTokenNothingIsAskedAndThePlayerIdCompletesAtOnce) {
  user_->UserAuthInfo("sn-1", "qid-1", std::nullopt);

  // Without a token the pass refuses its parameters and falls back inside this call. No frame is
  // run, yet the journal already holds the released report followed by the completed player id, in
  // that order.
  user_->SetPlayerId("p8");

  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_EQ(journal_, (Journal{"collect=false", "attributes Qalvi false false", "released ok", "player id completed"}));
}

}  // namespace
}  // namespace Qalvi::QADE::testing
