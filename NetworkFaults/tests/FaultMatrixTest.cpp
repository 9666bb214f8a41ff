/*
 * Runs each listed client through a table of network faults and checks that its call ends in the
 * expected error, after the expected number of requests, and then succeeds once the server is
 * sound. AllClients supplies the probes, FaultyAnswer turns a fault into a server answer, and Run
 * plays one row on a fresh engine. Refused and TLS faults are made by the origin the probe is
 * given, the others by the answer at the probe's path. The fixture installs the trusted authority
 * before a request is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/LocalServer/RefusingPort.h"
#include "Engine/LocalServer/TestCertificateAuthority.h"
#include "Engine/Network/CurlNetworkPump.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Engine/Testing/StepUntil.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"

namespace stavo::testing::network_faults {
namespace {

// In the time-out row no request waits longer than this for its time-out (the engine's pump cuts longer
// ones short), so every client meets its own and the matrix stays quick.
constexpr int kLongestWait = 2;

}  // namespace

// GoogleTest finds this overload by the argument's namespace and shows a parameter by its client
// instead of its raw bytes.
void PrintTo(const ProbeMaker& maker, std::ostream* out) { *out << maker.client; }

// A client added here gets a test of its own. Its name must still be unique after TestNameOf has
// turned punctuation into underscores, as GoogleTest refuses duplicate parameter names: "a: b" and
// "a, b" would collide.
const std::vector<ProbeMaker>& AllClients() {
  static const std::vector<ProbeMaker> clients = {
      {"key-value store", &MakeKeyValueStoreProbe},
      {"instruments", &MakeInstrumentsProbe},
      {"AB-test", &MakeAbTestProbe},
      {"token proxy", &MakeTokenProxyProbe},
      {"identity chain: Qdk session", &MakeQdkSessionProbe},
      {"gateway: location", &MakeGatewayLocationProbe},
      {"gateway: e-mail messaging", &MakeGatewayMessagingProbe},
      {"gateway: event tracking", &MakeGatewayTrackingProbe},
      {"Qid", &MakeQidProbe},
      {"purchase screening", &MakePurchaseScreeningProbe},
      {"analytics upload", &MakeAnalyticsUploadProbe},
      {"ULM", &MakeUlmProbe},
      {"compliance", &MakeComplianceProbe},
      {"Facebook Graph: picture", &MakeFacebookPictureProbe},
      {"moderation", &MakeModerationProbe},
      {"CRM: gifts", &MakeCrmGiftsProbe},
      {"CRM: user segmentation", &MakeUserSegmentationProbe},
      {"CRM: legacy ULM adapter", &MakeLegacyUlmProbe},
      {"publisher migration", &MakePublisherMigrationProbe},
      {"web store: temporary user upload", &MakeWebStoreUploadProbe},
      {"ad engine: server request", &MakeAdEngineRequestProbe},
      {"ad engine: report upload", &MakeAdReportUploadProbe},
      {"ad engine: tracking ping", &MakeTrackingPingProbe},
      {"offer image", &MakeOfferImageProbe},
  };
  return clients;
}

namespace {

// How long the client waits for an answer here.
int WaitOf(const ClientProbe& probe) { return std::min(probe.TimeOutSeconds(), kLongestWait); }

struct FaultRow {
  Fault fault;
  const char* name;
};

// A fault is played only if it has a row here. The name is used just for the trace of a failed
// check.
constexpr FaultRow kFaults[] = {
    {Fault::Refused, "connection refused"},
    {Fault::TimeOut, "time-out"},
    {Fault::Status500, "500"},
    {Fault::Status503, "503"},
    {Fault::TooManyRequests, "429"},
    {Fault::TooManyRequestsRetryAfter, "429 with Retry-After"},
    {Fault::Truncated, "truncated body"},
    {Fault::NotJson, "body not JSON"},
    {Fault::BadSignature, "bad signature"},
    {Fault::OtherRequestId, "answer for another request"},
    {Fault::TlsOtherAuthority, "TLS: another authority"},
    {Fault::TlsOtherHost, "TLS: another host"},
};

}  // namespace

bool IsErrorStatus(Fault fault) {
  return fault == Fault::Status500 || fault == Fault::Status503 || fault == Fault::TooManyRequests ||
         fault == Fault::TooManyRequestsRetryAfter;
}

// Faults that are not an error status count as 200, since they break something other than the
// status line.
int StatusOf(Fault fault) {
  switch (fault) {
    case Fault::Status500: return 500;
    case Fault::Status503: return 503;
    case Fault::TooManyRequests:
    case Fault::TooManyRequestsRetryAfter: return 429;
    default: return 200;
  }
}

// Returns a body only for error statuses and for a cut answer; for other faults it is empty, which
// does not mean that the server sends nothing. The cut keeps the first half, rounded down: 13
// bytes become 6.
std::string BodyUnder(const ClientProbe& probe, Fault fault) {
  if (IsErrorStatus(fault)) return std::string(kErrorStatusBody);
  if (fault != Fault::Truncated) return {};
  const std::string sound = probe.Sound().body;
  return sound.substr(0, sound.size() / 2);
}

// Checks that the names nameOf(1) to nameOf(count) each occur in exactly one body, so both a lost
// and a repeated record fail.
void ExpectEachSentOnce(const std::vector<std::string>& soundlyAnswered, const std::string& member,
                        std::string (*nameOf)(int), int count) {
  for (int value = 1; value <= count; ++value) {
    // The closing quote keeps "e2" from matching "e20". The text has no space after the colon, so
    // the bodies must be compact JSON.
    const std::string named = "\"" + member + "\":\"" + nameOf(value) + "\"";
    // Counts bodies, not occurrences: a name twice in the same body still counts as one.
    const auto copies = std::count_if(soundlyAnswered.begin(), soundlyAnswered.end(),
                                      [&named](const std::string& body) { return body.find(named) != std::string::npos; });
    EXPECT_EQ(copies, 1) << nameOf(value);
  }
}

namespace {

bool IsTls(Fault fault) { return fault == Fault::TlsOtherAuthority || fault == Fault::TlsOtherHost; }
// Faults the plain server plays; the others never reach it.
bool IsServed(Fault fault) { return fault != Fault::Refused && !IsTls(fault); }

// The answer that plays `fault` at the probe's path, or nothing when the fault does not apply to it.
std::optional<HttpAnswer> FaultyAnswer(const ClientProbe& probe, Fault fault) {
  const HttpAnswer sound = probe.Sound();
  // The status 0 is only a placeholder; withStatus replaces it in its copy before the answer is
  // used.
  const HttpAnswer failing{0, {{"Content-Type", "application/json"}}, std::string(kErrorStatusBody), {}};
  const auto withStatus = [&failing](Fault status) {
    HttpAnswer answer = failing;
    answer.status = StatusOf(status);
    return answer;
  };
  switch (fault) {
    case Fault::TimeOut: {
      HttpAnswer late = sound;
      // The answer comes 3 seconds after the client should have given up. A client with a
      // 15-second time-out waits min(15, 2) = 2 seconds here, and the answer is held back for 5.
      late.delay = std::chrono::seconds(WaitOf(probe) + 3);
      return late;
    }
    case Fault::Status500:
    case Fault::Status503:
    case Fault::TooManyRequests: return withStatus(fault);
    case Fault::TooManyRequestsRetryAfter: {
      HttpAnswer answer = withStatus(fault);
      // Asks for a pause of one second, short enough for a client that honours it to try again
      // within the guard of AwaitEnd.
      answer.headers.emplace_back("Retry-After", "1");
      return answer;
    }
    case Fault::Truncated: {
      HttpAnswer cut = sound;
      // The header announces the full size while the body holds half of it, so the client sees a
      // transfer that ends early and not a short but complete answer.
      cut.headers.emplace_back("Content-Length", std::to_string(sound.body.size()));
      cut.body = BodyUnder(probe, fault);
      return cut;
    }
    case Fault::NotJson:
      // A client that does not read the body would take this 200 as success, so the row does not
      // apply to it.
      if (!probe.ReadsBody()) return std::nullopt;
      return HttpAnswer{200, {{"Content-Type", "text/html"}}, "<html>gateway error</html>", {}};
    // The probe decides whether this fault and the next apply: without an answer from it, Run
    // skips the row.
    case Fault::BadSignature: return probe.BadlySigned();
    case Fault::OtherRequestId: return probe.ForAnotherRequest();
    // Refused and TLS faults do not use this answer, but it must not be empty, or Run would skip
    // their rows.
    default: return sound;
  }
}

// Compares the path without its query, so a ping to "/track/impression?impression=i1" counts for
// "/track/impression". Without a '?' the whole target is compared.
std::size_t RequestsTo(const LocalHttpServer& server, const std::string& path) {
  std::size_t count = 0;
  for (const ReceivedRequest& request : server.Requests()) {
    if (request.target.substr(0, request.target.find('?')) == path) ++count;
  }
  return count;
}

class FaultMatrixTest : public EngineTest, public ::testing::WithParamInterface<ProbeMaker> {
 protected:
  FaultMatrixTest() {
    TovelGames::Framework::Core::Caching::Cache::SetCacheDirectoryPath((folder_.Path() / "cache").string());
    trusted_.WriteCertificate(folder_ / "authorities.pem");
  }
  // A probe may have replaced the process-wide application info, as the key-value store's does, so
  // the default is put back for later tests.
  ~FaultMatrixTest() override {
    TovelGames::Framework::Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(
        std::make_unique<TovelGames::Framework::Core::Infra::DefaultApplicationInfo>());
  }

  // Steps until the call has ended, for no longer than the client's time-out and a margin.
  bool AwaitEnd(ClientProbe& probe) {
    // With the time-out row's wait of 2 seconds the guard is 12, which leaves room for repeated
    // sends and their pauses. It bounds the test only and does not end the client's call.
    const auto guard = std::chrono::seconds(WaitOf(probe) + 10);
    return StepUntil(
        Host(),
        [&probe] {
          probe.Pump();
          return probe.Ended().has_value();
        },
        guard);
  }

  // One client under one fault; then, where the server played the fault, the same client once it is sound.
  void Run(const ProbeMaker& maker, const FaultRow& row) {
    // A fresh engine over fresh folders: nothing one row stored reaches the next.
    StartHost(TestConfig(folder_ / ("row-" + std::to_string(++rows_))));
    // The pump belongs to the engine just started, so it must be fetched after StartHost and anew
    // for each row.
    const std::shared_ptr<CurlNetworkPump> pump = CurlNetworkPump::OfCurrentEngine();
    // Only the time-out row waits for a time-out: every other exchange keeps the client's own, so no sound
    // answer has to come within the short wait.
    if (row.fault == Fault::TimeOut) pump->SetLongestTimeoutSeconds(kLongestWait);
    const std::unique_ptr<ClientProbe> probe = maker.make();
    const std::optional<HttpAnswer> answer = FaultyAnswer(*probe, row.fault);
    if (!answer) return;
    SCOPED_TRACE(std::string(maker.client) + " / " + row.name);
    LocalHttpServer server;
    std::unique_ptr<LocalHttpServer> secure;
    const RefusingPort refusing;
    std::string origin = row.fault == Fault::Refused ? refusing.Url("") : server.Url("");
    if (IsTls(row.fault)) {
      const TestCertificateAuthority& issuer = row.fault == Fault::TlsOtherAuthority ? stranger_ : trusted_;
      secure = std::make_unique<LocalHttpServer>(issuer.Issue(row.fault == Fault::TlsOtherHost ? "other.test" : "127.0.0.1"));
      // The TLS server would answer soundly, so a client that accepted the wrong certificate would
      // succeed and fail the checks below.
      for (const auto& [path, companion] : probe->Companions()) secure->Answer(path, companion);
      secure->Answer(probe->Path(), probe->Sound());
      origin = secure->Url("");
    }
    // Companion paths are answered soundly even in a faulty row, so that the fault strikes only
    // the probe's own path.
    for (const auto& [path, companion] : probe->Companions()) server.Answer(path, companion);
    server.Answer(probe->Path(), *answer);

    // Start has to come after the answers are set, as it may already send requests of its own.
    probe->Start(origin);
    probe->Call();
    ASSERT_TRUE(AwaitEnd(*probe)) << "the call never ended";
    // Lifts the short wait, so that the call after recovery runs with the client's own time-out.
    pump->SetLongestTimeoutSeconds(0);
    const Outcome outcome = *probe->Ended();
    EXPECT_FALSE(outcome.answered);
    EXPECT_EQ(outcome.error, probe->ExpectedError(row.fault));
    if (secure) {
      // The handshake must fail before the client has sent any request.
      EXPECT_TRUE(secure->Requests().empty());
    }
    // Counted before the server turns sound, so the recovery's requests are not included.
    const std::size_t attempts = RequestsTo(server, probe->Path());
    // Refused and TLS rows end here: the plain server must have seen nothing, and there is no
    // faulty answer on it to replace.
    if (!IsServed(row.fault)) {
      EXPECT_EQ(attempts, 0U);
      return;
    }
    // A client that goes on by itself may have sent more by now, so its expected count is only a
    // lower bound.
    if (probe->KeepsTrying()) {
      EXPECT_GE(attempts, probe->Attempts(row.fault));
    } else {
      EXPECT_EQ(attempts, probe->Attempts(row.fault));
    }

    // The lock guards the list between the server's handler, which adds bodies, and the check at
    // the end of Run.
    std::mutex mutex;
    std::vector<std::string> soundlyAnswered;
    server.Respond(probe->Path(), [&mutex, &soundlyAnswered, sound = probe->Sound()](const ReceivedRequest& request) {
      const std::lock_guard lock(mutex);
      soundlyAnswered.push_back(request.body);
      return sound;
    });
    // Clears the failed outcome first; otherwise AwaitEnd could take it for the end of the new
    // call.
    probe->Reset();
    probe->Call();
    ASSERT_TRUE(AwaitEnd(*probe)) << "the call after recovery never ended";
    EXPECT_TRUE(probe->Ended()->answered) << probe->Ended()->error;
    const std::lock_guard lock(mutex);
    // Only bodies that got a sound answer are passed on, so what was sent during the fault does
    // not count as delivered.
    probe->ExpectNothingLost(soundlyAnswered);
  }

  int rows_ = 0;
  TestCertificateAuthority trusted_{"Trusted Test Authority"};
  TestCertificateAuthority stranger_{"Unknown Test Authority"};
  // Members are initialized before the constructor's body, so the variable names the file before
  // it is written there. Both are done before a row starts its engine.
  ScopedVariable authorities_{"SSL_CERT_FILE", (folder_ / "authorities.pem").string()};
};

TEST_P(FaultMatrixTest, EndsInItsOwnErrorUnderEveryFaultAndRecovers) {
  // An ASSERT that fails in Run leaves only that row, so the remaining rows still run.
  for (const FaultRow& row : kFaults) Run(GetParam(), row);
}

// One test per client, so that the clients' time-out rows run side by side; each named and shown by its
// client.
std::string TestNameOf(const ::testing::TestParamInfo<ProbeMaker>& info) {
  std::string name = info.param.client;
  for (char& letter : name) {
    // GoogleTest allows only letters, digits and underscores in these names: "CRM: gifts" becomes
    // "CRM__gifts". The cast is needed because isalnum is undefined for negative char values.
    if (std::isalnum(static_cast<unsigned char>(letter)) == 0) letter = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryClient, FaultMatrixTest, ::testing::ValuesIn(AllClients()), TestNameOf);

}  // namespace
}  // namespace stavo::testing::network_faults
