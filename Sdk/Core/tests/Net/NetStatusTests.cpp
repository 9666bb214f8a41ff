/*
 * Checks how the network status is worked out from request outcomes, probes and reported
 * reachability, and which events it raises on the way. NetStatusTest uses a no-op client, a
 * dispatcher that runs work at once and a clock moved by hand, so most outcomes can be read
 * straight after a call. The probe tests send real requests to a local server and step the engine
 * until they end. The last fixture sets reachability directly. Event handlers write names into a
 * journal, which makes the order of events testable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Core/Net/NetStatus.h"
#include "Sdk/Core/Net/ReachabilityNetStatus.h"
#include "Sdk/Core/Net/StavoWebClient.h"
#include "Sdk/Core/Net/WebClientNoOp.h"
#include "Sdk/Core/Net/WebRequestManual.h"
#include "Sdk/Core/Net/BasicWebResponse.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"
#include "Sdk/Core/Threading/ImmediateThreadDispatcher.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/Time/TimeUtil.h"

namespace Qalvi::Core::Net {
namespace {

using Util::TimeUtil;

// Whether `task` ends within `guard` of wall-clock time, for work a timer thread finishes.
bool EndsWithin(const sys::Task<>& task, std::chrono::milliseconds guard = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + guard;
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Reads the state once more, so a task that ended during the last sleep still counts.
  return task.IsCompleted();
}

// On a headless engine: the logger writes to the engine console.
class NetStatusTest : public stavo::testing::EngineTest {
 protected:
  NetStatusTest() {
    // Fixes the clock that the status reads; from here on time moves only through Advance().
    TimeUtil::OverrideDateTimeUtc(now_);
    // Pairs each event accessor with its name, so one loop subscribes to all five and the journal
    // shows the order in which they fire.
    for (auto [event, name] : {std::pair{&NetStatusBase::WentOnline, "WentOnline"},
                               {&NetStatusBase::WentOffline, "WentOffline"},
                               {&NetStatusBase::StatusChanged, "StatusChanged"},
                               {&NetStatusBase::ConnectionUpdated, "ConnectionUpdated"},
                               {&NetStatusBase::FirstCheckPerformed, "FirstCheckPerformed"}}) {
      ((*status_).*event)().Subscribe([this, name = std::string(name)](NetStatusBase&) { journal_.push_back(name); });
    }
  }
  ~NetStatusTest() override {
    // Done while journal_ still exists. Members are destroyed in reverse order, journal_ before
    // status_, and the handlers write to it.
    status_->Dispose();
    // The override is static and would otherwise stay in force for later tests.
    TimeUtil::OverrideDateTimeUtc(std::nullopt);
  }

  void Advance(double seconds) {
    now_ = now_ + sys::TimeSpan::FromSeconds(seconds);
    TimeUtil::OverrideDateTimeUtc(now_);
  }

  // A request of the client that ends with the given outcome when sent.
  std::shared_ptr<WebRequestManual> Request(const std::string& url = "http://127.0.0.1/") {
    // The cast is unchecked and relies on the no-op client making WebRequestManual objects.
    return std::static_pointer_cast<WebRequestManual>(client_->CreateRequest(WebMethod::Get, url, std::nullopt));
  }

  sys::DateTime now_ = sys::DateTime::UtcNow();
  std::shared_ptr<WebClientNoOp> client_ = std::make_shared<WebClientNoOp>();
  // Must stay below client_, which its initializer uses; members are initialized in the order of
  // their declaration.
  std::shared_ptr<NetStatus> status_ = std::make_shared<NetStatus>(
      client_, std::make_shared<Threading::ImmediateThreadDispatcher>(),
      std::make_shared<const NetSettings>(NetSettings::Builder().Build()));
  std::vector<std::string> journal_;
};

TEST_F(NetStatusTest, TheFirstFailureIsAFirstCheckButNoChange) {
  EXPECT_FALSE(status_->IsOnline());
  EXPECT_FALSE(status_->IsLagging());
  const auto firstCheck = status_->WaitForFirstCheck();
  EXPECT_FALSE(firstCheck.IsCompleted());
  // No outcome was set, so the request ends as a failure.
  Request()->Send();
  // The status was offline before and stays so, hence neither WentOffline nor StatusChanged.
  EXPECT_EQ(journal_, (std::vector<std::string>{"ConnectionUpdated", "FirstCheckPerformed"}));
  ASSERT_TRUE(firstCheck.IsCompleted());
  // True means that a check took place, not that it succeeded.
  EXPECT_TRUE(firstCheck.Result());
}

TEST_F(NetStatusTest, TheFirstSuccessGoesOnlineInOrder) {
  // Taken while still offline, so going online must complete a task that is already waiting.
  const auto online = status_->WaitUntilOnline();
  const auto request = Request();
  request->SetSuccess(std::make_shared<BasicWebResponse>(200, "", std::nullopt, std::nullopt));
  request->Send();
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"ConnectionUpdated", "FirstCheckPerformed", "WentOnline", "StatusChanged"}));
  ASSERT_TRUE(online.IsCompleted());
  EXPECT_TRUE(online.Result());
  EXPECT_TRUE(status_->IsOnline());
}

TEST_F(NetStatusTest, OnlyNetworkFailuresGoOffline) {
  // A status error or a cancellation says nothing against the connection. For UnknownError the
  // message decides: the same error counts as offline only with the text about the destination
  // host.
  const std::tuple<WebError, const char*, bool> cases[] = {
      {WebError::Status, "500", true},
      {WebError::Canceled, "", true},
      {WebError::UnknownError, "Cannot connect to destination host.", false},
      {WebError::UnknownError, "something else", true},
      {WebError::NoDns, "", false},
      {WebError::Timeout, "", false},
  };
  for (const auto& [error, message, online] : cases) {
    // Starts from the opposite state, so a case passes only if the outcome really changes it.
    status_->SetIsOnline(!online);
    const auto request = Request();
    request->SetError(false, error, message);
    request->Send();
    EXPECT_EQ(status_->IsOnline(), online) << WebErrorName(error) << " " << message;
  }
}

TEST_F(NetStatusTest, ALocalFileSaysNothingAboutTheNetwork) {
  // A file URL succeeds without a network, so its success must not turn the status online.
  const auto request = Request("file:///tmp/x");
  request->SetSuccess(nullptr);
  request->Send();
  EXPECT_FALSE(status_->IsOnline());
}

TEST_F(NetStatusTest, ARequestLagsAfterHalfItsTimeout) {
  status_->NotifyRequestStarted(sys::TimeSpan::FromSeconds(15));
  // The threshold is the default fraction of the time-out, 0.5 * 15 = 7.5 seconds, so 7.4 is still
  // in time.
  Advance(7.4);
  EXPECT_FALSE(status_->IsLagging());
  // Brings the total to exactly 7.5 seconds, which already counts as lagging.
  Advance(0.1);
  EXPECT_TRUE(status_->IsLagging());
  status_->NotifyRequestSuccess();
  EXPECT_TRUE(status_->IsLagging()) << "the success came late";

  // A new request measures from its own start; its success after one second clears the flag the
  // late one left.
  status_->NotifyRequestStarted(sys::TimeSpan::FromSeconds(15));
  Advance(1);
  status_->NotifyRequestSuccess();
  EXPECT_FALSE(status_->IsLagging());
}

TEST_F(NetStatusTest, DisposalGoesOfflineAndStopsFollowingTheClient) {
  status_->SetIsOnline(true);
  // The fixture's destructor disposes again, so a second call has to be harmless.
  status_->Dispose();
  EXPECT_FALSE(status_->IsOnline());
  const auto request = Request();
  request->SetSuccess(nullptr);
  request->Send();
  EXPECT_FALSE(status_->IsOnline());
  // A wait begun after disposal ends with false instead of waiting for a state that cannot come.
  EXPECT_FALSE(status_->WaitUntilOnline().Result());
}

TEST_F(NetStatusTest, RunWhenOnlineRunsOnceOnlineOrTellsTheActionTheTimeRanOut) {
  // The action may run on a timer thread while this thread reads the list, so both sides take the
  // lock.
  std::mutex lock;
  std::vector<bool> told;
  const auto Record = [&](bool online) {
    const std::lock_guard guard(lock);
    told.push_back(online);
  };
  const auto Told = [&] {
    // Returns a copy made under the lock, so the comparison runs on a list that cannot change.
    const std::lock_guard guard(lock);
    return told;
  };

  // When time runs out the action still runs, with false, and the task ends as canceled and not as
  // completed.
  const sys::Task<> expired = status_->RunWhenOnline(Record, sys::TimeSpan::FromMilliseconds(30));
  ASSERT_TRUE(EndsWithin(expired));
  EXPECT_TRUE(expired.IsCanceled());
  EXPECT_EQ(Told(), std::vector<bool>{false});

  const sys::Task<> withTime = status_->RunWhenOnline(Record, sys::TimeSpan::FromSeconds(30));
  const sys::Task<> withoutTime = status_->RunWhenOnline(Record, sys::TimeSpan::FromSeconds(-1));
  // Long enough for a negative time-out wrongly treated as already expired to show up as a second
  // entry.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Told().size(), 1u) << "a negative time-out waits without end";
  // Releases both waiting actions, each of which adds one true.
  status_->SetIsOnline(true);
  ASSERT_TRUE(EndsWithin(withTime));
  ASSERT_TRUE(EndsWithin(withoutTime));
  EXPECT_TRUE(withTime.IsCompletedSuccessfully());
  EXPECT_EQ(Told(), (std::vector<bool>{false, true, true}));

  // Already online, so the action is told true even with a short time-out.
  const sys::Task<> alreadyOnline = status_->RunWhenOnline(Record, sys::TimeSpan::FromMilliseconds(30));
  ASSERT_TRUE(EndsWithin(alreadyOnline));
  EXPECT_EQ(Told(), (std::vector<bool>{false, true, true, true}));
}

class NetStatusProbeTest : public stavo::testing::EngineTest {
 protected:
  // The task utility's state is static and must not reach the next test.
  ~NetStatusProbeTest() override { Tasks::StavoTaskUtil::Cleanup(); }

  stavo::testing::LocalHttpServer server_;
};

TEST_F(NetStatusProbeTest, TheProbeReportsTheHostReachableUnlessForcedToFail) {
  server_.Answer("/", stavo::testing::HttpAnswer{200, {}, "up"});
  auto client = std::make_shared<StavoWebClient>(NetSettings::Builder().Build(), nullptr);
  std::vector<std::string> probed;
  // The probe asks over HTTPS; the local server speaks plain HTTP.
  client->SetRewriteHook([&](WebRequestBase& request) {
    // Recorded before the rewrite, so the list keeps the address the status asked for and not that
    // of the local server.
    probed.push_back(request.Url());
    request.SetUrl(server_.Url("/"));
  });
  const auto status = std::make_shared<NetStatus>(
      client, std::make_shared<Threading::ImmediateThreadDispatcher>(),
      std::make_shared<const NetSettings>(NetSettings::Builder().ActiveCheckUrl("probe.example").Build()));
  // The order matters: the first probe turns the status online, so the forced failure has a state
  // to undo although the server still answers 200.
  for (const bool forceFail : {false, true}) {
    status->ForceFailPeriodicCheck = forceFail;
    const auto probe = status->ActiveCheck();
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return probe.IsCompleted(); }));
    EXPECT_EQ(status->IsOnline(), !forceFail);
  }
  // The setting holds only a host name; the probe adds the HTTPS scheme and the root path, and the
  // host is in upper case.
  EXPECT_EQ(probed, (std::vector<std::string>{"https://PROBE.EXAMPLE/", "https://PROBE.EXAMPLE/"}));
  // A forced failure still sends its request; only the outcome is overruled.
  ASSERT_EQ(server_.Requests().size(), 2u);
  EXPECT_EQ(server_.Requests()[0].method, "GET");
  status->Dispose();
}

TEST_F(NetStatusProbeTest, ThePeriodicProbeFollowsTheHostUntilStopped) {
  server_.Answer("/", stavo::testing::HttpAnswer{200, {}, "up"});
  auto client = std::make_shared<StavoWebClient>(NetSettings::Builder().Build(), nullptr);
  client->SetRewriteHook([&](WebRequestBase& request) { request.SetUrl(server_.Url("/")); });
  // The probe's pause ends on a timer thread; the next probe is sent from this one, as the engine sends.
  const auto dispatcher = std::make_shared<Threading::ManualThreadDispatcher>(true);
  const auto status = std::make_shared<NetStatus>(
      client, dispatcher,
      std::make_shared<const NetSettings>(
          NetSettings::Builder().PeriodicCheckDelayTimeSpan(sys::TimeSpan::FromMilliseconds(20)).Build()));
  // Runs the queued work on this thread before each look at the condition. Without that the next
  // probe would wait in the queue and never be sent.
  const auto StepUntil = [&](const std::function<bool()>& done) {
    return stavo::testing::StepUntil(Host(), [&] {
      dispatcher->ProcessQueue();
      return done();
    });
  };

  status->StartPeriodicCheck();
  status->StartPeriodicCheck();  // a second start runs no second loop
  // Three requests show that the loop goes on by itself after the first probe.
  ASSERT_TRUE(StepUntil([&] { return server_.Requests().size() >= 3; }));
  EXPECT_TRUE(status->IsOnline());

  // An ordinary request that fails with a status error leaves the state online, but a probe
  // answered with 500 turns it offline.
  server_.Answer("/", stavo::testing::HttpAnswer{500, {}, "down"});
  ASSERT_TRUE(StepUntil([&] { return !status->IsOnline(); }));
  server_.Answer("/", stavo::testing::HttpAnswer{200, {}, "up"});
  // The loop must survive a failed probe, or the recovery would not be noticed.
  ASSERT_TRUE(StepUntil([&] { return status->IsOnline(); }));

  status->StopPeriodicCheck();
  const std::size_t probes = server_.Requests().size();
  const auto quietUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  // The result is not needed: this just keeps stepping for 200 ms, ten times the 20 ms pause, so a
  // loop still running would add several requests.
  StepUntil([&] { return std::chrono::steady_clock::now() >= quietUntil; });
  EXPECT_LE(server_.Requests().size(), probes + 1) << "at most the probe under way when stopped";
  status->Dispose();
}

}  // namespace
}  // namespace Qalvi::Core::Net

namespace Qalvi::Core::Net {
namespace {

class ReachabilityNetStatusTest : public stavo::testing::EngineTest {
 protected:
  ReachabilityNetStatusTest() {
    for (auto [event, name] : {std::pair{&ReachabilityNetStatus::LostReachability, "Lost"},
                               {&ReachabilityNetStatus::GainedCarrierDataNet, "Carrier"},
                               {&ReachabilityNetStatus::GainedLocalAreaNet, "LocalArea"}}) {
      ((*status_).*event)().Subscribe([this, name = std::string(name)](NetStatusBase&) { journal_.push_back(name); });
    }
  }

  // The callback reports 0, the value for no reachability, so the first step of the test is a
  // change.
  std::shared_ptr<ReachabilityNetStatus> status_ = std::make_shared<ReachabilityNetStatus>(
      [] { return 0; }, std::make_shared<const NetSettings>(NetSettings::Builder().Build()),
      std::make_shared<Threading::ImmediateThreadDispatcher>());
  std::vector<std::string> journal_;
};

TEST_F(ReachabilityNetStatusTest, EachChangeRaisesAtMostOneReachabilityEvent) {
  // The middle step goes from one kind of network to another while online, so it must raise the
  // carrier event without a loss in between.
  const std::tuple<int, const char*, bool> steps[] = {{2, "LocalArea", true}, {1, "Carrier", true}, {0, "Lost", false}};
  for (const auto& [value, event, online] : steps) {
    // Emptied for each step, so the comparison fails on a second event as well as on a missing
    // one.
    journal_.clear();
    status_->SetReachability(value);
    EXPECT_EQ(journal_, std::vector<std::string>{event}) << value;
    EXPECT_EQ(status_->IsOnline(), online) << value;
  }
}

}  // namespace
}  // namespace Qalvi::Core::Net
