#pragma once
// A controller stand-in for adapter tests: writes each call an adapter makes on its delegate as one
// journal line ("OnLoadedAd", "OnFailedToLoadAd <message>", …), then runs `afterCall` when set (as a
// controller acts on what it hears), and answers IsCloseAllowed as told.

#include <functional>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/ICreativeAdapterDelegate.h"

namespace Qalvi::QADE::testing {

class JournalCreativeAdapterDelegate final : public ICreativeAdapterDelegate {
 public:
  using Journal = std::vector<std::string>;

  void OnLoadedAd(ICreativeAdapter& adapter) override { Write("OnLoadedAd", adapter); }
  void OnFailedToLoadAd(ICreativeAdapter& adapter, const std::string& message) override {
    Write("OnFailedToLoadAd " + message, adapter);
  }
  void OnDisplayedAd(ICreativeAdapter& adapter) override { Write("OnDisplayedAd", adapter); }
  void OnFailedToDisplayAd(ICreativeAdapter& adapter) override { Write("OnFailedToDisplayAd", adapter); }
  void OnClickedAd(ICreativeAdapter& adapter) override { Write("OnClickedAd", adapter); }
  void OnAdResized() override { Write("OnAdResized"); }
  void OnReceivedIlrd() override { Write("OnReceivedIlrd"); }
  bool IsCloseAllowed() override { return closeAllowed; }
  void SetCloseAllowed() override { Write("SetCloseAllowed"); }
  void RestartCloseDelay() override { Write("RestartCloseDelay"); }
  void PauseCloseDelayTimer() override { Write("PauseCloseDelayTimer"); }
  void ResumeCloseDelayTimer() override { Write("ResumeCloseDelayTimer"); }
  void OnAdCollapsed() override { Write("OnAdCollapsed"); }
  void OnIncentivizedAdCredit() override { Write("OnIncentivizedAdCredit"); }
  void OnClosedAd(ICreativeAdapter& adapter) override { Write("OnClosedAd", adapter); }
  void OnCreativeAdapterRequestClose(ICreativeAdapter& adapter) override {
    Write("OnCreativeAdapterRequestClose", adapter);
  }

  Journal journal;
  // The adapter each call named, in order, for calls that name one.
  std::vector<const ICreativeAdapter*> adapters;
  bool closeAllowed = false;
  std::function<void()> afterCall;

 private:
  void Write(std::string line, const ICreativeAdapter& adapter) {
    adapters.push_back(&adapter);
    Write(std::move(line));
  }
  void Write(std::string line) {
    journal.push_back(std::move(line));
    if (afterCall) afterCall();
  }
};

}  // namespace Qalvi::QADE::testing
