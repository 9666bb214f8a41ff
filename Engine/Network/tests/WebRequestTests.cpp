/*
 * Runs WebRequest end to end against HTTP and HTTPS servers on the loopback address. A typical
 * test scripts an answer for a path, builds a request and hands it to Complete, which sends it and
 * steps engine frames until the operation is done. It then compares the result, error and body on
 * the client's side with the requests the server recorded. Answers are set before the request that
 * needs them is sent. Googletest builds the fixture anew for each test, so server_ starts without
 * requests from earlier ones.
 */
#include "Engine/Network/WebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/LocalServer/TestCertificateAuthority.h"
#include "Engine/Network/CurlNetworkPump.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Engine/Testing/StepUntil.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace stavo {
namespace {

using testing::HttpAnswer;
using testing::LocalHttpServer;

// Built from the string's whole range, so no terminator is added and the size equals the
// Content-Length expected later.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class WebRequestTest : public testing::EngineTest {
 protected:
  // Sends the request and steps frames until it is done.
  void Complete(WebRequest& request) {
    const auto operation = request.SendWebRequest();
    // A failed ASSERT returns from this helper and not from the test, so the caller still runs its
    // own checks when the frames run out.
    ASSERT_TRUE(testing::StepUntil(Host(), [&] { return operation->isDone(); }));
    EXPECT_TRUE(request.isDone());
  }

  LocalHttpServer server_;
};

TEST_F(WebRequestTest, GetDeliversStatusBodyAndHeadersAndSendsEachHeaderOnceAsLastSet) {
  // The body holds a two-byte UTF-8 character, which text() must hand back unchanged.
  server_.Answer("/hello", {200, {{"X-First", "1"}, {"X-Second", "2"}}, "h\xC3\xA9llo", {}});
  auto request = WebRequest::Get(server_.Url("/hello?a=1&b=%20"));
  request->SetRequestHeader("X-Zeta", "z");
  request->SetRequestHeader("X-Alpha", "a");
  // Differs from X-Zeta in case alone, so it replaces the value "z" while the name keeps its first
  // spelling: the server gets X-Zeta=again.
  request->SetRequestHeader("x-zeta", "again");

  Complete(*request);

  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_FALSE(request->error().has_value());
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->downloadHandler()->text(), "h\xC3\xA9llo");
  // Asked for in another case than the server sent, since header names are compared without regard
  // to case.
  EXPECT_EQ(request->GetResponseHeader("x-first"), "1");
  EXPECT_EQ(request->GetResponseHeader("X-Second"), "2");
  EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0F);

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "GET");
  // The query arrives as written; encoding it a second time would turn %20 into %2520.
  EXPECT_EQ(received[0].target, "/hello?a=1&b=%20");
  // The HTTP library adds headers of its own, such as Host, so the X- ones are picked out. They
  // are sorted because their order on the wire does not matter here.
  std::vector<std::string> custom;
  for (const auto& [name, value] : received[0].headers) {
    if (name.starts_with("X-")) custom.push_back(name + "=" + value);
  }
  std::sort(custom.begin(), custom.end());
  EXPECT_EQ(custom, (std::vector<std::string>{"X-Alpha=a", "X-Zeta=again"}));
}

TEST_F(WebRequestTest, UploadsCarryTheirBytesWithLengthAndNoInventedHeaders) {
  struct Case {
    std::unique_ptr<WebRequest> request;
    std::string method;
    std::string body;
  };
  std::vector<Case> cases;
  cases.push_back({WebRequest::PostRaw(server_.Url("/up"), Bytes("{\"a\":1}")), "POST", "{\"a\":1}"});
  cases.push_back({WebRequest::Put(server_.Url("/up"), Bytes("put body")), "PUT", "put body"});
  // An empty upload is still a POST and must announce a Content-Length of 0.
  cases.push_back({WebRequest::PostRaw(server_.Url("/up"), {}), "POST", ""});
  // Completed one after another, so received[i] belongs to cases[i].
  for (Case& current : cases) Complete(*current.request);

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].method + " " + cases[i].body);
    EXPECT_EQ(received[i].method, cases[i].method);
    EXPECT_EQ(received[i].body, cases[i].body);
    // Header gives a pointer that is null for a missing header, so this stops the test before the
    // next line dereferences it.
    ASSERT_NE(received[i].Header("Content-Length"), nullptr);
    EXPECT_EQ(*received[i].Header("Content-Length"), std::to_string(cases[i].body.size()));
    // libcurl can add a form Content-Type to a POST, and an Expect header to some uploads, unless
    // told not to. The caller set neither, so neither may appear.
    EXPECT_EQ(received[i].Header("Content-Type"), nullptr);
    EXPECT_EQ(received[i].Header("Expect"), nullptr);
    EXPECT_EQ(received[i].Header("Transfer-Encoding"), nullptr);
  }
}

TEST_F(WebRequestTest, StatusDecidesBetweenSuccessAndProtocolError) {
  struct Case {
    int status;
    WebRequestResult result;
    std::optional<std::string> error;
  };
  // Of the statuses tried, 399 is the highest that counts as success. For 404 and 500 the error
  // text is the status line as received.
  const std::vector<Case> cases = {
      {201, WebRequestResult::Success, std::nullopt},
      {204, WebRequestResult::Success, std::nullopt},
      {399, WebRequestResult::Success, std::nullopt},
      {404, WebRequestResult::ProtocolError, "HTTP/1.1 404 Not Found"},
      {500, WebRequestResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
  };
  for (const Case& current : cases) {
    SCOPED_TRACE(current.status);
    // HTTP allows no body on a 204, so that case expects an empty text.
    const std::string body = current.status == 204 ? "" : "body of " + std::to_string(current.status);
    server_.Answer("/s", {current.status, {}, body, {}});
    auto request = WebRequest::Get(server_.Url("/s"));
    Complete(*request);
    EXPECT_EQ(request->result(), current.result);
    EXPECT_EQ(request->responseCode(), current.status);
    EXPECT_EQ(request->error(), current.error);
    // The body is kept for a protocol error too, so a caller can read what the server said about
    // the failure.
    EXPECT_EQ(request->downloadHandler()->text(), body);
  }
}

TEST_F(WebRequestTest, TimeOutIsAConnectionErrorSayingRequestTimeout) {
  // The answer is held back for 5 seconds against a time-out of 1, so the time-out is what ends
  // the request.
  server_.Answer("/slow", {200, {}, "late", std::chrono::seconds(5)});
  auto request = WebRequest::Get(server_.Url("/slow"));
  request->SetTimeout(1);
  Complete(*request);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  ASSERT_TRUE(request->error().has_value());
  // Looks for the words within the message and leaves room for other text around them; the exact
  // cause is checked through GetError.
  EXPECT_NE(request->error()->find("Request timeout"), std::string::npos);
  EXPECT_EQ(request->GetError(), WebRequestError::Timeout);
}

TEST_F(WebRequestTest, ThePumpsLongestTimeOutCutsOnlyLongerTimeOutsShort) {
  server_.Answer("/slow", {200, {}, "late", std::chrono::seconds(5)});
  // With a ceiling of 2 seconds, 30 becomes 2, while 1 stays 1 and 0, the value of a request that
  // set none, stays 0.
  CurlNetworkPump::OfCurrentEngine()->SetLongestTimeoutSeconds(2);
  auto longer = WebRequest::Get(server_.Url("/slow"));
  longer->SetTimeout(30);
  auto shorter = WebRequest::Get(server_.Url("/slow"));
  shorter->SetTimeout(1);
  auto none = WebRequest::Get(server_.Url("/slow"));
  shorter->SendWebRequest();
  none->SendWebRequest();
  EXPECT_EQ(shorter->timeout(), 1);
  EXPECT_EQ(none->timeout(), 0);
  // Uncapped, this request would get its answer after 5 seconds and succeed, so ending in a
  // time-out shows that the 2 seconds really applied and were not just reported.
  Complete(*longer);
  EXPECT_EQ(longer->timeout(), 2);
  EXPECT_EQ(longer->GetError(), WebRequestError::Timeout);
}

TEST_F(WebRequestTest, UrlsCurlCannotUseEndAsConnectionErrorsInALaterFrame) {
  // Among them are a port above the largest possible, 65535, and a line break that would smuggle a
  // header into the request.
  const std::vector<std::string> urls = {"", "not a url", "http://", "ftp://127.0.0.1/file",
                                         "http://127.0.0.1:99999/", "http://127.0.0.1/\r\nX-Injected: 1"};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    const auto operation = request->SendWebRequest();
    // Even an address that fails straight away must not finish inside SendWebRequest, so a caller
    // can treat it like any other operation and wait for it over frames.
    EXPECT_FALSE(operation->isDone());
    ASSERT_TRUE(testing::StepUntil(Host(), [&] { return operation->isDone(); }));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request->error().has_value());
    // No response arrived, so there is no status to report and the code stays 0.
    EXPECT_EQ(request->responseCode(), 0);
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WebRequestTest, RefusedConnectionNamesTheHost) {
  std::string url;
  {
    // The server is destroyed at the end of this block, which leaves an address whose port was
    // just given up and should refuse connections.
    const LocalHttpServer closed;
    url = closed.Url("/gone");
  }
  auto request = WebRequest::Get(url);
  Complete(*request);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->error(), "Cannot connect to destination host");
  EXPECT_EQ(request->GetError(), WebRequestError::CannotConnectToHost);
}

TEST_F(WebRequestTest, BodyCutShortOfItsDeclaredLengthIsAConnectionError) {
  // The body is 11 bytes long while 100 are announced. The server closes the connection after its
  // answer, so the client sees it end with 89 bytes outstanding; a short body must not pass as a
  // success.
  server_.Answer("/cut", {200, {{"Content-Length", "100"}}, R"({"partial":)", {}});
  auto request = WebRequest::Get(server_.Url("/cut"));
  Complete(*request);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(request->error().has_value());
}

TEST_F(WebRequestTest, HttpsTrustsOnlyTheNamedAuthoritiesAndTheRightHost) {
  const testing::TestCertificateAuthority trusted("Trusted Test Authority");
  const testing::TestCertificateAuthority stranger("Unknown Test Authority");
  const testing::TemporaryFolder folder;
  // Only this authority goes into the file. The variable naming it is set before the first request
  // and stays set for all the cases.
  trusted.WriteCertificate(folder / "authorities.pem");
  const testing::ScopedVariable authorities("SSL_CERT_FILE", (folder / "authorities.pem").string());
  struct Case {
    const char* name;
    testing::ServerIdentity identity;
    WebRequestResult result;
  };
  // Each failing case breaks one condition alone: the second has the right host but an unknown
  // signer, the third a known signer but the wrong host.
  Case cases[] = {
      {"signed for 127.0.0.1", trusted.Issue("127.0.0.1"), WebRequestResult::Success},
      {"signed by another authority", stranger.Issue("127.0.0.1"), WebRequestResult::ConnectionError},
      {"signed for another host", trusted.Issue("other.test"), WebRequestResult::ConnectionError},
  };
  for (const Case& current : cases) {
    SCOPED_TRACE(current.name);
    LocalHttpServer secure(current.identity);
    secure.Answer("/s", {200, {}, "secret", {}});
    auto request = WebRequest::Get(secure.Url("/s"));
    Complete(*request);
    EXPECT_EQ(request->result(), current.result);
    EXPECT_EQ(request->downloadHandler()->text(), current.result == WebRequestResult::Success ? "secret" : "");
    // A refused certificate ends the handshake before the request is sent, so the server has none
    // on record and its body stays undelivered.
    EXPECT_EQ(secure.Requests().size(), current.result == WebRequestResult::Success ? 1U : 0U);
  }
}

TEST_F(WebRequestTest, AbortAndReleaseEndTransfersInFlightCleanly) {
  server_.Answer("/slow", {200, {}, "late", std::chrono::seconds(30)});
  auto aborted = WebRequest::Get(server_.Url("/slow"));
  auto released = WebRequest::Get(server_.Url("/slow"));
  const auto abortedOperation = aborted->SendWebRequest();
  released->SendWebRequest();
  // Waits until the server holds both requests, so that they are truly in flight. With a delay of
  // 30 seconds neither ends by itself in the meantime.
  ASSERT_TRUE(testing::StepUntil(Host(), [&] { return server_.Requests().size() == 2; }));

  aborted->Abort();
  // Destroys a request in mid-transfer without an Abort, the other way a caller can drop one.
  released.reset();
  // Abort finishes the operation at once; no frame has run since the call.
  EXPECT_TRUE(abortedOperation->isDone());
  EXPECT_EQ(aborted->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(aborted->error(), "Request aborted");
  // Gives the engine a few frames after the release, in which leftover work for the two ended
  // transfers would show.
  Host().RunFrames(3);

  server_.Answer("/fast", {200, {}, "fine", {}});
  // A new request must still go through after the two were ended.
  auto next = WebRequest::Get(server_.Url("/fast"));
  Complete(*next);
  EXPECT_EQ(next->downloadHandler()->text(), "fine");
}

TEST_F(WebRequestTest, RoutineWaitingOnTheOperationResumesOnceDone) {
  server_.Answer("/r", {200, {}, "routine", {}});
  auto request = WebRequest::Get(server_.Url("/r"));
  std::string seen;
  // The request and the output are parameters because a coroutine keeps its parameters in its own
  // frame, whereas captures would stay in the lambda object. Both are references, so they must
  // outlive the routine.
  auto waiter = [](WebRequest& web, std::string& out) -> Routine {
    co_yield web.SendWebRequest();
    // Resuming too early would store "not done", which also ends the wait below but fails the
    // comparison after it.
    out = web.isDone() ? web.downloadHandler()->text() : "not done";
  };
  testing::Journal journal;
  auto& host = NewObject("host");
  auto& component = *host.AddComponent<testing::Recorder>(journal, "r");
  component.StartRoutine(waiter(*request, seen));
  ASSERT_TRUE(testing::StepUntil(Host(), [&] { return !seen.empty(); }));
  EXPECT_EQ(seen, "routine");
}

TEST_F(WebRequestTest, MisuseIsRefused) {
  auto request = WebRequest::Get(server_.Url("/x"));
  // A line break in a value would start another header, a space does not belong in a header name,
  // and a name cannot be empty. These are refused when set, before anything is sent.
  EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nInjected: 1"), sys::ArgumentException);
  EXPECT_THROW(request->SetRequestHeader("Bad Name", "a"), sys::ArgumentException);
  EXPECT_THROW(request->SetRequestHeader("", "a"), sys::ArgumentException);
  // A space inside the method would split the request line in the wrong place.
  EXPECT_THROW(WebRequest(server_.Url("/x"), "GE T"), sys::ArgumentException);
  // From here on the request is sent: a second send, a new header or another time-out is refused
  // because of the state and no longer because of the argument.
  request->SendWebRequest();
  EXPECT_THROW(request->SendWebRequest(), sys::InvalidOperationException);
  EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), sys::InvalidOperationException);
  EXPECT_THROW(request->SetTimeout(3), sys::InvalidOperationException);
}

TEST_F(WebRequestTest, RequestOutlivingItsEngineIsReleasedSafely) {
  server_.Answer("/slow", {200, {}, "late", std::chrono::seconds(30)});
  auto request = WebRequest::Get(server_.Url("/slow"));
  request->SendWebRequest();
  // Frames run first so that the transfer is under way when the engine goes.
  Host().RunFrames(2);
  // The engine is destroyed before the request, the reverse of the usual order. Nothing completes
  // the request afterwards, so isDone stays false, and its own release must then work without an
  // engine.
  host_.reset();
  EXPECT_FALSE(request->isDone());
  request.reset();
}

TEST_F(WebRequestTest, ARedirectBeyondTheLimitEndsTheRequestUnsentToTheOtherHost) {
  LocalHttpServer elsewhere;
  elsewhere.Answer("/next", {200, {}, "moved", {}});
  server_.Answer("/moved", {307, {{"Location", elsewhere.Url("/next")}}, "", {}});
  // 32 is the default, so it is read without being set. With 0 even the single redirect here is
  // one too many.
  for (const int limit : {32, 0}) {
    auto request = WebRequest::Get(server_.Url("/moved"));
    if (limit != 32) request->SetRedirectLimit(limit);
    EXPECT_EQ(request->redirectLimit(), limit);
    Complete(*request);
    if (limit > 0) {
      EXPECT_EQ(request->result(), WebRequestResult::Success);
      EXPECT_EQ(request->downloadHandler()->text(), "moved");
    } else {
      EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
      EXPECT_EQ(request->error(), "Redirect limit exceeded");
    }
  }
  // Two requests ran but one arrived: the one with limit 0 ended before contacting the second
  // server.
  EXPECT_EQ(elsewhere.Requests().size(), 1U);
}

TEST_F(WebRequestTest, AnHttpsPostIsRedirectedOnlyToHttpsSoItsBodyIsNeverResentInClear) {
  const testing::TestCertificateAuthority trusted("Trusted Test Authority");
  const testing::TemporaryFolder folder;
  trusted.WriteCertificate(folder / "authorities.pem");
  const testing::ScopedVariable authorities("SSL_CERT_FILE", (folder / "authorities.pem").string());
  LocalHttpServer secureTarget(trusted.Issue("127.0.0.1"));
  secureTarget.Answer("/next", {200, {}, "kept secure", {}});
  // The clear-text target would answer properly, so the failure below comes from refusing the
  // redirect and not from a missing page.
  server_.Answer("/next", {200, {}, "in clear", {}});
  LocalHttpServer secure(trusted.Issue("127.0.0.1"));
  // 307 and 308 both tell the client to repeat the method and the body, so following this one
  // would send the token over plain http.
  secure.Answer("/to-http", {307, {{"Location", server_.Url("/next")}}, "", {}});
  secure.Answer("/to-https", {308, {{"Location", secureTarget.Url("/next")}}, "", {}});

  auto downgraded = WebRequest::PostRaw(secure.Url("/to-http"), Bytes("token=secret"));
  Complete(*downgraded);
  EXPECT_EQ(downgraded->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(server_.Requests().empty());

  auto upheld = WebRequest::PostRaw(secure.Url("/to-https"), Bytes("token=secret"));
  Complete(*upheld);
  EXPECT_EQ(upheld->result(), WebRequestResult::Success);
  EXPECT_EQ(upheld->downloadHandler()->text(), "kept secure");
  ASSERT_EQ(secureTarget.Requests().size(), 1U);
  // The body must arrive whole after the redirect, not be dropped by a change to GET.
  EXPECT_EQ(secureTarget.Requests()[0].body, "token=secret");

  // Plain http may still move to https.
  server_.Answer("/up", {307, {{"Location", secureTarget.Url("/next")}}, "", {}});
  auto raised = WebRequest::Get(server_.Url("/up"));
  Complete(*raised);
  EXPECT_EQ(raised->result(), WebRequestResult::Success);
}

TEST_F(WebRequestTest, AnAnswerLargerThanItsCeilingEndsAsADataProcessingError) {
  // 2048 bytes are the measure for the cases: a ceiling of 2048 lets the answer through and 2047
  // does not, so the ceiling itself is still allowed.
  const std::string big(2048, 'x');
  server_.Answer("/big", {200, {}, big, {}});
  struct Case {
    const char* name;
    std::optional<std::size_t> ceiling;
    WebRequestResult result;
  };
  const Case cases[] = {
      {"default ceiling", std::nullopt, WebRequestResult::Success},
      {"exactly the size", 2048, WebRequestResult::Success},
      {"one byte short", 2047, WebRequestResult::DataProcessingError},
      {"raised above the default stays at the default", kDefaultMaxAnswerBytes * 2,
       WebRequestResult::Success},
  };
  for (const Case& current : cases) {
    SCOPED_TRACE(current.name);
    auto request = WebRequest::Get(server_.Url("/big"));
    // Without a value the setter is not called and the default applies.
    if (current.ceiling) request->SetMaxAnswerBytes(*current.ceiling);
    // Asking for twice the default leaves it at the default, so a caller can lower the ceiling but
    // not raise it.
    EXPECT_LE(request->maxAnswerBytes(), kDefaultMaxAnswerBytes);
    Complete(*request);
    EXPECT_EQ(request->result(), current.result);
    if (current.result == WebRequestResult::Success) {
      EXPECT_EQ(request->downloadHandler()->text(), big);
    } else {
      EXPECT_EQ(request->GetError(), WebRequestError::DataProcessingError);
    }
  }
  // Past the default ceiling the answer is cut off, never kept whole.
  server_.Answer("/huge", {200, {}, std::string(kDefaultMaxAnswerBytes + 1, 'y'), {}});
  auto huge = WebRequest::Get(server_.Url("/huge"));
  Complete(*huge);
  EXPECT_EQ(huge->result(), WebRequestResult::DataProcessingError);
  // Some of the body may remain after the failure, but no more than the ceiling.
  EXPECT_LE(huge->downloadHandler()->data().size(), kDefaultMaxAnswerBytes);
}

}  // namespace
}  // namespace stavo
