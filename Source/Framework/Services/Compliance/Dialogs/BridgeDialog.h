#pragma once
// A placeholder dialog without a view: it can be set up but not shown, so the queue cannot open it.

#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"

namespace TovelGames::Framework::Services::Compliance {

class BridgeDialog final : public IDialogBase {
 public:
  std::string TrackEventName() const override { return {}; }
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::NoTracking; }
  void SetRootViewController(IDialogRootViewController*) override {}
  void Initialize() override {}
  void RegisterLocalization(ILocalization&) override {}
  void UnregisterLocalization(ILocalization&) override {}
  void PreOpen() override {}
  // Each raises sys::NotImplementedException.
  void Open() override;
  void PostOpen() override;
  void PreClose() override;
  void Close() override;
  void PostClose() override;
  void Reset() override;
};

}  // namespace TovelGames::Framework::Services::Compliance
