#pragma once
// One back-end client as the fault matrix drives it: pointed at an origin, asked once, and what came back.
// A probe owns its client and whatever the client needs; it lives on the engine's thread and is stepped
// through the test's headless host.

#include <memory>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"

namespace stavo::testing::network_faults {

enum class Fault {
  Refused,
  TimeOut,
  Status500,
  Status503,
  TooManyRequests,
  TooManyRequestsRetryAfter,
  Truncated,
  NotJson,
  BadSignature,
  OtherRequestId,
  TlsOtherAuthority,
  TlsOtherHost,
};

// What a call ended in: an answer, or the error the client reports, as a text the probe makes of it.
struct Outcome {
  bool answered = false;
  std::string error;
};

class ClientProbe {
 public:
  virtual ~ClientProbe() = default;

  // Points a fresh client at `origin` ("http://127.0.0.1:<port>", no trailing slash) and starts it.
  virtual void Start(const std::string& origin) = 0;
  // The path under the origin that the call reaches.
  virtual std::string Path() const = 0;
  // An answer the call takes as a success.
  virtual HttpAnswer Sound() const = 0;
  // Other paths the call reaches on its way, always answered soundly.
  virtual std::vector<std::pair<std::string, HttpAnswer>> Companions() const { return {}; }
  // A sound answer with a signature that does not verify, for a client that checks one.
  virtual std::optional<HttpAnswer> BadlySigned() const { return std::nullopt; }
  // A sound answer naming another request, for a client whose answers name the request.
  virtual std::optional<HttpAnswer> ForAnotherRequest() const { return std::nullopt; }
  // False for a client that only needs its request to arrive (a ping): an answer's body that is no JSON
  // is then no fault to it.
  virtual bool ReadsBody() const { return true; }
  // The time-out the client waits (whole seconds); the time-out row cuts every request's time-out short,
  // so there the client meets its own after the shorter of the two.
  virtual int TimeOutSeconds() const = 0;

  // Sends one call; it ends through the engine's frames (or the client's own threads).
  virtual void Call() = 0;
  // Runs what the client leaves to the main thread besides the engine's frames, once per frame.
  virtual void Pump() {}
  // Nothing while the call runs.
  virtual std::optional<Outcome> Ended() const = 0;
  // Forgets the last outcome, for the next call.
  virtual void Reset() = 0;

  // The error the client reports for `fault`.
  virtual std::string ExpectedError(Fault fault) const = 0;
  // Requests one call sends for `fault` (those that never reach the server are not counted), or, for a
  // client that keeps trying at its own pace, the fewest.
  virtual std::size_t Attempts(Fault) const { return 1; }
  virtual bool KeepsTrying() const { return false; }
  // Checks, once the client has recovered, that nothing it held was lost or sent twice: `soundlyAnswered`
  // holds the body of every request the server answered soundly after the fault.
  virtual void ExpectNothingLost(const std::vector<std::string>& /*soundlyAnswered*/) const {}
};

// A probe whose call ends in one of the client's callbacks, which record the outcome here.
class CallbackProbe : public ClientProbe {
 public:
  std::optional<Outcome> Ended() const final { return outcome_; }
  void Reset() final { outcome_.reset(); }

 protected:
  std::optional<Outcome> outcome_;
};

struct ProbeMaker {
  const char* client;
  std::unique_ptr<ClientProbe> (*make)();
};
// A maker as test output shows it: its client's name.
void PrintTo(const ProbeMaker& maker, std::ostream* out);

// Every back-end client, by name, in the order the tests drive them.
const std::vector<ProbeMaker>& AllClients();

// Whether the server answered `fault` with a status of its own (500, 503, 429), and which.
bool IsErrorStatus(Fault fault);
int StatusOf(Fault fault);
// The body the server sends with an error status.
inline constexpr std::string_view kErrorStatusBody = R"({"status":"error"})";
// The body a client of `probe` gets under `fault`: the error status's, half the sound one when cut short,
// and none when no answer came.
std::string BodyUnder(const ClientProbe& probe, Fault fault);

// For a client that holds what it sends until the server has taken it: checks that each of the `count`
// values `nameOf(1)`, `nameOf(2)`, … stands under the JSON member `member` in exactly one of the bodies.
void ExpectEachSentOnce(const std::vector<std::string>& soundlyAnswered, const std::string& member,
                        std::string (*nameOf)(int), int count);

// Defined next to each client's probe.
std::unique_ptr<ClientProbe> MakeKeyValueStoreProbe();
std::unique_ptr<ClientProbe> MakeInstrumentsProbe();
std::unique_ptr<ClientProbe> MakeAbTestProbe();
std::unique_ptr<ClientProbe> MakeTokenProxyProbe();
std::unique_ptr<ClientProbe> MakeQdkSessionProbe();
std::unique_ptr<ClientProbe> MakeGatewayLocationProbe();
std::unique_ptr<ClientProbe> MakeGatewayMessagingProbe();
std::unique_ptr<ClientProbe> MakeGatewayTrackingProbe();
std::unique_ptr<ClientProbe> MakeQidProbe();
std::unique_ptr<ClientProbe> MakePurchaseScreeningProbe();
std::unique_ptr<ClientProbe> MakeAnalyticsUploadProbe();
std::unique_ptr<ClientProbe> MakeUlmProbe();
std::unique_ptr<ClientProbe> MakeComplianceProbe();
std::unique_ptr<ClientProbe> MakeFacebookPictureProbe();
std::unique_ptr<ClientProbe> MakeModerationProbe();
std::unique_ptr<ClientProbe> MakeCrmGiftsProbe();
std::unique_ptr<ClientProbe> MakeUserSegmentationProbe();
std::unique_ptr<ClientProbe> MakeLegacyUlmProbe();
std::unique_ptr<ClientProbe> MakeTrackingPingProbe();
std::unique_ptr<ClientProbe> MakeOfferImageProbe();
std::unique_ptr<ClientProbe> MakePublisherMigrationProbe();
std::unique_ptr<ClientProbe> MakeWebStoreUploadProbe();
std::unique_ptr<ClientProbe> MakeAdEngineRequestProbe();
std::unique_ptr<ClientProbe> MakeAdReportUploadProbe();

}  // namespace stavo::testing::network_faults
