#include "Engine/Network/HttpClientSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Network/WebRequest.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "KeepAliveServer.h"
#include "TlsHelloRecorder.h"

namespace stavo {
namespace {

using namespace std::chrono_literals;

class ConnectionSettingsTest : public testing::EngineTest {
 protected:
  ~ConnectionSettingsTest() override {
    settings_.Http2Enabled = savedHttp2_;
    settings_.ReuseHttp1Connections = savedReuse_;
    settings_.Http2ConnectionTimeoutSeconds = savedIdleSeconds_;
  }

  // Starts a fresh engine (its connection pool empty), sends `count` GETs to a fresh server one after
  // another, idling `pause` between them, and answers how many connections the server accepted.
  int ConnectionsFor(int count, std::chrono::milliseconds pause) {
    StartHost(Config());
    testing::KeepAliveServer server;
    for (int i = 0; i < count; ++i) {
      if (i > 0) std::this_thread::sleep_for(pause);
      auto request = WebRequest::Get(server.Url("/ok"));
      const auto operation = request->SendWebRequest();
      EXPECT_TRUE(testing::StepUntil(Host(), [&] { return operation->isDone(); }));
      EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error().value_or("");
      EXPECT_EQ(request->downloadHandler()->text(), "ok");
    }
    EXPECT_EQ(server.AnsweredRequests(), count);
    return server.AcceptedConnections();
  }

  HttpClientSettings& settings_ = HttpClientSettings::AllHosts();

 private:
  bool savedHttp2_ = settings_.Http2Enabled;
  bool savedReuse_ = settings_.ReuseHttp1Connections;
  int savedIdleSeconds_ = settings_.Http2ConnectionTimeoutSeconds;
};

TEST_F(ConnectionSettingsTest, RequestsReuseAnOpenConnectionOnlyWhenAllowed) {
  struct Case {
    bool reuse;
    bool http2;
    int connections;
  };
  // Plain HTTP stays HTTP/1.1 with HTTP/2 on, and reuses its connection all the same.
  for (const Case& current : {Case{true, true, 1}, Case{true, false, 1}, Case{false, true, 3}}) {
    SCOPED_TRACE(::testing::Message() << "reuse " << current.reuse << ", HTTP/2 " << current.http2);
    settings_.ReuseHttp1Connections = current.reuse;
    settings_.Http2Enabled = current.http2;
    EXPECT_EQ(ConnectionsFor(3, 0ms), current.connections);
  }
}

TEST_F(ConnectionSettingsTest, AConnectionIdleLongerThanTheTimeOutIsNotReused) {
  struct Case {
    int idleSeconds;
    int connections;
  };
  // libcurl counts idle time in whole seconds and drops a connection idle for more than the limit.
  for (const Case& current : {Case{1, 2}, Case{10, 1}}) {
    SCOPED_TRACE(::testing::Message() << "time-out " << current.idleSeconds << " s");
    settings_.Http2ConnectionTimeoutSeconds = current.idleSeconds;
    EXPECT_EQ(ConnectionsFor(2, 2100ms), current.connections);
  }
}

TEST_F(ConnectionSettingsTest, ATlsHandshakeOffersHttp2OnlyWhenItIsOn) {
  struct Case {
    bool http2;
    std::vector<std::string> offer;
  };
  for (const Case& current : {Case{true, {"h2", "http/1.1"}}, Case{false, {"http/1.1"}}}) {
    SCOPED_TRACE(::testing::Message() << "HTTP/2 " << current.http2);
    settings_.Http2Enabled = current.http2;
    testing::TlsHelloRecorder recorder;
    auto request = WebRequest::Get(recorder.Url("/"));
    const auto operation = request->SendWebRequest();
    ASSERT_TRUE(testing::StepUntil(Host(), [&] { return operation->isDone(); }));
    // The recorder hangs up instead of answering.
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(recorder.LastOffer(), current.offer);
  }
}

}  // namespace
}  // namespace stavo
