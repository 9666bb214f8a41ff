#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/Facebook/FacebookStandIn.h"
#include "Engine/Rendering/Texture2D.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/CoreCompliance/Testing/MockCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Social/Facebook/FacebookService.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/FacebookExtensions.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
namespace Facebook = Framework::Services::Social::Facebook;
using Framework::Core::ServiceBatch;
using Framework::Core::ServiceLocator;
using stavo::Facebook::FacebookStandIn;

// The Facebook service's one exchange of its own over HTTP, a friend's profile picture from the Graph
// host (the other Graph requests go through the platform's SDK). The player logs in first through the
// SDK stand-in.
class FacebookPictureProbe final : public CallbackProbe {
 public:
  FacebookPictureProbe() { FacebookStandIn::Instance().Reset(); }
  ~FacebookPictureProbe() override {
    service_.reset();
    ServiceLocator::Instance().Destroy();
    Framework::Core::Context::Destroy();
    FacebookStandIn::Instance().Reset();
  }

  void Start(const std::string& origin) override {
    // The mock answers that tracking consent is not denied, set before the service is built and
    // logs in.
    ON_CALL(*compliance_, IsAppleAppTrackingTransparencyConsentDeniedOrRestricted())
        .WillByDefault(::testing::Return(false));
    // Services left in the locator by an earlier test must not mix with the batch loaded next.
    ServiceLocator::Instance().Destroy();
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Framework::Services::Persistence::IPersistencyService>(
                Framework::Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Framework::Services::CoreCompliance::ITRVNCoreComplianceService>(compliance_));
    FacebookStandIn::Instance().SetGraphAnswer("/me", {std::nullopt, R"({"id":"10001","name":"Pat Player"})"});
    FacebookStandIn::Instance().SetGraphAnswer("me/friends", {std::nullopt, R"({"data":[{"id":"2","name":"Two"}]})"});
    // The Graph host is replaced by the test server's origin with a closing slash, so the picture
    // of friend "2" is asked for at the origin plus "/2/picture", the value of Path.
    service_ = std::make_shared<Facebook::FacebookService>(std::vector<std::string>{"public_profile", "user_friends"},
                                                           std::nullopt, true, origin + "/");
    // The service is built after the persistence and compliance services are loaded, and is
    // registered itself before it is initialized and logged in.
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<Facebook::IFacebookService>(service_));
    service_->Initialize();
    service_->Login();
  }
  std::string Path() const override { return "/2/picture"; }
  // A PNG header of a 200 by 200 image: enough for the engine to know the picture.
  HttpAnswer Sound() const override {
    // The explicit length 29 is needed because the data holds zero bytes, at which a plain C
    // string would end. It counts 8 bytes of signature, 4 of length, 4 of chunk type and 13 of
    // header data; \xc8 is 200.
    return {200, {{"Content-Type", "image/png"}},
            std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\xc8\0\0\0\xc8\x08\x06\0\0\0", 29), {}};
  }
  int TimeOutSeconds() const override { return 60; }

  void Call() override {
    // The failure callback takes no argument, so the probe supplies a fixed text, and
    // ExpectedError gives the same one for whatever fault it is asked about.
    Facebook::PictureExtensions::GetPicture(
        *service_, "2", [this](const auto&) { outcome_ = Outcome{true, {}}; },
        [this] { outcome_ = Outcome{false, "failed"}; });
  }
  std::string ExpectedError(Fault) const override { return "failed"; }

 private:
  Framework::Services::Compliance::Testing::SunsetActivationTesting noSunset_{
      Framework::Services::Compliance::SunsetState::None};
  std::shared_ptr<::testing::NiceMock<Framework::Services::CoreCompliance::Testing::MockCoreComplianceService>>
      compliance_ = std::make_shared<
          ::testing::NiceMock<Framework::Services::CoreCompliance::Testing::MockCoreComplianceService>>();
  std::shared_ptr<Facebook::FacebookService> service_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeFacebookPictureProbe() { return std::make_unique<FacebookPictureProbe>(); }

}  // namespace stavo::testing::network_faults
