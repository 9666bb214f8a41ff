/*
 * Checks when a QueuedWebClient passes requests on to the client it wraps, when it holds them and
 * when it fails them. The wrapped client is a fake whose requests stay open, and a NetStatus that
 * the tests switch online or offline decides whether the queue may send. A queued request has a
 * counterpart in the fake's list, so a test compares the outer task with what the inner request
 * did. Most steps run inline through an immediate dispatcher; only the wait for the network
 * involves a timer and needs polling.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/Net/BasicWebResponse.h"
#include "Sdk/Core/Net/NetStatus.h"
#include "Sdk/Core/Net/QueuedWebClient.h"
#include "Sdk/Core/Net/WebClientNoOp.h"
#include "Sdk/Core/Net/WebRequestManual.h"
#include "Sdk/Core/Threading/ImmediateThreadDispatcher.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"

namespace Qalvi::Core::Net {
namespace {

// Hands out manual requests that stay open until the test completes them.
class ManualClient final : public WebClientBase {
 public:
  RewriteHookFunc RewriteHook() const override { return nullptr; }
  void SetRewriteHook(RewriteHookFunc) override {}
  bool HoldCompletion() const override { return false; }
  void SetHoldCompletion(bool) override {}
  // The form parameters are ignored; the request becomes a POST without a payload.
  std::shared_ptr<WebRequestBase> CreateRequest(const std::string& url, const std::optional<StringMap>&) override {
    return CreateRequest(WebMethod::Post, url, std::nullopt);
  }
  std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::string& url,
                                                std::optional<ByteArray> payload) override {
    auto request = std::make_shared<WebRequestManual>(method, url, std::move(payload));
    // The list shares ownership and keeps creation order, so made[i] stays usable for the test and
    // belongs to the i-th request created through this client.
    made.push_back(request);
    return request;
  }
  std::vector<std::shared_ptr<WebRequestManual>> made;
};

class QueuedWebClientTest : public stavo::testing::EngineTest {
 protected:
  // Builds a queue that waits the given time for the network before it purges. Without a
  // dispatcher it gets the fixture's immediate one, so the work it dispatches runs inside the
  // call.
  std::shared_ptr<QueuedWebClient> Queue(sys::TimeSpan wait,
                                         std::shared_ptr<Threading::ThreadDispatcherBase> dispatcher = nullptr) {
    return std::make_shared<QueuedWebClient>(
        wrapped_, status_, std::make_shared<const NetSettings>(NetSettings::Builder().WebQueueWaitForInternetTimeoutTimeSpan(wait).Build()),
        dispatcher ? std::move(dispatcher) : dispatcher_);
  }

  std::shared_ptr<ManualClient> wrapped_ = std::make_shared<ManualClient>();
  // Must stay declared above status_, whose initializer uses it: members are initialized in
  // declaration order.
  std::shared_ptr<Threading::ImmediateThreadDispatcher> dispatcher_ = std::make_shared<Threading::ImmediateThreadDispatcher>();
  // It gets a no-op client of its own and not wrapped_, so nothing it might request appears in the
  // list the tests index.
  std::shared_ptr<NetStatus> status_ = std::make_shared<NetStatus>(
      std::make_shared<WebClientNoOp>(), dispatcher_, std::make_shared<const NetSettings>(NetSettings::Builder().Build()));
};

TEST_F(QueuedWebClientTest, SendsAtMostTenAtOnceAndOnlyOnline) {
  const auto queue = Queue(sys::TimeSpan::FromSeconds(5));
  status_->SetIsOnline(true);
  std::vector<sys::Task<WebResult>> tasks;
  std::vector<std::shared_ptr<WebRequestBase>> requests;
  // One request more than may be in flight, so the last has to stay behind.
  for (int i = 0; i < 11; ++i) {
    requests.push_back(queue->CreateRequest(WebMethod::Get, "http://127.0.0.1/" + std::to_string(i), std::nullopt));
    tasks.push_back(requests.back()->Send());
  }
  int sent = 0;
  for (const auto& request : wrapped_->made) sent += request->HasSent() ? 1 : 0;
  EXPECT_EQ(sent, 10);
  EXPECT_FALSE(wrapped_->made[10]->HasSent());
  // Completing one request frees its slot, and the eleventh is sent within this very call, with no
  // polling.
  wrapped_->made[0]->SetSuccess(std::make_shared<BasicWebResponse>(200, "ok", std::nullopt, std::nullopt));
  ASSERT_TRUE(tasks[0].IsCompleted());
  EXPECT_TRUE(tasks[0].Result().IsSuccessful());
  // The caller must see the request it created, not the inner one that the wrapped client made.
  EXPECT_EQ(tasks[0].Result().Request(), requests[0]) << "the result is the queued request's";
  EXPECT_TRUE(wrapped_->made[10]->HasSent());
  // Ten of the inner requests are still open at this point.
  for (auto& request : requests) request->Dispose();
}

TEST_F(QueuedWebClientTest, TheQueueHoldsAtMost256) {
  const auto queue = Queue(sys::TimeSpan::FromSeconds(5));
  std::vector<std::shared_ptr<WebRequestBase>> requests;
  std::vector<sys::Task<WebResult>> tasks;
  // The status is never set online here, so nothing leaves the queue. Indexes 0 to 255 fill its
  // 256 places, and index 256 is refused at once with an error.
  for (int i = 0; i < 257; ++i) {
    requests.push_back(queue->CreateRequest(WebMethod::Get, "http://127.0.0.1/", std::nullopt));
    tasks.push_back(requests.back()->Send());
  }
  EXPECT_FALSE(tasks[255].IsCompleted()) << "offline: queued, not sent";
  ASSERT_TRUE(tasks[256].IsCompleted());
  EXPECT_EQ(tasks[256].Result().ErrorInfo()->Message(), "QueuedRequest is overflown");
  // Disposing must complete the held tasks with an error, or their callers would wait forever.
  queue->Dispose();
  ASSERT_TRUE(tasks[0].IsCompleted());
  EXPECT_EQ(tasks[0].Result().ErrorInfo()->Message(), "Purging all web requests: The QueuedWebClient is being disposed.");
}

TEST_F(QueuedWebClientTest, OfflineWithoutAWaitPurgesAndDelayedItemsRunInOrder) {
  status_->SetIsOnline(true);
  // A default TimeSpan is zero, which means no waiting: offline work is purged inside the call
  // that queues it.
  const auto queue = Queue(sys::TimeSpan());
  std::vector<std::string> calls;
  // The flag tells the callback whether it was purged (true) or its turn has come (false). It is
  // called in both cases.
  queue->QueueDelayedRequest([&](bool failure) { calls.push_back(failure ? "first purged" : "first run"); });
  status_->SetIsOnline(false);
  queue->QueueDelayedRequest([&](bool failure) { calls.push_back(failure ? "second purged" : "second run"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first run", "second purged"}));

  const auto request = queue->CreateRequest(WebMethod::Get, "http://127.0.0.1/", std::nullopt);
  const auto task = request->Send();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().ErrorInfo()->Message(),
            "Purging all web requests: No Internet connection, failing immediately.");
  // The inner request had been created already, but the purge came before it was sent.
  EXPECT_FALSE(wrapped_->made[0]->HasSent());
}

// Whether `done` holds within `guard` of wall-clock time, for work the queue's timer thread finishes.
bool HoldsWithin(const std::function<bool()>& done, std::chrono::milliseconds guard = std::chrono::seconds(10)) {
  // The steady clock keeps the guard independent of changes to the wall clock.
  const auto deadline = std::chrono::steady_clock::now() + guard;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Asks once more, so work that finished during the last sleep still counts. The condition
  // therefore has to bear being called repeatedly.
  return done();
}

TEST_F(QueuedWebClientTest, OfflineTheQueueWaitsForTheNetworkThenPurgesWhatItHolds) {
  EXPECT_EQ(NetSettings::Builder().Build().WebQueueWaitForInternetTimeoutTimeSpan(), sys::TimeSpan::FromSeconds(5));
  // The default wait, shortened: the timer is the process's clock. Its end is handed to this thread,
  // so that the purge is over before the test touches the purged request again.
  const auto mainThread = std::make_shared<Threading::ManualThreadDispatcher>(true);
  const auto queue = Queue(sys::TimeSpan::FromMilliseconds(40), mainThread);
  std::atomic<int> purgedItems = 0;
  queue->QueueDelayedRequest([&](bool failure) { purgedItems += failure ? 1 : 0; });
  const auto request = queue->CreateRequest(WebMethod::Get, "http://127.0.0.1/", std::nullopt);
  const auto task = request->Send();
  // The purge runs only when ProcessQueue is called below, so this holds even if the 40 ms have
  // already passed.
  EXPECT_FALSE(task.IsCompleted()) << "held while the queue waits";
  EXPECT_EQ(purgedItems, 0);

  ASSERT_TRUE(HoldsWithin([&] {
    // Each poll runs what the timer has handed over, then looks whether the purge has completed
    // the task.
    mainThread->ProcessQueue();
    return task.IsCompleted();
  }));
  // Delayed items are purged along with the web requests, once each.
  EXPECT_EQ(purgedItems, 1);
  EXPECT_TRUE(task.Result().ErrorInfo()->Message().starts_with("Purging all web requests: No Internet connection after "))
      << task.Result().ErrorInfo()->Message();
  EXPECT_FALSE(wrapped_->made[0]->HasSent());

  // A network that comes back within the wait gets the queue sent instead.
  const auto patient = Queue(sys::TimeSpan::FromSeconds(30));
  // This queue wraps the same client as the first one, so its inner request is made[1].
  const auto later = patient->CreateRequest(WebMethod::Get, "http://127.0.0.1/later", std::nullopt);
  const auto laterTask = later->Send();
  status_->SetIsOnline(true);
  // The guard of 10 seconds is shorter than the queue's wait of 30, so the end of that wait cannot
  // interfere with this check.
  ASSERT_TRUE(HoldsWithin([&] { return wrapped_->made[1]->HasSent(); }));
  wrapped_->made[1]->SetSuccess(std::make_shared<BasicWebResponse>(200, "ok", std::nullopt, std::nullopt));
  ASSERT_TRUE(laterTask.IsCompleted());
  EXPECT_TRUE(laterTask.Result().IsSuccessful());
  later->Dispose();
  request->Dispose();
}

}  // namespace
}  // namespace Qalvi::Core::Net
