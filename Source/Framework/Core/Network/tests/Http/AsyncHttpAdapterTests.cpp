/*
 * Runs the task-based adapter against a local HTTP server and checks how its tasks end. The tests
 * step frames until a task completes, then read its result or its fault. A completed exchange is a
 * result even with status 404, while a failed exchange or the sunset phase faults with a
 * TVException around the cause. The server's list of received requests shows what was sent, or
 * that nothing was.
 */
#include "Source/Framework/Core/Network/Http/AsyncHttpAdapter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Core/MainThread.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using Services::Compliance::SunsetState;
using Services::Compliance::Testing::SunsetActivationTesting;
using stavo::testing::LocalHttpServer;

std::string Text(const HttpBytes& bytes) { return {bytes.begin(), bytes.end()}; }

class AsyncHttpAdapterTest : public stavo::testing::EngineTest {
 protected:
  void AwaitEnd(const IHttpAdapterAsync::ResponseTask& task) {
    // A fatal assertion leaves only this helper, not the calling test, so the tests assert success
    // before they read Result.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
  }
  // The adapter error the task faulted with.
  static TVException AdapterFault(const IHttpAdapterAsync::ResponseTask& task) {
    // ASSERT macros need a function that returns void, so this one records failures with EXPECT
    // and ADD_FAILURE and goes on.
    EXPECT_TRUE(task.IsFaulted());
    try {
      std::rethrow_exception(task.FirstException());
    } catch (const TVException& error) {
      return error;
    } catch (...) {
    }
    ADD_FAILURE() << "not a TVException";
    return TVException(0, "");
  }

  LocalHttpServer server_;
};

TEST_F(AsyncHttpAdapterTest, ExchangesEndOnTheCallersThreadAndKeepErrorStatusesAsAnswers) {
  server_.Answer("/ok", {200, {{"X-Kind", "async"}}, "fine", {}});
  AsyncHttpAdapter adapter;
  const auto task = adapter.Get(server_.Url("/ok"));
  // Starts as false, so a continuation that never ran fails the check just like one on the wrong
  // thread.
  bool endedOnMainThread = false;
  task.ContinueWith([&](const IHttpAdapterAsync::ResponseTask&) { endedOnMainThread = stavo::MainThread::IsCurrent(); });
  AwaitEnd(task);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().statusCode, 200);
  EXPECT_EQ(Text(task.Result().content), "fine");
  EXPECT_TRUE(endedOnMainThread);

  // No answer was set for this path, so the server replies 404, which must still end the task
  // successfully.
  const auto missing = adapter.Get(server_.Url("/nothing-here"));
  AwaitEnd(missing);
  ASSERT_TRUE(missing.IsCompletedSuccessfully());
  EXPECT_EQ(missing.Result().statusCode, 404);
  EXPECT_EQ(missing.Result().reasonPhrase, "Not Found");
}

TEST_F(AsyncHttpAdapterTest, BodiesAndHeadersReachTheServer) {
  server_.Answer("/p", {200, {}, "ok", {}});
  AsyncHttpAdapter adapter;
  HttpHeaders defaults;
  defaults.Add("X-Default", "d");
  adapter.SetDefaultRequestHeaders(defaults);
  HttpHeaders own;
  own.Add("X-Own", "o");

  // Each exchange is awaited before the next one starts; the indexes below rely on the order POST,
  // PUT, DELETE.
  const auto posted = adapter.Post(server_.Url("/p"), HttpBytes{'r', 'a', 'w'}, own);
  AwaitEnd(posted);
  const auto put = adapter.Put(server_.Url("/p"), std::string("{\"a\":1}"), "application/json");
  AwaitEnd(put);
  const auto sent = adapter.Send("DELETE", server_.Url("/p?id=7"), std::nullopt, own);
  AwaitEnd(sent);

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 3U);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].body, "raw");
  ASSERT_NE(received[0].Header("X-Own"), nullptr);
  EXPECT_EQ(received[1].method, "PUT");
  EXPECT_EQ(received[1].body, "{\"a\":1}");
  ASSERT_NE(received[1].Header("Content-Type"), nullptr);
  // The caller named only the media type; the charset is added for a text body.
  EXPECT_EQ(*received[1].Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(received[2].method, "DELETE");
  EXPECT_EQ(received[2].target, "/p?id=7");
  // The defaults must go out with each request, whether it has headers of its own, like the POST,
  // or none, like the PUT.
  for (const auto& request : received) {
    ASSERT_NE(request.Header("X-Default"), nullptr);
    EXPECT_EQ(*request.Header("X-Default"), "d");
  }
}

TEST_F(AsyncHttpAdapterTest, FailedExchangeFaultsWithTheAdapterErrorAroundTheClients) {
  std::string url;
  {
    // This server lives only inside the block, so the URL kept from it leads to a port where it no
    // longer listens.
    const LocalHttpServer closed;
    url = closed.Url("/gone");
  }
  AsyncHttpAdapter adapter;
  const auto task = adapter.Get(url);
  AwaitEnd(task);
  const TVException error = AdapterFault(task);
  EXPECT_EQ(error.ErrorCode(), TVCoreErrors::HttpAdapterException);
  // The TVException is the adapter's wrapper; RootException leads to the client's error inside it.
  EXPECT_THROW(std::rethrow_exception(error.RootException()), stavo::HttpRequestException);
}

TEST_F(AsyncHttpAdapterTest, RefusedHeaderFaultsWithTheClientsOwnException) {
  AsyncHttpAdapter adapter;
  HttpHeaders bad;
  // The CR LF would end this header and start another on the wire, so the value has to be refused.
  bad.Add("X-Bad", "a\r\nX-Injected: 1");
  const auto task = adapter.Post(server_.Url("/p"), HttpBytes{}, bad);
  AwaitEnd(task);
  ASSERT_TRUE(task.IsFaulted());
  // Unlike a failed exchange, the refusal is not wrapped in a TVException, which is why
  // AdapterFault is not used here.
  EXPECT_THROW(std::rethrow_exception(task.FirstException()), sys::ArgumentException);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(AsyncHttpAdapterTest, SunsetPhase2SendsNothing) {
  const SunsetActivationTesting sunset(SunsetState::Phase2);
  AsyncHttpAdapter adapter;
  const auto task = adapter.Get(server_.Url("/any"));
  // There is no AwaitEnd here: the task must already be complete when Get returns, before a frame
  // is stepped.
  ASSERT_TRUE(task.IsCompleted());
  const TVException error = AdapterFault(task);
  EXPECT_EQ(error.ErrorCode(), TVCoreErrors::HttpAdapterException);
  try {
    std::rethrow_exception(error.RootException());
  } catch (const std::exception& inner) {
    // STREQ compares the characters, where EXPECT_EQ would compare two pointers.
    EXPECT_STREQ(inner.what(), "Sunset");
  }
  // The extra frames give a request that was sent after all the chance to show up at the server.
  Host().RunFrames(3);
  EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
