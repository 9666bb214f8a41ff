#pragma once
// A controller stand-in for adapter tests: writes each call an adapter makes on its delegate as one
// journal line ("OnLoadedAd", "OnFailedToLoadAd <message>", …), and answers IsCloseAllowed as told.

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
  void OnAdResized() override { journal.push_back("OnAdResized"); }
  void OnReceivedIlrd() override { journal.push_back("OnReceivedIlrd"); }
  bool IsCloseAllowed() override { return closeAllowed; }
  void SetCloseAllowed() override { journal.push_back("SetCloseAllowed"); }
  void RestartCloseDelay() override { journal.push_back("RestartCloseDelay"); }
  void PauseCloseDelayTimer() override { journal.push_back("PauseCloseDelayTimer"); }
  void ResumeCloseDelayTimer() override { journal.push_back("ResumeCloseDelayTimer"); }
  void OnAdCollapsed() override { journal.push_back("OnAdCollapsed"); }
  void OnIncentivizedAdCredit() override { journal.push_back("OnIncentivizedAdCredit"); }
  void OnClosedAd(ICreativeAdapter& adapter) override { Write("OnClosedAd", adapter); }
  void OnCreativeAdapterRequestClose(ICreativeAdapter& adapter) override {
    Write("OnCreativeAdapterRequestClose", adapter);
  }

  Journal journal;
  // The adapter each call named, in order, for calls that name one.
  std::vector<const ICreativeAdapter*> adapters;
  bool closeAllowed = false;

 private:
  void Write(std::string line, const ICreativeAdapter& adapter) {
    journal.push_back(std::move(line));
    adapters.push_back(&adapter);
  }
};

}  // namespace Qalvi::QADE::testing
