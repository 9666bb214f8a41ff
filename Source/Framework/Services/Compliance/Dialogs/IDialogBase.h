#pragma once
// The dialog contracts: the life cycle the dialog queue drives, the typed dialog with its result
// event, dismissible dialogs and the marker of dialogs that give way to the next one. Main thread.

#include <string>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Analytics/AnalyticsOptions.h"

namespace TovelGames::Framework::Services::Compliance {

class IDialogRootViewController;
class ILocalization;

class IDialogBase {
 public:
  virtual ~IDialogBase() = default;

  // The screen name reported to the compliance funnel; empty for none.
  virtual std::string TrackEventName() const = 0;
  virtual AnalyticsOptions TrackingOptions() const = 0;
  // Not owned: the root view outlives every dialog that shows in it.
  virtual void SetRootViewController(IDialogRootViewController* root) = 0;
  virtual void Initialize() = 0;
  virtual void RegisterLocalization(ILocalization& localization) = 0;
  virtual void UnregisterLocalization(ILocalization& localization) = 0;
  virtual void PreOpen() = 0;
  virtual void Open() = 0;
  virtual void PostOpen() = 0;
  virtual void PreClose() = 0;
  virtual void Close() = 0;
  virtual void PostClose() = 0;
  virtual void Reset() = 0;
};

template <class TView, class TOptions, class TResult>
class IDialog : public virtual IDialogBase {
 public:
  using ResultEvent = sys::Event<IDialogBase&, const TResult&>;

  virtual ResultEvent& OnResult() = 0;
  // None when the dialog has no view to show.
  virtual TView* View() const = 0;
  virtual const TOptions& Options() const = 0;
  virtual void SetOptions(TOptions options) = 0;
  virtual TView* InitializeView() = 0;
};

// A dialog the player can close without answering.
class IDialogDismissible : public virtual IDialogBase {
 public:
  using DismissedEvent = sys::Event<IDialogBase&>;

  virtual DismissedEvent& OnDismissed() = 0;
  virtual void PreDismiss() = 0;
  virtual void PostDismiss() = 0;
  // Raises OnDismissed as the player's close would.
  virtual void ForceDismiss() = 0;
};

// Gives way to the next queued dialog without being closed.
class IAutoDismissibleDialog {
 public:
  virtual ~IAutoDismissibleDialog() = default;
};

}  // namespace TovelGames::Framework::Services::Compliance
