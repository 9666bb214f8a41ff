/*
 * Holds the state that the dialogs of the template share, and sits between the template and the
 * dialog code. The template fills it through the Bind functions; after that, callers fetch view
 * objects by slot, choose the canvas and ask for logos and fonts. Binding comes first, since
 * everything bound here starts out empty. The setters for sorting order and prototype flag only
 * store a value, which is read at the next canvas change or logo request.
 */
#pragma once
// The component on the compliance UI template's top object: it binds the views, logos and fonts,
// keeps exactly one of the template's canvases switched on and swaps the label fonts for languages
// with a non-Latin alphabet. The template outlives scene loads.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UIAssets.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/FontType.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/IDialogRootViewController.h"

namespace TovelGames::Framework::Services::Compliance {

class DialogRootViewController final : public stavo::Component, public IDialogRootViewController {
 public:
  using Font = std::shared_ptr<const stavo::FontAsset>;
  using Image = std::shared_ptr<const stavo::Sprite>;
  using Labels = std::vector<stavo::Ref<stavo::TextLabel>>;

  // The largest value an int16_t can hold, so no order of this type ranks higher.
  static constexpr std::int16_t DefaultCanvasSortingOrder = 32767;

  // --- what the template binds
  void BindView(DialogViewSlot slot, stavo::SceneObject& viewObject) { _views[Index(slot)] = viewObject; }
  void BindMainCanvas(stavo::SceneObject& canvas) { mainCanvas = canvas; }
  void BindOverlay(stavo::SceneObject& object) { overlay = object; }
  void BindLogos(Image defaultLogo, Image defaultAgeGateLogo, Image prototypeLogo, Image prototypeAgeGateLogo);
  void BindFonts(Font defaultRegular, Font defaultMedium, Font customRegular, Font customMedium);

  // --- IDialogRootViewController
  void SetCurrentView(IDialogView* view) override { _currentView = view; }
  // The canvas that is on keeps its old order; the new one is applied when SetActiveCanvas next
  // switches to a different canvas.
  void SetSortingOrder(std::int16_t value) override { _canvasSortingOrder = value; }
  void SetIsPrototype(bool value) override { _isPrototype = value; }
  // Null as long as nothing is bound to the slot.
  stavo::SceneObject* ViewObject(DialogViewSlot slot) const override { return _views[Index(slot)].Get(); }
  void DestroyAll() override;

  // Switches the given canvas on (none: every canvas off); see the canvas rule in the .cpp.
  void SetActiveCanvas(const stavo::Ref<stavo::SceneObject>& canvas);
  void SetTmpFontTo(bool useCustomFont, FontType fontType, const Labels& labels) const;
  void SetTmpDefaultFontTo(FontType fontType, const Labels& labels) const;

  bool IsPrototype() const { return _isPrototype; }
  std::int16_t CanvasSortingOrder() const { return _canvasSortingOrder; }
  // Refers to the member, so it changes with the next SetActiveCanvas; copy it to remember the
  // earlier canvas.
  const stavo::Ref<stavo::SceneObject>& CurrentCanvas() const { return _currentCanvas; }
  IDialogView* CurrentView() const { return _currentView; }
  stavo::Ref<stavo::SceneObject> MainCanvas() const { return mainCanvas; }
  // Chosen anew on each call, so a changed prototype flag shows up at the next request. Null
  // before BindLogos.
  const Image& Logo() const { return _isPrototype ? prototypeLogo : defaultLogo; }
  const Image& LogoAgeGate() const { return _isPrototype ? prototypeAgeGateLogo : defaultAgeGateLogo; }
  const Font& DefaultRegularFontAsset() const { return tmpDefaultRegularFontAsset; }
  const Font& DefaultMediumFontAsset() const { return tmpDefaultMediumFontAsset; }
  const Font& CustomRegularFontAsset() const { return tmpCustomRegularFontAsset; }
  const Font& CustomMediumFontAsset() const { return tmpCustomMediumFontAsset; }

 protected:
  void Awake() override;

  void SetTmpCustomFontTo(FontType fontType, const Labels& labels) const;
  const Font& GetDefaultTmpFontFromFontType(FontType fontType) const;
  const Font& GetCustomTmpFontFromFontType(FontType fontType) const;

 private:
  // The slot's number is the position in _views. The array access does not check it, so it must
  // lie between 0 and DialogViewSlotCount - 1.
  static std::size_t Index(DialogViewSlot slot) { return static_cast<std::size_t>(slot); }
  static void SetFont(const Font& font, const Labels& labels);

  bool _isPrototype = false;
  std::int16_t _canvasSortingOrder = DefaultCanvasSortingOrder;
  // Empty before the first canvas is shown and again after SetActiveCanvas was called with none.
  stavo::Ref<stavo::SceneObject> _currentCanvas;
  // A plain pointer that owns nothing and does not notice the view's end: whoever set it must
  // replace or clear it before the view goes away.
  IDialogView* _currentView = nullptr;
  Image defaultLogo, defaultAgeGateLogo, prototypeLogo, prototypeAgeGateLogo;
  // The template binds its CJK fonts as the custom pair.
  Font tmpDefaultRegularFontAsset, tmpDefaultMediumFontAsset, tmpCustomRegularFontAsset, tmpCustomMediumFontAsset;
  stavo::Ref<stavo::SceneObject> mainCanvas;
  stavo::Ref<stavo::SceneObject> overlay;
  // One entry per slot, filled by BindView; binding a slot again replaces its entry.
  std::array<stavo::Ref<stavo::SceneObject>, DialogViewSlotCount> _views;
};

}  // namespace TovelGames::Framework::Services::Compliance
