#pragma once
// A local stand-in for the ad decision engine's server, for tests: it listens on 127.0.0.1 and serves
// the engine's requests under both base paths ("/adEngine" and "/adEngine-staging" + "/" + the
// request's path), records every request with its headers and body, and answers each request path with
// its standing answer or, first, the answers scripted for it, in order (an HTTP status, a body, a delay
// or a connection cut short). Its standing answers speak the protocol: getInitConfig gives a native
// configuration with a consent section for the consent-management SDK; selectAds, completeActivity,
// rewardedAdComplete and report give empty answers of their form.
//
// From its start the engine's requests go to it (it sets the request class's server origin and
// forgets the run's captured environment; the last one made wins); its end points them back at the
// server they went to before it started. The server runs on threads of its own; its methods may be
// called from any thread.

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/LocalServer/TestCertificateAuthority.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE::testing {

struct EngineServerRequest {
  // "/adEngine" or "/adEngine-staging".
  std::string base;
  // The request's own path, as "getInitConfig".
  std::string path;
  std::string method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first header of that name (compared without regard to case), or nothing.
  const std::string* Header(const std::string& name) const;
  // The body's JSON object; none when it is not one.
  Core::Util::LooseMapPtr Json() const;
  // The body's "context" object; none when missing.
  Core::Util::LooseMapPtr Context() const;
};

class FakeEngineServer {
 public:
  using HttpAnswer = stavo::testing::HttpAnswer;

  static constexpr std::string_view GetInitConfig = "getInitConfig";
  static constexpr std::string_view SelectAds = "selectAds";
  static constexpr std::string_view CompleteActivity = "completeActivity";
  static constexpr std::string_view RewardedAdComplete = "rewardedAdComplete";
  static constexpr std::string_view Report = "report";

  // Plain HTTP.
  FakeEngineServer();
  // HTTPS with that identity: clients must trust its authority.
  explicit FakeEngineServer(const stavo::testing::ServerIdentity& identity);
  ~FakeEngineServer();
  FakeEngineServer(const FakeEngineServer&) = delete;
  FakeEngineServer& operator=(const FakeEngineServer&) = delete;

  // "http://127.0.0.1:<port>" (or "https://…").
  std::string Origin() const;

  // Every later request at the path gets this answer once the scripted ones are used up.
  void Answer(std::string_view path, HttpAnswer answer);
  // The next requests at the path get these answers, one each, in order.
  void Script(std::string_view path, std::vector<HttpAnswer> answers);

  // A JSON answer.
  static HttpAnswer Json(std::string body, int status = 200);
  // An error status with a short text.
  static HttpAnswer Status(int status);
  // Half the body, then the connection closes: the client's transfer is cut short.
  static HttpAnswer Dropped();
  // The answer after a wait, to make the client time out.
  static HttpAnswer Delayed(HttpAnswer answer, std::chrono::milliseconds delay);

  // The standing answers.
  static std::string NativeInitConfig();
  static std::string EmptySelectAds();
  static std::string EmptyCompleteActivity();

  // In the order received.
  std::vector<EngineServerRequest> Requests() const;
  std::vector<EngineServerRequest> Requests(std::string_view path) const;

 private:
  void Serve();
  HttpAnswer Next(const std::string& path);

  // The server origin the requests had before this one took them.
  const std::string previousOrigin_;
  mutable std::mutex mutex_;
  std::map<std::string, HttpAnswer, std::less<>> standing_;
  std::map<std::string, std::deque<HttpAnswer>, std::less<>> scripted_;
  // Last: its threads, which read the answers above, stop before those go.
  stavo::testing::LocalHttpServer server_;
};

}  // namespace Qalvi::QADE::testing
