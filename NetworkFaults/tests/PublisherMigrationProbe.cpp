/*
 * Asks for a player's id transfers through PublisherMigrationServiceAdapter and serves answers
 * signed with a secret known to both sides. Start builds the adapter on that secret, and Call
 * needs the adapter to exist. Sound and BadlySigned share one builder, so they differ in nothing
 * but the secret behind the digest. Errors go through the base class's Failed, which words them as
 * ExpectedError does.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/SignedRestProbe.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationServiceAdapter.h"

namespace stavo::testing::network_faults {
namespace {

namespace AppleSignIn = TovelGames::Framework::Services::Social::AppleSignIn;
using Consts = AppleSignIn::AppleSignInServiceConsts::PublisherMigration;

// The adapter and Sound must use the same value; if they differed, the sound answer would count as
// badly signed.
constexpr const char* kMigrationSecret = "migrationFaultsSecret0123456789";

// The publisher migration's transfers of the player's Sign in with Apple ids, asked with a bearer
// token; the answer is signed over every transfer, so none can be slipped in.
class PublisherMigrationProbe final : public SignedRestProbe {
 public:
  void Start(const std::string& origin) override {
    adapter_ = std::make_unique<AppleSignIn::PublisherMigrationServiceAdapter>(
        SignedRestAt(origin, std::string(Consts::ServiceModuleName), std::string(Consts::SdkVersion), kMigrationSecret));
  }
  std::string Path() const override { return std::string(Consts::Api::EndPointGetSIWATransfers); }
  HttpAnswer Sound() const override { return Transfers(kMigrationSecret); }
  std::optional<HttpAnswer> BadlySigned() const override { return Transfers("another secret"); }
  int TimeOutSeconds() const override { return static_cast<int>(Consts::Api::HttpTimeout); }

  void Call() override {
    // Success is recorded without looking at the transfers; that the adapter accepted the answer
    // is enough.
    adapter_->GetSIWATransfersForUser(
        AppleSignIn::GetSIWATransfersRequest("u1", std::string(Consts::SdkVersion), "migration-token",
                                             {std::string(Consts::DefaultAudience)}),
        [this](const std::shared_ptr<AppleSignIn::GetSIWATransfersResponse>&) { outcome_ = Outcome{true, {}}; },
        [this](const auto& error) { Failed(error); }, false);
  }

 private:
  // The signed text is the timestamp, old id, new id, status and secret joined by hyphens:
  // "1700000000-old-1-new-1-PENDING-" and then the secret. It repeats the values of transfer, so a
  // change to one needs the same change in the other.
  static HttpAnswer Transfers(const std::string& secret) {
    const nlohmann::ordered_json transfer{{"oldSIWAId", "old-1"}, {"newSIWAId", "new-1"}, {"status", "PENDING"}};
    return SignedAnswer({{"transfers", {transfer}}},
                        std::to_string(kSignedAnswerTimestamp) + "-old-1-new-1-PENDING-" + secret);
  }

  std::unique_ptr<AppleSignIn::PublisherMigrationServiceAdapter> adapter_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakePublisherMigrationProbe() { return std::make_unique<PublisherMigrationProbe>(); }

}  // namespace stavo::testing::network_faults
