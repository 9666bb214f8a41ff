/*
 * Reads one value through the key-value store's signed route and records success or the numeric
 * error code. Start switches the process to the production environment, points that environment's
 * URLs at the test server and loads the services the store works with. Sound answers are signed
 * here with the same secret that the store is given, so they pass its check, while a wrong
 * signature makes the bad-signature row.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/Testing/EnvironmentApplicationInfo.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/KVStore/KVStoreService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/UserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::Infra::Environment;
using Framework::Services::KVStore::IKVStoreService;
using Framework::Services::KVStore::KVStoreData;
using Framework::Services::KVStore::KVStoreService;
using Framework::Services::KVStore::KVStoreServiceSettings;

// Shared by the store's settings and by Header; if the two differed, even the sound answer would
// be rejected.
constexpr const char* kKeyValueSecret = "PRODUCTIONsecret0123456789abcdef";

// The key-value store's signed API route, in production, over the real user-id service.
class KeyValueStoreProbe final : public CallbackProbe {
 public:
  // The locator is process-wide and would otherwise keep this probe's services for the next test.
  ~KeyValueStoreProbe() override { Framework::Core::ServiceLocator::Instance().Destroy(); }

  void Start(const std::string& origin) override {
    // The environment selects the URL mapping, so it must agree with the Production entries filled
    // in below. The test fixture puts the default application info back.
    Framework::Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(
        std::make_unique<Framework::Core::Infra::Testing::EnvironmentApplicationInfo>(Environment::Production));
    Framework::Core::ServiceLocator::Instance().Destroy();
    KVStoreServiceSettings settings{kKeyValueSecret, kKeyValueSecret, {}, {}};
    // The two routes get different paths. Only "/kv" leads to the "/kv/get" of Path, so a request
    // over the other route would not be counted.
    settings.UrlMappings[Environment::Production] = origin + "/kv";
    settings.CdnUrlMappings[Environment::Production] = origin + "/kv-cdn";
    service_ = std::make_shared<KVStoreService>(settings);
    // The store is loaded together with the persistence and user services, after the locator was
    // emptied, so nothing from an earlier test is found in their place.
    Framework::Core::ServiceLocator::Instance().LoadServices(
        Framework::Core::ServiceBatch()
            .Add<Framework::Services::Persistence::IPersistencyService>(
                Framework::Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Framework::Services::User::IUserService>(std::make_shared<Framework::Services::User::UserService>())
            .Add<IKVStoreService>(service_));
  }
  std::string Path() const override { return "/kv/get"; }
  HttpAnswer Sound() const override { return {200, {}, Signed(*Header()), {}}; }
  // The same body as the sound answer with only the signature replaced, so a failure can come from
  // nothing but the signature check.
  std::optional<HttpAnswer> BadlySigned() const override { return HttpAnswer{200, {}, Signed("bad"), {}}; }
  int TimeOutSeconds() const override { return 15; }

  void Call() override {
    // The numeric code is written out as text, for example "code 0", the form in which
    // ExpectedError gives it.
    service_->GetValueForNamespaceKeyPair(
        "n", "v", "k", [this](const KVStoreData&) { outcome_ = Outcome{true, {}}; },
        [this](std::int32_t code) { outcome_ = Outcome{false, "code " + std::to_string(code)}; });
  }

  // An error status's own body carries the code (here none, so 0); every other failure is the generic 10000.
  std::string ExpectedError(Fault fault) const override { return IsErrorStatus(fault) ? "code 0" : "code 10000"; }

 private:
  static std::optional<std::string> Header() {
    // The signed timestamp must equal the responseTimestamp in the body that Signed builds. Change
    // one without the other and the sound answer no longer matches its signature.
    return Framework::Core::Network::RestUtils::CreateHeaderHash(kKeyValueSecret, {std::int64_t{1700000001}});
  }
  // The header is inserted as it is, without JSON escaping, so it must not contain quotes or
  // backslashes.
  static std::string Signed(const std::string& header) {
    return R"({"responseTimestamp":1700000001,"header":")" + header + R"(","status":"ok","value":{"level":3}})";
  }

  std::shared_ptr<KVStoreService> service_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeKeyValueStoreProbe() { return std::make_unique<KeyValueStoreProbe>(); }

}  // namespace stavo::testing::network_faults
