/*
 * Runs an HTTP server inside the test process and redirects the ad engine's requests to it.
 * Construction fills the standing answers, registers a handler for each pair of base and request
 * path, then changes the request class's origin; destruction puts the earlier origin back. A
 * handler calls Next, which takes the front of the path's script queue or else copies its standing
 * answer. One mutex guards both answer maps, since handlers run on server threads while a test may
 * be changing them. Received requests stay with the HTTP server and are split into base and path
 * when asked for.
 */
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"

#include <array>
#include <utility>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"

namespace Qalvi::QADE::testing {

namespace {

constexpr std::array<std::string_view, 2> BasePaths{BaseAdEngineRequest::PRODUCTION_PATH,
                                                    BaseAdEngineRequest::STAGING_PATH};
// Serve crosses these with BasePaths, so 2 bases and 5 paths make 10 routes. A path added here
// also needs a standing answer there, because Next reads it with at(), which throws when the key
// is missing.
constexpr std::array<std::string_view, 5> EnginePaths{FakeEngineServer::GetInitConfig, FakeEngineServer::SelectAds,
                                                      FakeEngineServer::CompleteActivity,
                                                      FakeEngineServer::RewardedAdComplete, FakeEngineServer::Report};

// Folds ASCII letters only, whatever the locale, so "Content-Type" matches "content-type".
bool NamesEqual(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (std::size_t index = 0; index < left.size(); ++index) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(left[index]) != lower(right[index])) return false;
  }
  return true;
}

// Splits "/adEngine-staging/getInitConfig?x" into its base and request path.
EngineServerRequest FromReceived(const stavo::testing::ReceivedRequest& received) {
  const std::string target = received.target.substr(0, received.target.find('?'));
  // The query is already cut off, so a slash inside it cannot be taken for the separator. In
  // "/adEngine-staging/getInitConfig" the last slash is at index 17.
  const std::size_t split = target.rfind('/');
  return {target.substr(0, split), target.substr(split + 1), received.method, received.headers, received.body};
}

}  // namespace

// The pointer leads into this request's own headers, so keep the request alive while using it.
const std::string* EngineServerRequest::Header(const std::string& name) const {
  for (const auto& [headerName, value] : headers) {
    if (NamesEqual(headerName, name)) return &value;
  }
  return nullptr;
}

Core::Util::LooseMapPtr EngineServerRequest::Json() const { return AdJson::ReadObject(std::string_view(body)); }

Core::Util::LooseMapPtr EngineServerRequest::Context() const {
  const Core::Util::LooseMapPtr json = Json();
  const sys::Object* context = json ? json->Find("context") : nullptr;
  const auto* map = context != nullptr ? context->As<Core::Util::LooseMapPtr>() : nullptr;
  return map != nullptr ? *map : nullptr;
}

FakeEngineServer::FakeEngineServer() : previousOrigin_(BaseAdEngineRequest::ServerOrigin()) { Serve(); }

FakeEngineServer::FakeEngineServer(const stavo::testing::ServerIdentity& identity)
    : previousOrigin_(BaseAdEngineRequest::ServerOrigin()), server_(identity) {
  Serve();
}

// The origin is put back before the members are destroyed, so it no longer names this server when
// server_ stops. Nested servers must end in reverse order for the first origin to return.
FakeEngineServer::~FakeEngineServer() {
  BaseAdEngineRequest::SetServerOrigin(previousOrigin_);
  BaseAdEngineRequest::ResetForNewRun();
}

void FakeEngineServer::Serve() {
  // Held for the whole setup: a handler that runs early waits in Next until the standing answers
  // are complete.
  const std::lock_guard lock(mutex_);
  standing_[std::string(GetInitConfig)] = Json(NativeInitConfig());
  standing_[std::string(SelectAds)] = Json(EmptySelectAds());
  standing_[std::string(CompleteActivity)] = Json(EmptyCompleteActivity());
  standing_[std::string(RewardedAdComplete)] = Json("{}");
  standing_[std::string(Report)] = Json("{}");
  for (const std::string_view base : BasePaths) {
    for (const std::string_view path : EnginePaths) {
      server_.Respond(std::string(base) + "/" + std::string(path),
                      [this, path = std::string(path)](const stavo::testing::ReceivedRequest&) { return Next(path); });
    }
  }
  // Comes after the routes are registered, so the first redirected request already finds its
  // handler.
  BaseAdEngineRequest::SetServerOrigin(Origin());
  BaseAdEngineRequest::ResetForNewRun();
}

std::string FakeEngineServer::Origin() const {
  const std::string url = server_.Url("/");
  return url.substr(0, url.size() - 1);
}

void FakeEngineServer::Answer(std::string_view path, HttpAnswer answer) {
  const std::lock_guard lock(mutex_);
  standing_[std::string(path)] = std::move(answer);
}

void FakeEngineServer::Script(std::string_view path, std::vector<HttpAnswer> answers) {
  const std::lock_guard lock(mutex_);
  // Appends to what is still queued: a script of two answers followed by one of a single answer
  // serves three requests in that order.
  std::deque<HttpAnswer>& queue = scripted_[std::string(path)];
  for (HttpAnswer& answer : answers) queue.push_back(std::move(answer));
}

// A scripted answer is used up, while the standing one is copied and stays. With a single 503
// scripted, the first request gets 503 and the next the standing answer.
FakeEngineServer::HttpAnswer FakeEngineServer::Next(const std::string& path) {
  const std::lock_guard lock(mutex_);
  if (const auto found = scripted_.find(path); found != scripted_.end() && !found->second.empty()) {
    HttpAnswer answer = std::move(found->second.front());
    found->second.pop_front();
    return answer;
  }
  return standing_.at(path);
}

FakeEngineServer::HttpAnswer FakeEngineServer::Json(std::string body, int status) {
  return {status, {{"Content-Type", "application/json"}}, std::move(body), {}};
}

FakeEngineServer::HttpAnswer FakeEngineServer::Status(int status) {
  return {status, {{"Content-Type", "text/plain"}}, "status " + std::to_string(status), {}};
}

// Announces twice the length it sends: a 200-byte body is declared as 400, so the client is still
// expecting bytes when the connection ends.
FakeEngineServer::HttpAnswer FakeEngineServer::Dropped() {
  const std::string body = NativeInitConfig();
  return {200, {{"Content-Type", "application/json"}, {"Content-Length", std::to_string(body.size() * 2)}}, body, {}};
}

FakeEngineServer::HttpAnswer FakeEngineServer::Delayed(HttpAnswer answer, std::chrono::milliseconds delay) {
  answer.delay = delay;
  return answer;
}

std::string FakeEngineServer::NativeInitConfig() {
  return R"({"name":"Native","type":"native",)"
         R"("cmp_ad_consent":{"cmp_config_id":"fake-settings","cmp_vendor":"usercentrics","cmp_enable":true,)"
         R"("cmp_reprompt":false},"cmp_mapping_T1":"admob","cmp_mapping_T2":"tapjoy"})";
}

std::string FakeEngineServer::EmptySelectAds() {
  return R"({"adSlots":[],"errors":[],"clientStorage":{"set":{},"incrBy":{}}})";
}

std::string FakeEngineServer::EmptyCompleteActivity() {
  return R"({"errors":[],"reward":{"type":"","value":"","validity":"","validitySignature":""}})";
}

std::vector<EngineServerRequest> FakeEngineServer::Requests() const {
  std::vector<EngineServerRequest> requests;
  for (const stavo::testing::ReceivedRequest& received : server_.Requests()) requests.push_back(FromReceived(received));
  return requests;
}

// Compares the path exactly and ignores the base, so production and staging requests come back
// together.
std::vector<EngineServerRequest> FakeEngineServer::Requests(std::string_view path) const {
  std::vector<EngineServerRequest> matching;
  for (EngineServerRequest& request : Requests()) {
    if (request.path == path) matching.push_back(std::move(request));
  }
  return matching;
}

}  // namespace Qalvi::QADE::testing
