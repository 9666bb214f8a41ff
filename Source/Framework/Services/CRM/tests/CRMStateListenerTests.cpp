/*
 * Drives a state listener through injected application pauses and resumes, and checks when it asks
 * the CRM service to redeem gifts. Source types are registered with the listener under a name,
 * each with an optional completer, and the controller handed back switches that source on or off.
 * A resume leads to a single request naming the sources only when all of them are on, and the
 * completers wait until that request is answered. The scripted CRM service keeps the request's
 * callbacks, so a test picks the moment and the outcome of the answer. The last fixture registers
 * no CRM service, which makes the request itself fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/CRM/CRMStateListenerService.h"
#include "Source/Framework/Services/CRM/tests/CRMTestSupport.h"

namespace TovelGames::Framework::Services::CRM {
namespace {

using Core::ServiceLocator;
using Testing::ScriptedCRMService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CRMStateListenerTest : public stavo::testing::EngineTest {
 protected:
  // The scripted service has to be registered under ICRMService before anything resumes, because
  // the listener's gift request goes to whatever is found there. The members below are initialised
  // before this body runs, so crm already exists and log is already capturing while the listener
  // is loaded.
  CRMStateListenerTest() {
    ServiceLocator::Instance().Destroy();
    ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<ICRMService>(crm));
    listener = Core::ServiceUtils::LoadDependency<CRMStateListenerService, CRMStateListenerService>();
  }
  ~CRMStateListenerTest() override { ServiceLocator::Instance().Destroy(); }

  // The injected change is followed by one host step, so that the listeners have heard it by the
  // time the caller checks its expectations.
  void Pause(bool paused) {
    Host().InjectPause(paused);
    Host().Step();
  }
  // A completer that notes its name.
  std::function<void()> Noting(const std::string& name) {
    // The name is copied into the completer, but notes is reached through the fixture, so a
    // completer must not run after the fixture is gone.
    return [this, name] { notes.push_back(name); };
  }

  std::shared_ptr<ScriptedCRMService> crm = std::make_shared<ScriptedCRMService>();
  std::shared_ptr<CRMStateListenerService> listener;
  std::vector<std::string> notes;
  Core::Testing::LogCapture log{&Core::Logging::Logger::Factory::Create<CRMStateListenerService>()};
};

TEST_F(CRMStateListenerTest, WithoutRegistrationsAResumeAsksNothingAndLogsNothing) {
  Pause(true);
  Pause(false);
  EXPECT_TRUE(crm->giftRequests.empty());
  EXPECT_THAT(log.All(), IsEmpty());
}

// One source that is off holds back the whole request, even for sources that are on. In the first
// case WEB_STORE is on and OFFER_WALL off at a resume; in the second both are on, but the
// application is pausing. Both log the same sentence, which lists every registered source whether
// it is on or off.
TEST_F(CRMStateListenerTest, ASwitchedOffSourceOrAPauseAsksNothingAndSaysWhy) {
  auto webStore = listener->RegisterSourceType("WEB_STORE", Noting("web store"));
  auto offerWall = listener->RegisterSourceType("OFFER_WALL");
  struct Case {
    bool offerWallOn;
    bool paused;
    const char* line;
  };
  const Case cases[] = {
      {false, false, "Paused=False for WEB_STORE, OFFER_WALL"},
      {true, true, "Paused=True for WEB_STORE, OFFER_WALL"},
  };
  webStore.Enable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    c.offerWallOn ? offerWall.Enable() : offerWall.Disable();
    // Each case must see only its own line, since ElementsAre demands exactly one.
    log.Clear();
    Pause(c.paused);
    EXPECT_THAT(log.Plain(), ElementsAre(std::string("Either application just went to Pause state or a Deep Link "
                                                     "Progress is already in progress. ") + c.line));
  }
  EXPECT_TRUE(crm->giftRequests.empty());
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(CRMStateListenerTest, AResumeWithEverySourceOnAsksOnceForAllAndRunsEveryCompleterWhateverTheOutcome) {
  for (const bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "granted" : "failed");
    // A second registration of a name keeps the first, so the second round has to remove the
    // earlier registrations to start afresh. In the first round nothing is registered yet, and
    // unregistering an unknown name must do no harm.
    listener->UnregisterSourceType("WEB_STORE");
    listener->UnregisterSourceType("OFFER_WALL");
    listener->UnregisterSourceType("CS_VIP");
    crm->giftRequests.clear();
    notes.clear();
    for (const char* type : {"WEB_STORE", "OFFER_WALL", "CS_VIP"}) {
      // OFFER_WALL has no completer; it is asked for all the same.
      auto controller = std::string(type) == "OFFER_WALL" ? listener->RegisterSourceType(type)
                                                          : listener->RegisterSourceType(type, Noting(type));
      controller.Enable();
    }
    Pause(false);
    // A fatal check, because the following lines index the first request.
    ASSERT_EQ(crm->giftRequests.size(), 1U);
    EXPECT_EQ(crm->giftRequests[0].sourceTypes, (std::vector<std::string>{"WEB_STORE", "OFFER_WALL", "CS_VIP"}));
    // The request is out but unanswered, so no completer may have run yet.
    EXPECT_THAT(notes, IsEmpty());
    log.Clear();
    // Exactly one of the two stored callbacks is called, as a real service would answer; both must
    // lead to the same completers.
    succeeds ? crm->giftRequests[0].success() : crm->giftRequests[0].error();
    EXPECT_THAT(notes, ElementsAre("WEB_STORE", "CS_VIP"));
    EXPECT_THAT(log.Plain(), ElementsAre(succeeds ? "The purchase granted is successful" : "The purchase granted is failed"));
  }
}

TEST_F(CRMStateListenerTest, ASecondRegistrationKeepsTheFirstAndEveryControllerSwitchesIt) {
  auto first = listener->RegisterSourceType("WEB_STORE", Noting("first"));
  auto second = listener->RegisterSourceType("WEB_STORE", Noting("second"));
  // Both controllers act on the one WEB_STORE registration, so the last switch decides: off
  // through first, then on through second, leaves it on.
  first.Disable();
  second.Enable();
  Pause(false);
  ASSERT_EQ(crm->giftRequests.size(), 1U);
  EXPECT_EQ(crm->giftRequests[0].sourceTypes, std::vector<std::string>{"WEB_STORE"});
  crm->giftRequests[0].success();
  // The completer given with the second registration is dropped.
  EXPECT_THAT(notes, ElementsAre("first"));

  // Once unregistered, a controller switches nothing: registering again starts switched off.
  listener->UnregisterSourceType("WEB_STORE");
  first.Enable();
  listener->RegisterSourceType("WEB_STORE");
  Pause(false);
  // The count is still the one from before, so the resume sent nothing.
  EXPECT_EQ(crm->giftRequests.size(), 1U);
}

// The registrations as they were when the answer arrived run, each once, while a completer changes them.
TEST_F(CRMStateListenerTest, ACompleterMayRegisterAndUnregisterWhileTheCompletersRun) {
  listener->RegisterSourceType("WEB_STORE", [this] {
    notes.push_back("WEB_STORE");
    // The completer removes its own registration while it is running and then still uses its
    // captured fixture pointer, so the listener has to keep the callable alive until it returns.
    listener->UnregisterSourceType("WEB_STORE");
    listener->RegisterSourceType("MR_BULK", Noting("MR_BULK"));
  }).Enable();
  listener->RegisterSourceType("CS_VIP", Noting("CS_VIP")).Enable();
  Pause(false);
  ASSERT_EQ(crm->giftRequests.size(), 1U);
  crm->giftRequests[0].success();
  // MR_BULK was added after the answer arrived and waits for a later one; CS_VIP still runs
  // although the registrations changed before its turn.
  EXPECT_THAT(notes, ElementsAre("WEB_STORE", "CS_VIP"));
}

TEST_F(CRMStateListenerTest, ADisposedListenerNoLongerHearsResumes) {
  listener->RegisterSourceType("WEB_STORE").Enable();
  listener->Dispose();
  // Disposing twice must be harmless.
  listener->Dispose();
  Pause(false);
  EXPECT_TRUE(crm->giftRequests.empty());
}

// No CRM service registered and no settings for one: the service the resume loads cannot start.
class CRMStateListenerWithoutCRMTest : public stavo::testing::EngineTest {
 protected:
  CRMStateListenerWithoutCRMTest() { ServiceLocator::Instance().Destroy(); }
  ~CRMStateListenerWithoutCRMTest() override { ServiceLocator::Instance().Destroy(); }
};

TEST_F(CRMStateListenerWithoutCRMTest, AResumeWhoseCRMServiceCannotStartIsLoggedAndTheOtherListenersStillHearIt) {
  const auto listener = Core::ServiceUtils::LoadDependency<CRMStateListenerService, CRMStateListenerService>();
  bool completed = false;
  listener->RegisterSourceType("WEB_STORE", [&] { completed = true; }).Enable();
  bool otherHeard = false;
  // Held in a named variable because the same object is handed to RemovePauseListener at the end.
  const Core::SceneAttachment::PauseListener other = [&](bool paused) { otherHeard = !paused; };
  Core::SceneAttachment::AddPauseListener(other);
  Core::Testing::LogCapture log{&Core::Logging::Logger::Factory::Create<CRMStateListenerService>()};
  Host().InjectPause(false);
  Host().Step();
  EXPECT_TRUE(otherHeard);
  EXPECT_TRUE(completed) << "the failed request runs the completers like a failed redemption";
  const std::vector<std::string> errors = log.Errors();
  // Other errors may be logged as well; only this message must appear exactly once.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& error) {
                            return error.starts_with("The CRM service could not be loaded to redeem the gifts: ");
                          }),
            1);
  // The listener refers to a local variable, so it must be gone before the test returns. The
  // checks above are non-fatal, so a failed one does not skip this line.
  Core::SceneAttachment::RemovePauseListener(other);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CRM
