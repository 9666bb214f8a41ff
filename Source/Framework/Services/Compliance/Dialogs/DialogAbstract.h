/*
 * Carries a dialog from set-up to clean-up and passes its answers to listeners. Options and root
 * controller go in first, then Initialize asks the concrete class for its view, and the later
 * steps forward to that view or do nothing without one. Answers leave through the result event;
 * the dismissible variant adds a second event for closing without an answer. The order of the
 * steps is up to the caller, as no step checks that an earlier one ran.
 */
#pragma once
// Base of the compliance dialogs: one object per showing, holding its options, its view in the
// template and its result event. An override of a life-cycle step calls the base step first.

#include <typeinfo>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/IDialogView.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"

namespace TovelGames::Framework::Services::Compliance {

template <class TView, class TOptions, class TResult>
class DialogAbstract : public IDialog<TView, TOptions, TResult> {
 public:
  using View_t = TView;
  using Options_t = TOptions;
  using Result_t = TResult;
  using typename IDialog<TView, TOptions, TResult>::ResultEvent;

  // In a destructor the virtual call resolves to this class's own version, since the derived part
  // is already gone.
  ~DialogAbstract() override {
    if (_registeredWith != nullptr) UnregisterLocalization(*_registeredWith);
  }
  // Not copyable, because view handlers and the localization record are tied to this one object.
  DialogAbstract(const DialogAbstract&) = delete;
  DialogAbstract& operator=(const DialogAbstract&) = delete;

  ResultEvent& OnResult() final { return _onResult; }
  // Always none in this system.
  IDialogBase* Parent() const { return _parent; }
  TView* View() const final { return _view; }
  const TOptions& Options() const final { return _options; }
  void SetOptions(TOptions options) final { _options = std::move(options); }
  void SetRootViewController(IDialogRootViewController* root) final { _rootViewController = root; }

  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::Default; }

  // Needs the options and the root controller beforehand: InitializeView may read both. A view
  // found without a root controller is kept but not initialized.
  void Initialize() override {
    _view = this->InitializeView();
    if (_view != nullptr && _rootViewController != nullptr) {
      _view->SetRootViewController(*_rootViewController);
      _view->Initialize();
    }
  }
  // Has an effect only after Initialize has set the view.
  void RegisterLocalization(ILocalization& localization) override {
    if (_view == nullptr) return;
    localization.RegisterLocalizationView(*_view);
    _registeredWith = &localization;
  }
  void UnregisterLocalization(ILocalization& localization) override {
    if (_view != nullptr) localization.UnregisterLocalizationView(*_view);
    // Unregistering from another localization keeps the record, so the destructor still
    // unregisters from the one last registered with.
    if (_registeredWith == &localization) _registeredWith = nullptr;
  }
  void PreOpen() override {}
  void Open() override {
    if (_view != nullptr) _view->Show();
  }
  void PostOpen() override {}
  void PreClose() override {}
  void Close() override {
    if (_view != nullptr) _view->Dismiss();
  }
  void PostClose() override {}
  void Reset() override {
    if (_view != nullptr) _view->Reset();
  }

 protected:
  DialogAbstract() = default;

  IDialogRootViewController* RootViewController() const { return _rootViewController; }
  // Named after the concrete dialog class.
  const Core::Logging::Logger& Log() const { return Core::Logging::Logger::Factory::Create(typeid(*this)); }
  // Only tells the listeners; closing the dialog is not done here.
  void RaiseResult(const TResult& result) { _onResult.Raise(*this, result); }

 private:
  IDialogBase* _parent = nullptr;
  TView* _view = nullptr;
  TOptions _options{};
  IDialogRootViewController* _rootViewController = nullptr;
  ResultEvent _onResult;
  // Unregisters the view should the dialog go before its post-close.
  ILocalization* _registeredWith = nullptr;
};

// Adds dismissal, a way to end the dialog that is separate from its results. A listener that must
// hear of every ending needs both events.
template <class TView, class TOptions, class TResult>
class DialogDismissibleAbstract : public DialogAbstract<TView, TOptions, TResult>, public IDialogDismissible {
 public:
  using typename IDialogDismissible::DismissedEvent;

  DismissedEvent& OnDismissed() final { return _onDismissed; }
  void PreDismiss() override {}
  // Releases on every close what the dialog bound in PreOpen.
  void PostDismiss() override { this->PostClose(); }
  // Raises the event and nothing more: neither the view nor the life-cycle steps are touched from
  // here.
  void ForceDismiss() override { _onDismissed.Raise(*this); }

 protected:
  DialogDismissibleAbstract() = default;

 private:
  DismissedEvent _onDismissed;
};

}  // namespace TovelGames::Framework::Services::Compliance
