#pragma once
// The screen of a notice: logo, header, body, a link button and a close button. It has no texts of its
// own: each localisation asks the notice's text getter anew, so the texts follow a language change.
// The buttons take clicks while the view is switched on.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewTexts.h"

namespace TovelGames::Framework::Services::Compliance {

template <class TKeys>
class NoticeDialogViewAbstract : public ViewAbstract {
 public:
  using LocalizationGetter = std::function<std::optional<std::string>(TKeys)>;

  // Raised by the close button.
  sys::Event<>& OnDismiss() { return _onDismiss; }
  // Raised by the link button.
  sys::Event<>& OnTapLink() { return _onTapLink; }
  // Takes effect at the next Localize.
  void SetDynamicLocalizationGetter(LocalizationGetter getter) { _dynamicLocalizationGetter = std::move(getter); }

  // The localisation is not read for the texts: the controller resolves them with its own.
  void Localize(ILocalization& localization) override {
    ViewAbstract::Localize(localization);
    if (const DialogRootViewController* root = RootViewController()) logo = root->Logo();
    if (auto* image = logoImage.Get()) image->SetSprite(logo);
    SetLabel(header, TKeys::Header);
    SetLabel(body, TKeys::Body);
    if (auto* button = linkButton.Get()) SetLabel(DialogViewLayout::ChildText(button->GetSceneObject()), TKeys::LinkText);
  }

  stavo::Ref<stavo::TextLabel> header;
  stavo::Ref<stavo::TextLabel> body;
  stavo::Ref<stavo::Button> linkButton;
  stavo::Ref<stavo::Button> closeButton;
  DialogRootViewController::Image logo;
  stavo::Ref<stavo::Image> logoImage;

 protected:
  // The elements every notice screen has, top to bottom, and the close control in the top right
  // corner; the band between header and body is left to the screen.
  template <class TView>
  static stavo::Ref<TView> BuildNotice(stavo::SceneObject& viewObject) {
    using Layout = DialogViewLayout;
    auto view = viewObject.AddComponent<TView>();
    view->logoImage = Layout::AddImage(viewObject, "Logo", {0.84f, 1}, nullptr);
    view->header = Layout::AddLabel(viewObject, "Header", {0.72f, 0.82f});
    Layout::StyleAsTitle(*view->header);
    view->body = Layout::AddLabel(viewObject, "Body", {0.2f, 0.7f}, true);
    view->linkButton = Layout::AddButton(viewObject, "LinkButton", {0, 0.1f}, false);
    view->closeButton = Layout::AddCloseButton(viewObject, "CloseButton");
    return view;
  }

  // A none answer shows as an empty text.
  std::optional<std::string> Text(TKeys key) const {
    return _dynamicLocalizationGetter ? _dynamicLocalizationGetter(key) : std::nullopt;
  }
  void SetLabel(const stavo::Ref<stavo::TextLabel>& label, TKeys key) const {
    if (auto* alive = label.Get()) alive->SetText(Text(key).value_or(std::string()));
  }

  void OnEnable() override {
    ViewTexts::RaiseOnClick(linkButton, _onTapLink);
    ViewTexts::RaiseOnClick(closeButton, _onDismiss);
  }
  void OnDisable() override {
    ViewTexts::RemoveClickListeners(linkButton);
    ViewTexts::RemoveClickListeners(closeButton);
  }
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {body}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {header}; }

 private:
  sys::Event<> _onDismiss;
  sys::Event<> _onTapLink;
  LocalizationGetter _dynamicLocalizationGetter;
};

}  // namespace TovelGames::Framework::Services::Compliance
