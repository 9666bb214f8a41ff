#pragma once
// The notices the player only reads and closes. At start-up it holds the app only while a sunset notice
// is open: in sunset phase 1 or 2 it queues that phase's notice at every start and resolves when the
// player closes it; otherwise it resolves at once. Afterwards it shows the notices the app asks for:
// a notice shown once is shown until closed once (its closing is stored under the controller's keys),
// a dated one only inside its window. Link taps open their page. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Adapters/INoticeAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"

namespace TovelGames::Framework::Services::Compliance {
class ILocalization;
class ISunsetNoticeViewController;
class IPolicyChangeNoticeViewController;
}  // namespace TovelGames::Framework::Services::Compliance

namespace TovelGames::Framework::Services::Compliance::Adapter {

class NoticeAdapter final : public InteractiveComplianceAdapterAbstract, public virtual INoticeAdapter {
 public:
  // The localisation every shown notice is initialised with.
  explicit NoticeAdapter(std::shared_ptr<ILocalization> localization);

  void Initialize(Completion onComplete) override;
  // True only once the sunset phase is settled and is 1 or 2, unless "SunsetDisablePopupOnBoot" is set.
  bool ShouldInteractOnBoot() override;
  // The notice of the current sunset phase; the adapter resolves when it is closed.
  void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) override;
  // A controller of another kind of notice is refused with an error log.
  void EnqueuePolicyChangeNoticeDialog(std::shared_ptr<IDialogManager> dialogManager,
                                       std::shared_ptr<INoticeViewController> viewController) override;
  void EnqueueSunsetNoticeDialog(std::shared_ptr<IDialogManager> dialogManager,
                                 std::shared_ptr<INoticeViewController> viewController) override;
  // False for none, for a shown-once notice already closed, and outside a dated notice's window (both
  // ends inside); an empty or reversed window is refused with an error log.
  bool CanShowDialog(const std::shared_ptr<INoticeViewController>& viewController) override;

 private:
  using Alive = std::weak_ptr<const bool>;
  // The handler pair a shown notice holds until its closing is stored.
  struct PopupSubscriptions {
    sys::SubscriptionId shown = 0;
    sys::SubscriptionId dismissed = 0;
  };

  void ShowNoticePopup(const std::shared_ptr<IDialogManager>& dialogManager,
                       const std::shared_ptr<INoticeViewController>& viewController);
  void HandleOnShown(INoticeViewController& sender);
  void HandleOnDismissed(INoticeViewController& sender, const PopupSubscriptions& subscriptions);
  void HandleOnLearnMoreLinkRequested(ISunsetNoticeViewController& sender);
  void HandleOnPolicyChangeNoticeLinkRequested(IPolicyChangeNoticeViewController& sender);
  bool IsDisabledOnBoot();
  bool IsShownBefore(INoticeViewController& viewController);
  std::int64_t NowEpochSeconds() const;

  std::shared_ptr<ILocalization> _localization;
  std::optional<bool> isDisabledOnBoot;
  // Expires with the adapter, so a notice closed after it went finds it gone.
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
