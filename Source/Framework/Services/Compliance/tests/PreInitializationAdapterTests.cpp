/*
 * Drives a PreInitializationAdapter against a fake platform and a scripted location service that
 * the test answers by hand. The fixture writes the initialisation result and the location
 * announcements into one list of strings, so a test checks their order together with their
 * content. Announcements come a frame after the answer, which is why the tests step the host
 * before they look. A preferences store holds the saved location under a single key, and the
 * captured log tells apart paths that end in the same announcement.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/Adapters/PreInitializationAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Compliance/tests/FakePlatformLayer.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/IQApiService.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Adapter::PreInitializationAdapter;
using ::testing::ElementsAre;

// Tests seed and read the saved location under the adapter's own key; with a different one the
// fallback would find nothing.
constexpr std::string_view LocationKey = ComplianceServiceConsts::PersistencyLocationCache;

// Keeps each location request's callbacks until the test answers it.
class ScriptedQApiService final : public Core::AbstractService, public QApi::IQApiService {
 public:
  struct Request {
    OnSuccess<QApi::QGetLocationResponse> onSuccess;
    OnFail onFail;
  };

  // Nothing is answered here, so the request stays open until the test calls Succeed or Fail.
  void GetLocation(OnSuccess<QApi::QGetLocationResponse> onSuccess, OnFail onFail) override {
    requests.push_back({std::move(onSuccess), std::move(onFail)});
  }
  // The remaining variants neither answer nor record, so a request made through them would not
  // show up in `requests`.
  ResponseTask<QApi::QGetLocationResponse> GetLocationAsync() override { return {}; }
  void GetLocationInsistent(OnSuccess<QApi::QGetLocationResponse>, OnFail) override {}
  ResponseTask<QApi::QGetLocationResponse> GetLocationInsistentAsync() override { return {}; }

  // Answers the newest request, so at least one must have been made. The entry stays in the list,
  // which keeps the count of requests intact.
  void Succeed(std::optional<std::string> countryCode, std::optional<std::string> region) {
    auto response = std::make_shared<QApi::QGetLocationResponse>();
    response->CountryCode = std::move(countryCode);
    response->Region = std::move(region);
    requests.back().onSuccess(response);
  }
  void Fail(Core::Network::HttpError kind, const std::string& message) {
    requests.back().onFail(Core::Network::URApiError(kind, message));
  }

  // Grows by one per GetLocation call and never shrinks: the size is the number of requests, and
  // empty means the service was not asked.
  std::vector<Request> requests;
};

class PreInitializationAdapterTest : public stavo::testing::EngineTest {
 protected:
  // Persistence and the location service are the two provider slots filled here; the other nine
  // are null, so these tests cover paths that need nothing else.
  PreInitializationAdapterTest() {
    adapter_->SetPlatformLayer(platform_);
    adapter_->SetServiceProvider(std::make_shared<const ComplianceServiceInternalProvider>(
        nullptr, nullptr, persistence_, nullptr, nullptr, nullptr, nullptr, nullptr, qApi_, nullptr, nullptr));
    adapter_->OnLocation().Subscribe(
        [this](const IComplianceAdapter*, const std::optional<LocationData>& location) { Note(location); });
  }

  // Turns an announcement into one comparable string: GB with ENG becomes "GB/ENG", an empty
  // region leaves "IT/", and no location becomes "none".
  void Note(const std::optional<LocationData>& location) {
    dispatched_.push_back(location ? location->CountryCode + "/" + location->Region : "none");
  }
  // The result goes into the same list as the announcements, so a test can see which came first.
  void Initialize() {
    adapter_->Initialize([this](bool success) { dispatched_.push_back(success ? "initialized" : "failed"); });
  }
  // Writes the raw text past the adapter, so a test can also store something the adapter would not
  // write itself.
  void Save(const std::string& text) { persistence_->SetString(LocationKey, text, false); }
  std::optional<std::string> Saved() { return persistence_->GetString(LocationKey, std::nullopt); }
  std::vector<std::string> Logged() const { return logs_.All(); }
  // Matches part of a line, so a test can leave out a variable tail such as an exception's text.
  bool Logged(const std::string& part) const {
    for (const auto& line : logs_.All()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Declared first, so it is set up before the adapter is constructed and torn down after it.
  SunsetActivationTesting sunset_{SunsetState::None};
  std::shared_ptr<Persistence::PersistencyService> persistence_ = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<ScriptedQApiService> qApi_ = std::make_shared<ScriptedQApiService>();
  std::shared_ptr<FakePlatformLayer> platform_ = std::make_shared<FakePlatformLayer>();
  std::shared_ptr<PreInitializationAdapter> adapter_ = std::make_shared<PreInitializationAdapter>();
  std::vector<std::string> dispatched_;
  // Listens to the logger of the adapter's type, not of one instance, so it also hears adapters a
  // test creates itself.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<PreInitializationAdapter>()};
};

TEST_F(PreInitializationAdapterTest, WithTheRequestDisabledTheInitializationAsksNothing) {
  // Has to be set before Initialize, because the request would otherwise go out during it.
  adapter_->SetDisableLocationRequestAtInitialization(true);
  Initialize();
  EXPECT_TRUE(adapter_->IsInitialized());
  // Gives a late announcement its frame to appear; without the step its absence would prove
  // nothing.
  Host().Step();
  EXPECT_THAT(dispatched_, ElementsAre("initialized"));
  EXPECT_TRUE(qApi_->requests.empty());
  EXPECT_TRUE(Logged("Location Request has been disabled on initialization."));
}

TEST_F(PreInitializationAdapterTest, AnAnswerIsNormalisedSavedAndAnnouncedOnTheNextFrame) {
  Initialize();
  EXPECT_THAT(dispatched_, ElementsAre("initialized")) << "the initialisation does not wait";
  ASSERT_EQ(qApi_->requests.size(), 1u);
  // Spaces, tab and line break are trimmed and the letters raised: " gb " becomes "GB" and
  // "\teng\n" becomes "ENG".
  qApi_->Succeed(" gb ", "\teng\n");
  EXPECT_THAT(dispatched_, ElementsAre("initialized")) << "announced one frame later";
  Host().Step();
  EXPECT_THAT(dispatched_, ElementsAre("initialized", "GB/ENG"));
  ASSERT_TRUE(adapter_->LocationData());
  EXPECT_EQ(adapter_->LocationData()->CountryCode, "GB");
  // Compares the whole text, so a change to the field names, their order or the flag breaks this
  // check. Locations already saved on devices depend on the same names.
  EXPECT_EQ(Saved(), R"({"countryCode":"GB","region":"ENG","isNotEmpty":true})");
}

TEST_F(PreInitializationAdapterTest, InTheSunsetsSecondPhaseNothingIsAskedReadOrSaved) {
  // Replaces the fixture's state for the rest of this test.
  SunsetActivationTesting phase2(SunsetState::Phase2);
  // A valid entry is stored on purpose: the "none" below then shows that it was ignored, not that
  // it was absent.
  Save(R"({"countryCode":"DE","region":"BE","isNotEmpty":true})");
  adapter_->GetLocation();
  Host().Step();
  EXPECT_THAT(dispatched_, ElementsAre("none"));
  EXPECT_TRUE(qApi_->requests.empty());
  EXPECT_FALSE(adapter_->LocationData()) << "the saved location was not read";
  EXPECT_EQ(Saved(), R"({"countryCode":"DE","region":"BE","isNotEmpty":true})");
}

TEST_F(PreInitializationAdapterTest, OfflineTheSavedLocationServesWhenItIsValid) {
  // `logged` is the text that tells the rows ending in "none" apart, and it also labels a failing
  // row.
  struct Case {
    std::optional<std::string> saved;
    std::string dispatched;
    std::string logged;
  };
  platform_->online = false;
  // The first row has its keys in another order than the adapter writes them, so fields must be
  // read by name. The third is complete but flagged as empty, which makes it invalid. The fourth
  // is cut off and fails in the parser.
  for (const auto& c : std::vector<Case>{
           {R"({"region":"CA","countryCode":"US","isNotEmpty":true})", "US/CA", "Failed Location API. Using local cache value"},
           {std::nullopt, "none", "Failed Location API."},
           {R"({"countryCode":"US","region":"CA","isNotEmpty":false})", "none",
            "Deserialization successful but data is not valid. Value: '"},
           {"[\"US\"", "none", "Could not deserialize the location. Exception Message: '"},
       }) {
    // A new adapter per row keeps a location held from the US row out of the rows that expect
    // none.
    const auto adapter = std::make_shared<PreInitializationAdapter>();
    adapter->SetPlatformLayer(platform_);
    adapter->SetServiceProvider(std::make_shared<const ComplianceServiceInternalProvider>(
        nullptr, nullptr, persistence_, nullptr, nullptr, nullptr, nullptr, nullptr, qApi_, nullptr, nullptr));
    std::vector<std::string> seen;
    adapter->OnLocation().Subscribe([&](const IComplianceAdapter*, const std::optional<LocationData>& location) {
      seen.push_back(location ? location->CountryCode + "/" + location->Region : "none");
    });
    persistence_->SetString(LocationKey, c.saved, false);
    // The capture is shared by the rows, so an earlier "Internet is not reachable." would
    // otherwise satisfy the check below.
    logs_.Clear();

    adapter->GetLocation();
    Host().Step();
    EXPECT_THAT(seen, ElementsAre(c.dispatched)) << c.logged;
    EXPECT_EQ(adapter->LocationData().has_value(), c.dispatched != "none") << c.logged;
    EXPECT_TRUE(Logged("Internet is not reachable.")) << c.logged;
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
  // Checked once after the loop: offline, none of the four rows reached the service.
  EXPECT_TRUE(qApi_->requests.empty());
}

TEST_F(PreInitializationAdapterTest, AFailedOrCountrylessAnswerFallsBackToTheSavedLocation) {
  Save(R"({"countryCode":"FR","region":"IDF","isNotEmpty":true})");
  adapter_->GetLocation();
  qApi_->Fail(Core::Network::HttpError::Timeout, "too slow");
  // Both requests are answered before a single frame runs, so the two announcements must not be
  // merged into one.
  adapter_->GetLocation();
  // A region alone is not enough; without a country code the answer counts as failed and the saved
  // entry is used.
  qApi_->Succeed(std::nullopt, "IDF");
  Host().Step();
  EXPECT_THAT(dispatched_, ElementsAre("FR/IDF", "FR/IDF")) << "one announcement per request";
  EXPECT_TRUE(Logged("API Error: Timeout too slow"));
  EXPECT_TRUE(Logged("Location API answered without a country code."));
}

TEST_F(PreInitializationAdapterTest, AWaiterGetsTheHeldLocationAtOnceOrOnlyTheNextAnnouncement) {
  std::vector<std::string> waited;
  // WhenLocation returns true when it could call back at once, and false when the callback is left
  // waiting.
  const auto wait = [&] {
    return adapter_->WhenLocation([&](const std::optional<LocationData>& location) {
      waited.push_back(location ? location->CountryCode : "none");
    });
  };
  platform_->online = false;
  EXPECT_FALSE(wait());
  adapter_->GetLocation();
  // Two requests give two announcements in the same frame, and the waiter may still hear just one.
  adapter_->GetLocation();
  Host().Step();
  EXPECT_THAT(waited, ElementsAre("none")) << "an empty announcement releases it too, once";

  platform_->online = true;
  adapter_->GetLocation();
  // No frame runs between this answer and the next wait, so the location is held but not yet
  // announced. The empty region does not make it invalid.
  qApi_->Succeed("it", "");
  EXPECT_TRUE(wait()) << "a location is held before it is announced";
  EXPECT_THAT(waited, ElementsAre("none", "IT"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
