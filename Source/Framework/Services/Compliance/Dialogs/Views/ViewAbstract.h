#pragma once
// Base of the dialog views in the compliance UI template. A view shows itself by switching its canvas
// (its parent object) and itself on, and swaps its labels' fonts each time it is localized.

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/IDialogView.h"

namespace TovelGames::Framework::Services::Compliance {

class ViewAbstract : public stavo::Component, public IDialogView {
 public:
  bool IsVisible() const final { return _isVisible; }
  // sys::InvalidCastException for a root of another class.
  void SetRootViewController(IDialogRootViewController& root) final;
  void Initialize() final;

  // The base swaps the fonts; an override calls it first, then sets its texts.
  void Localize(ILocalization& localization) override;
  // sys::InvalidOperationException before a root is set.
  void Show() override;
  void Dismiss() override;
  void Reset() override;

  // The view object's parent, looked up once.
  stavo::Ref<stavo::SceneObject> GetCanvas();

 protected:
  virtual DialogRootViewController::Labels GetRegularFontObjects() const { return {}; }
  virtual DialogRootViewController::Labels GetMediumFontObjects() const { return {}; }

  // None before Initialize.
  Core::Logging::Logger* Log() const { return _logger; }
  DialogRootViewController* RootViewController() const { return _rootViewController.Get(); }

 private:
  bool _isVisible = false;
  std::optional<stavo::Ref<stavo::SceneObject>> _canvas;
  stavo::Ref<DialogRootViewController> _rootViewController;
  Core::Logging::Logger* _logger = nullptr;
};

}  // namespace TovelGames::Framework::Services::Compliance
