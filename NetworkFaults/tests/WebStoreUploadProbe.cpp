/*
 * Drives one web store upload against a given origin and records how it ended. Start sets up the
 * back-end context and builds a service from a stub player, a fixed user and a new REST adapter.
 * Call then posts the temporary user data, and its callbacks write outcome_ as a success or as the
 * error's text. That text has the form ExpectedError gives for a fault, so the two can be
 * compared. Start has to run before Call, which uses internal_ without a null check.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/UnifiedRestErrors.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Common/Locale/CountryCodeProvider.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
namespace WebStore = Framework::Services::QWebStore;

class OnePlayer final : public WebStore::IPlayerDataProvider {
 public:
  std::shared_ptr<const WebStore::PlayerData> GetPlayerData() override {
    return std::make_shared<WebStore::PlayerData>(
        "Ann", std::vector<WebStore::PlayerVirtualCurrencyData>{WebStore::PlayerVirtualCurrencyData("coins", 120, "Coins")});
  }
};

// The web store's identity step leaving the player's temporary copy (name and wallet) at the maker's
// proxy, with the maker's JWT as bearer token, before the shop opens.
class WebStoreUploadProbe final : public CallbackProbe {
 public:
  // A destructor's body runs before the members are destroyed, so internal_ still holds the
  // service when the context goes.
  ~WebStoreUploadProbe() override { Framework::Core::Context::Destroy(); }

  void Start(const std::string& origin) override {
    // The context is put in place first, so that it already exists when the service and its
    // adapter are built and configured below.
    Framework::Services::Common::Testing::PutBackEndTestContext(origin);
    internal_ = std::make_shared<WebStore::QWebStoreServiceInternal>(
        std::make_shared<OnePlayer>(), std::make_shared<Framework::Services::Common::Locale::CountryCodeProvider>(),
        Framework::Core::Network::Testing::NewRestAdapter());
    internal_->SetUserService(std::make_shared<Framework::Services::User::Testing::FixedUserService>());
    internal_->SetTorvaneId();
    internal_->SetClientDataSource([] {
      return WebStore::Objects::ClientData("plovix", "com.example.plovix", "2.0", "android", "1.0.0", "4.7.0", "3", "95");
    });
  }
  std::string Path() const override { return "/users"; }
  HttpAnswer Sound() const override { return {200, {}, R"({"status":"ok","responseCode":200})", {}}; }
  int TimeOutSeconds() const override { return 20; }

  void Call() override {
    // Both callbacks capture this and write outcome_ when the request ends, so the probe has to
    // outlive the request.
    internal_->PostUserDataTemporary(
        "q-1",
        std::make_shared<const Framework::Services::Common::TJwtToken>("t-jwt",
                                                                       Framework::Core::Time::TDateTime::UtcNow()),
        [this](const std::string&) { outcome_ = Outcome{true, {}}; },
        [this](const Framework::Core::Network::URApiError& error) {
          outcome_ = Outcome{false, UnifiedRestErrorText(error)};
        });
  }
  std::string ExpectedError(Fault fault) const override { return ExpectedUnifiedRestError(fault); }

 private:
  std::shared_ptr<WebStore::QWebStoreServiceInternal> internal_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeWebStoreUploadProbe() { return std::make_unique<WebStoreUploadProbe>(); }

}  // namespace stavo::testing::network_faults
