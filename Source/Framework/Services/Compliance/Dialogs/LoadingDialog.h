#pragma once
// The spinner shown while the compliance service waits for its back-end. It delivers nothing and
// reports nothing: the next queued dialog takes its place, or the queue's Dismiss ends it.

#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/LoadingDialogView.h"

namespace TovelGames::Framework::Services::Compliance {

class LoadingDialog final : public DialogAbstract<LoadingDialogView, NoOption, Result>, public IAutoDismissibleDialog {
 public:
  std::string TrackEventName() const override { return {}; }
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::NoTracking; }
  LoadingDialogView* InitializeView() override;
};

}  // namespace TovelGames::Framework::Services::Compliance
