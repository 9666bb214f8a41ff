#pragma once
// The consent-management platform's screens as a queued dialog: while it is the current dialog the
// platform shows its first layer (boot) or its settings layer, and the dialog answers Success when
// the player leaves it, Error when it cannot be shown. It has no view of its own and tracks nothing.

#include <memory>
#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/IDialogView.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"

namespace TovelGames::Framework::Services::Compliance {

class CMPDialogOptions final : public IDialogOptions {
 public:
  CMPDialogOptions() = default;
  CMPDialogOptions(std::shared_ptr<ConsentManagement::ICMPService> service, bool settingsDialog)
      : _isNotEmpty(true), _service(std::move(service)), _settingsDialog(settingsDialog) {}

  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }
  const std::shared_ptr<ConsentManagement::ICMPService>& Service() const { return _service; }
  // The platform's second layer.
  bool SettingsDialog() const { return _settingsDialog; }

 private:
  bool _isNotEmpty = false;
  std::shared_ptr<ConsentManagement::ICMPService> _service;
  bool _settingsDialog = false;
};

class CMPDialog final : public DialogAbstract<NoView, CMPDialogOptions, Result> {
 public:
  NoView* InitializeView() override { return &_view; }
  std::string TrackEventName() const override { return {}; }
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::NoTracking; }
  void RegisterLocalization(ILocalization&) override {}
  void UnregisterLocalization(ILocalization&) override {}
  // Hands the screen to the platform; without a service it answers Error at once.
  void Open() override;

 private:
  NoView _view;
  // Expires with the dialog, so a late answer of the platform finds it gone.
  std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

}  // namespace TovelGames::Framework::Services::Compliance
