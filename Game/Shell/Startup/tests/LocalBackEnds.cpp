/*
 * Plays the servers a start talks to by registering a fixed or computed answer for each path on
 * one local server. The constructor sets up the answers, and AssetsIn then writes the running
 * server's addresses into a copied settings file, which leads the application here. The server
 * keeps the requests it receives, and the query methods read them afresh on each call, so their
 * results can grow while the application runs. Answer bodies are collected under a mutex, because
 * the server's threads may add to them while the test reads.
 */
#include "Game/Shell/Startup/tests/LocalBackEnds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "Engine/Host/EngineConfig.h"
#include "Sdk/Services/Common/tests/TestJwt.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceSignature.h"

namespace Plovix::Shell::Testing {
namespace {

using Json = nlohmann::json;
using stavo::testing::HttpAnswer;

// Used both for the registered paths and for the base address in the settings, so the two cannot
// drift apart. "/accept" becomes "/v2/accept", the form RequestsTo expects.
const std::string kComplianceRoot = "/v2";
// The shipped settings' signing secret: the back end signs what it answers with it.
std::string ShippedComplianceSecret() {
  // AssetsIn leaves this key unchanged in its copy, so the application checks signatures with the
  // same secret that is read here.
  return Json::parse(std::ifstream(stavo::DefaultAssetRoot() / "DeploymentSettings.json"))["complianceHashSecret"];
}

// The player's data as the compliance back end keeps it: the identity the request carried, echoed and
// signed, and the terms accepted when the request was sent (after every legal version these cases know).
HttpAnswer SignedUserData(const stavo::testing::ReceivedRequest& request) {
  using TovelGames::Framework::Services::Compliance::ComplianceResponseBase;
  using TovelGames::Framework::Services::Compliance::ComplianceSignature;
  // Exceptions are turned off, so a malformed body yields a discarded value. That is not an object
  // and gets the 400, as an array would.
  const Json asked = Json::parse(request.body, nullptr, false);
  if (!asked.is_object()) return HttpAnswer{400, {}, "", {}};
  ComplianceResponseBase::UserData userdata;
  // A field the request lacks is still written, as null, so the signed data has the same six keys
  // in the same order for every request.
  for (const char* name : {"appId", "appVersion", "language", "platform", "sdkVersion", "userId"}) {
    userdata[name] = asked.contains(name) ? nlohmann::ordered_json(asked[name]) : nlohmann::ordered_json();
  }
  userdata["policyAcceptedTime"] = "2025-01-01T00:00:00Z";
  const std::int64_t timestamp = asked.value("requestTimestamp", std::int64_t{0});
  // The signature covers userdata and the timestamp exactly as they are sent. Anything added to
  // userdata must be added before this point, or the header no longer matches the body.
  nlohmann::ordered_json answer = {{"status", "ok"},
                                   {"responseTimestamp", timestamp},
                                   {"header", ComplianceSignature::ForResponse(ShippedComplianceSecret(), userdata, timestamp)},
                                   {"userdata", userdata}};
  return HttpAnswer{200, {}, answer.dump(), {}};
}

// Returns text that the constructor joins into the "data" array. The keys come out sorted: the
// "ccpa_all_games" call gives {"experiment":"ccpa_all_games","variables":{},"variant":"holdout"}.
std::string Assignment(const std::string& experiment, const std::string& variant, const Json& variables) {
  return Json{{"experiment", experiment}, {"variant", variant}, {"variables", variables}}.dump();
}

// The funnel parameters of each event, in the order they are reported.
const std::map<std::string, std::vector<std::string>>& FunnelParameters() {
  // FunnelEvents compares an iterator from one call with end() from another, which is valid only
  // because every call returns this same static map.
  static const std::map<std::string, std::vector<std::string>> parameters = {
      {"gdpr_funnel", {"type", "step"}},
      {"consent_funnel", {"screen", "step", "status", "access_type"}},
      {"uk_aadc_funnel", {"screen", "type", "age_input"}},
      {"iap", {"item"}},
      {"store_funnel", {"type", "item"}},
      {"starter_pack", {"type"}}};
  return parameters;
}

}  // namespace

LocalBackEnds::LocalBackEnds(const std::map<std::string, std::string>& uaVariables) {
  Json variables = Json::object();
  for (const char* name : {"enableCMPConsent", "isEEA", "isUK", "isSwitzerland", "isGdprUser", "isCcpaUser"}) {
    variables[name] = "false";
  }
  // Runs after the defaults so that given values win: {"isUK": "true"} leaves the other five at
  // "false". A name outside the six is added as it is.
  for (const auto& [name, value] : uaVariables) variables[name] = value;
  // The log-in: the token proxy's tokens, then the session the parent company's host opens.
  Answer("/get-auth-token", HttpAnswer{200, {}, R"({"authToken":"t1"})", {}});
  Answer("/get-integration-auth-token",
                 HttpAnswer{200, {},
                            Json{{"integrationAuthToken", Qalvi::Qdk::Services::Common::testing::JwtExpiringAt(4'000'000'000)}}.dump(),
                            {}});
  Answer("/external/session", HttpAnswer{200, {}, R"({"playerId":123456})", {}});
  Answer("/gateway/optimize/v3/assignments",
                 HttpAnswer{200, {},
                            "{\"data\":[" +
                                Assignment("all_tovel_infra_clientops", "control",
                                           Json{{"use_local_ulm_cache_when_offline", "false"}}) +
                                "," + Assignment("all_games_ua_compliance", "control", variables) + "," +
                                Assignment("ccpa_all_games", "holdout", Json::object()) + "]}",
                            {}});
  // The install's id is made at its first start: the player's qid is mapped from whatever is asked.
  Respond("/qids/map", [](const stavo::testing::ReceivedRequest& request) {
    const Json asked = Json::parse(request.body, nullptr, false);
    Json mapped = Json::object();
    // Entries that are not strings are skipped, and a body without a usable list still gets a 200
    // with {}. For ["a", 7] the answer is {"a":{"18":"123456","50":"a"}}, with the same player
    // number as the session answer above.
    if (asked.is_object() && asked.contains("uids") && asked["uids"].is_array()) {
      for (const Json& uid : asked["uids"]) {
        if (uid.is_string()) mapped[uid.get<std::string>()] = Json{{"50", uid}, {"18", "123456"}};
      }
    }
    return HttpAnswer{200, {}, mapped.dump(), {}};
  });
  Respond(kComplianceRoot + "/get-user-data", &SignedUserData);
  // The legal texts last changed long before any start of these cases.
  Answer(kComplianceRoot + "/legal/amended", HttpAnswer{200, {}, R"({"status":"ok","version":"1700000000"})", {}});
  for (const char* endpoint : {"/accept", "/consent/accept", "/consent/deny", "/age-gate-data"}) {
    Answer(kComplianceRoot + endpoint, HttpAnswer{200, {}, R"({"status":"ok"})", {}});
  }
  // The purchase screening lets every player buy.
  Answer("/iap/screen", HttpAnswer{200, {}, R"({"status":"ok","screenResult":"allowed","blockedFeatures":[]})", {}});
  Answer("/collect/", HttpAnswer{200, {}, "ok", {}});
  // Has its own path, so these requests are not read as events: FunnelEvents and RevenueReports
  // take only the exact target "/collect/".
  Answer("/collect/id-mapping", HttpAnswer{200, {}, "ok", {}});
}

std::filesystem::path LocalBackEnds::AssetsIn(const std::filesystem::path& folder) const {
  // No overwrite option is given, so a file that already exists in the folder makes this throw.
  // Each call needs a fresh folder.
  std::filesystem::copy(stavo::DefaultAssetRoot(), folder, std::filesystem::copy_options::recursive);
  const std::filesystem::path file = folder / "DeploymentSettings.json";
  Json settings = Json::parse(std::ifstream(file));
  settings["complianceApiBaseUrl"] = server_.Url(kComplianceRoot);
  settings["pavixTApiBaseUrl"] = server_.Url("");
  settings["pavixQApiBaseUrl"] = server_.Url("");
  settings["analyticsCollectorUrl"] = server_.Url("/collect/");
  settings["analyticsCollectorSandboxUrl"] = server_.Url("/collect/");
  settings["qdkServiceUrl"] = server_.Url("/gateway/");
  settings["qdkExternalServiceUrl"] = server_.Url("/external/");
  // From here on the constructor registers no answers under these prefixes. They are redirected so
  // that the requests reach the local server and not the shipped addresses.
  settings["abTestApiBaseUrl"] = server_.Url("/abtest/v2");
  settings["kvStoreApiBaseUrl"] = server_.Url("/kvstore");
  settings["kvStoreCdnUrl"] = server_.Url("/kvstore-cdn");
  settings["instrumentsLocationApiBaseUrl"] = server_.Url("/instruments");
  settings["instrumentsTimeApiBaseUrl"] = server_.Url("/time");
  settings["publisherMigrationSandboxUrl"] = server_.Url("/publisher-migration");
  settings["publisherMigrationProductionUrl"] = server_.Url("/publisher-migration");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the folder is handed to a start.
  std::ofstream(file, std::ios::trunc) << settings.dump(2);
  return folder;
}

void LocalBackEnds::DelayCompliance(const std::string& endpoint, std::chrono::milliseconds delay) {
  // Sends the same body as the constructor's answer and changes only the delay. It has to be
  // called before the request that should be held.
  Answer(kComplianceRoot + endpoint, HttpAnswer{200, {}, R"({"status":"ok"})", delay});
}

void LocalBackEnds::Answer(const std::string& path, HttpAnswer answer) {
  {
    const std::lock_guard lock(mutex_);
    // The body is noted at registration, once, however often the answer is sent. It must be copied
    // before the move below, and the lock ends with this block so that it is not held during the
    // call into the server.
    answerBodies_.push_back(answer.body);
  }
  server_.Answer(path, std::move(answer));
}

void LocalBackEnds::Respond(const std::string& path, Responder responder) {
  server_.Respond(path, [this, responder = std::move(responder)](const stavo::testing::ReceivedRequest& request) {
    // The responder runs outside the lock, so slow answers do not block each other or
    // AnswerBodies. Here a body is noted once per request.
    HttpAnswer answer = responder(request);
    const std::lock_guard lock(mutex_);
    answerBodies_.push_back(answer.body);
    return answer;
  });
}

std::vector<std::string> LocalBackEnds::AnswerBodies() const {
  const std::lock_guard lock(mutex_);
  return answerBodies_;
}

std::size_t LocalBackEnds::RequestsTo(const std::string& path) const {
  std::size_t count = 0;
  for (const auto& request : server_.Requests()) {
    // Without a '?' find returns npos and substr keeps the whole target. "/v2/accept?x=1" counts
    // for "/v2/accept", while "/v2/consent/accept" does not.
    count += request.target.substr(0, request.target.find('?')) == path ? 1 : 0;
  }
  return count;
}

std::vector<std::string> LocalBackEnds::FunnelEvents() const {
  std::vector<std::string> events;
  for (const auto& request : server_.Requests()) {
    if (request.target != "/collect/") continue;
    const Json event = Json::parse(request.body, nullptr, false);
    if (!event.is_object() || !event.contains("d") || !event["d"].is_object()) continue;
    const auto name = event["d"].find("ev");
    if (name == event["d"].end() || !name->is_string()) continue;
    const auto funnel = FunnelParameters().find(name->get<std::string>());
    if (funnel == FunnelParameters().end()) continue;
    std::string line = funnel->first;
    // Both branches give a temporary that this reference keeps alive through the loop. If "p" is
    // not an object, find returns end() and the line stays the bare event name.
    const Json& parameters = event.contains("p") ? event["p"] : Json::object();
    // The order comes from the table, not from the JSON, and a missing parameter leaves no gap:
    // {"step":"b","screen":"a"} in a "consent_funnel" event gives "consent_funnel a b".
    for (const std::string& key : funnel->second) {
      const auto value = parameters.find(key);
      if (value != parameters.end() && value->is_string()) line += " " + value->get<std::string>();
    }
    events.push_back(line);
  }
  return events;
}

std::vector<std::string> LocalBackEnds::RevenueReports() const {
  std::vector<std::string> reports;
  for (const auto& request : server_.Requests()) {
    if (request.target != "/collect/") continue;
    const Json event = Json::parse(request.body, nullptr, false);
    // The object checks must come first, because value() throws on anything that is not an object.
    if (!event.is_object() || event.value("e", "") != "r" || !event.contains("p") || !event["p"].is_object()) continue;
    // A missing field becomes empty text but the space stays, so a report with only the product
    // "x" reads "x ".
    reports.push_back(event["p"].value("productId", "") + " " + event["p"].value("transactionID", ""));
  }
  return reports;
}

bool LocalBackEnds::ReceivedFunnelEvents(const std::vector<std::string>& wanted) const {
  std::vector<std::string> unmatched = FunnelEvents();
  for (const std::string& event : wanted) {
    const auto found = std::find(unmatched.begin(), unmatched.end(), event);
    if (found == unmatched.end()) return false;
    // Each match is used up, so an event listed twice must have arrived twice. Events left over
    // are ignored, and an empty list is always satisfied.
    unmatched.erase(found);
  }
  return true;
}

}  // namespace Plovix::Shell::Testing
