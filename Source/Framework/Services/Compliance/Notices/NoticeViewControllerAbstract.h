#pragma once
// What every notice controller shares: the two events, the showing flag and the localisation it was
// initialised with. Made with std::make_shared: a queued dialog keeps its controller alive until it has
// closed.

#include <memory>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Notices/INoticeViewController.h"

namespace TovelGames::Framework::Services::Compliance {

class IDialogManager;

class NoticeViewControllerAbstract : public virtual INoticeViewController,
                                     public std::enable_shared_from_this<NoticeViewControllerAbstract> {
 public:
  NoticeViewControllerAbstract(const NoticeViewControllerAbstract&) = delete;
  NoticeViewControllerAbstract& operator=(const NoticeViewControllerAbstract&) = delete;

  NoticeEvent& OnDismissed() final { return onDismissed_; }
  NoticeEvent& OnShown() final { return onShown_; }
  bool IsShowing() const final { return isShowing_; }
  void Initialize(std::shared_ptr<ILocalization> localization) override;
  using INoticeViewController::GetLocalization;

 protected:
  NoticeViewControllerAbstract() = default;

  // The dialog opened.
  virtual void OnShow();
  // The dialog closed.
  virtual void OnDismiss();
  void SetIsShowing(bool value) { isShowing_ = value; }

  // Named after the concrete controller.
  const Core::Logging::Logger& Log() const { return Core::Logging::Logger::Factory::Create(typeid(*this)); }
  // None before Initialize.
  const std::shared_ptr<ILocalization>& Localization() const { return localization_; }
  // The queue's own class, or none (logged) when the queue is gone or of another kind.
  IDialogManager* ResolveDialogManager(const std::weak_ptr<IDialogManager>& dialogManager) const;
  // What the queue's callbacks hold: this controller, or none (logged) when it is not owned by a
  // std::shared_ptr.
  std::shared_ptr<NoticeViewControllerAbstract> SharedSelf();

 private:
  NoticeEvent onDismissed_;
  NoticeEvent onShown_;
  bool isShowing_ = false;
  std::shared_ptr<ILocalization> localization_;
};

}  // namespace TovelGames::Framework::Services::Compliance
