#pragma once
// The back ends a start before the sunset talks to, answering on one local server as the real ones
// would: the token proxy, the parent company's session host and service gateway (ULM assigns the
// player's compliance configurations), the compliance back end, the purchase screening and the
// analytics collector. Made in the child process that starts the application (the server's threads
// do not outlive a fork).

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"

namespace Plovix::Shell::Testing {

// The user-acquisition variables of a player in the United Kingdom, whom the age gate asks.
inline const std::map<std::string, std::string> kUkPlayer = {{"isUK", "true"}};

class LocalBackEnds {
 public:
  // `uaVariables`: the variables of the user-acquisition configuration ULM assigns the player
  // ("isGdprUser", "isUK", "enableCMPConsent", ...), each a text as ULM sends them; every one not
  // given is "false".
  explicit LocalBackEnds(const std::map<std::string, std::string>& uaVariables);

  // A copy of the shipped assets in `folder` whose deployment settings send every back end here.
  std::filesystem::path AssetsIn(const std::filesystem::path& folder) const;
  // The compliance back end answers `endpoint` (below its "/v2") only after `delay`, so that a request
  // stays in flight.
  void DelayCompliance(const std::string& endpoint, std::chrono::milliseconds delay);

  // The requests received at `path` (without its query).
  std::size_t RequestsTo(const std::string& path) const;
  // The compliance and purchase funnel events the collector received, in order, each as the event's
  // name and its funnel parameters: "gdpr_funnel type step", "consent_funnel screen step [status]
  // [access_type]", "uk_aadc_funnel screen type [age_input]", "iap item", "store_funnel type item",
  // "starter_pack type".
  std::vector<std::string> FunnelEvents() const;
  // The revenue reports the collector received, in order, each as "productId transactionID".
  std::vector<std::string> RevenueReports() const;
  // The collector received each of these funnel events (as often as they are listed). Events are
  // uploaded one request each and concurrently, so the order they arrive in is not the order they
  // were tracked in.
  bool ReceivedFunnelEvents(const std::vector<std::string>& wanted) const;

  // Every request received and the body of every answer sent so far, for checking what the logs hold.
  std::vector<stavo::testing::ReceivedRequest> Requests() const { return server_.Requests(); }
  std::vector<std::string> AnswerBodies() const;

 private:
  using Responder = std::function<stavo::testing::HttpAnswer(const stavo::testing::ReceivedRequest&)>;
  // Each answers `path`, the bodies they send noted.
  void Answer(const std::string& path, stavo::testing::HttpAnswer answer);
  void Respond(const std::string& path, Responder responder);

  // Before the server: its threads note answers until it is gone.
  mutable std::mutex mutex_;
  std::vector<std::string> answerBodies_;
  stavo::testing::LocalHttpServer server_;
};

}  // namespace Plovix::Shell::Testing
