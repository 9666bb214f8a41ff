#pragma once
// The surroundings of the terms-of-service and age-gate tests: the compliance UI template with the
// real dialog queue and localisation over it, a recording funnel, and a back-end client whose answers
// the test gives when it likes.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/EventSystem.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeGateAgeButtonTemplate.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/tests/LegalTextsTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

// Every funnel event as one line: "type/step/legal version" or "age: screen/type/age input".
class FunnelRecorder final : public IAnalyticsBinding {
 public:
  void Track(std::string_view type, std::string_view step, const std::optional<std::string>& legalVersion) override {
    events.push_back(std::string(type) + "/" + std::string(step) + "/" + legalVersion.value_or("-"));
  }
  void TrackConsent(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void TrackDialogOpened(const IDialogBase& dialog) override { events.push_back("opened " + dialog.TrackEventName()); }
  void TrackDialogDismissed(const IDialogBase&) override {}
  void TrackAgeGate(std::string_view screen, std::string_view type, const std::optional<std::string>& ageInput) override {
    events.push_back("age: " + std::string(screen) + "/" + std::string(type) + "/" + ageInput.value_or("-"));
  }

  std::vector<std::string> events;
};

// The compliance UI template in the running engine with the real dialog queue and localisation over
// it, and an event system so that its buttons take clicks.
struct ComplianceDialogs {
  explicit ComplianceDialogs(stavo::Engine& engine) {
    AgeGateAgeButtonTemplate::Register();
    engine.CreateObject("EventSystem")->AddComponent<stavo::EventSystem>();
    const auto top = ComplianceTemplate::Prefab().Instantiate(engine.GetWorld(), {}, {});
    top->SetActive(false);
    platform->rootView = top->GetComponent<DialogRootViewController>();
    localization->Initialize();
    manager->Initialize();
  }
  ~ComplianceDialogs() { stavo::TemplateResources::Remove(AgeGateAgeButtonTemplate::Name); }
  ComplianceDialogs(const ComplianceDialogs&) = delete;
  ComplianceDialogs& operator=(const ComplianceDialogs&) = delete;

  template <class TView>
  TView& ViewOn(DialogViewSlot slot) const {
    auto view = platform->rootView->ViewObject(slot)->GetComponent<TView>();
    EXPECT_TRUE(view);
    return *view;
  }

  std::shared_ptr<DialogTesting::ScriptedPlatformLayer> platform = std::make_shared<DialogTesting::ScriptedPlatformLayer>();
  std::shared_ptr<Localization> localization = std::make_shared<Localization>(DialogTesting::BagWithUser(), platform);
  std::shared_ptr<FunnelRecorder> funnel = std::make_shared<FunnelRecorder>();
  std::shared_ptr<DialogManager> manager = std::make_shared<DialogManager>(localization, platform, funnel);
};

class DialogQueueTest : public stavo::testing::EngineTest {
 protected:
  template <class TView>
  TView& ViewOn(DialogViewSlot slot) {
    return dialogs_.ViewOn<TView>(slot);
  }
  void Step(int frames = 1) { Host().RunFrames(frames); }

  ComplianceDialogs dialogs_{GetEngine()};
  const std::shared_ptr<DialogTesting::ScriptedPlatformLayer>& platform = dialogs_.platform;
  const std::shared_ptr<Localization>& localization = dialogs_.localization;
  const std::shared_ptr<FunnelRecorder>& funnel = dialogs_.funnel;
  const std::shared_ptr<DialogManager>& manager = dialogs_.manager;
};

// A back-end client that keeps every request's callbacks until the test answers.
template <class TResponse>
struct PendingRequests {
  struct Request {
    IComplianceRestInternal::OnSuccess<TResponse> onSuccess;
    IComplianceRestInternal::OnFail onFail;
  };
  // Answers the oldest request.
  void Succeed(std::shared_ptr<TResponse> response = std::make_shared<TResponse>()) {
    ASSERT_FALSE(requests.empty());
    Request request = requests.front();
    requests.erase(requests.begin());
    request.onSuccess(std::move(response));
  }
  void Fail(std::string message = "down") {
    ASSERT_FALSE(requests.empty());
    Request request = requests.front();
    requests.erase(requests.begin());
    request.onFail(Core::Network::URApiError(Core::Network::HttpError::Network, std::move(message)));
  }
  auto Keeper() {
    return [this](IComplianceRestInternal::OnSuccess<TResponse> onSuccess, IComplianceRestInternal::OnFail onFail) {
      requests.push_back({std::move(onSuccess), std::move(onFail)});
    };
  }

  std::vector<Request> requests;
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
