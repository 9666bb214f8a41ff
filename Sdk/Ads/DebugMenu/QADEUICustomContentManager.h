#pragma once
// The debug menu's custom-content panel: makes the facade create and load its slot's custom-content
// loader, lists the loaded items (one row per line item, made from the scene's row template under the
// list's scroll view), shows the JSON payload of the item a tester picks, and fires that item's click
// tracking and click handling with the URL typed into the list's field. Opening it (enabling) hides
// both sub-panels, offers Load and subscribes to the facade's four custom-content events; closing it
// unsubscribes and always destroys the loader.
//
// The panel keeps the items of the last load (so the picked one can still be clicked after its list
// is closed) until the next load replaces them, and disposes each item it lets go of (the picked one
// once its JSON panel is closed, all of them when the panel is destroyed). A new load replaces the rows of the previous one.
//
// The scene owns the controls and the row template and gives them at construction; it binds the
// buttons to Load, Dispose and the four *ButtonPushed handlers. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/AdPanelBase.h"
#include "Sdk/Ads/DebugMenu/EventSubscriptions.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"
#include "Sdk/Ads/Engine/CustomContentBase.h"

namespace Qalvi::QADE::DebugMenu {

// The list of the loaded line items.
struct SlotItemsPanel {
  stavo::Ref<stavo::SceneObject> panel;
  // Rows go under its content.
  stavo::Ref<stavo::ScrollRect> scrollView;
  // Its root carries a RectTransform and a QADECell.
  std::optional<stavo::Prefab> rowTemplate;
  stavo::Ref<stavo::Button> backButton;
  stavo::Ref<stavo::InputField> urlInputField;
  std::vector<stavo::Ref<QADECell>> lineItemCells;
};

// The JSON payload of the picked item.
struct LineItemJSONPanel {
  stavo::Ref<stavo::SceneObject> panel;
  stavo::Ref<stavo::ScrollRect> scrollView;
  stavo::Ref<stavo::Button> backButton;
  stavo::Ref<stavo::TextLabel> jsonLabel;
};

class QADEUICustomContentManager final : public AdPanelBase {
 public:
  struct Controls {
    stavo::Ref<stavo::TextLabel> slotNameLabel;
    stavo::Ref<stavo::Button> createButton;
    stavo::Ref<stavo::Button> loadButton;
    stavo::Ref<stavo::Button> disposeButton;
  };

  // Where each row goes: its offsets within the content, the first at kFirstRowY, each next one lower
  // by the row's height and kRowSpacing.
  static constexpr stavo::Vector2 kRowOffsetMin{0, -69.9f};
  static constexpr stavo::Vector2 kRowOffsetMax{-8, -5.9f};
  static constexpr float kFirstRowY = -4;
  static constexpr float kRowSpacing = 4;

  QADEUICustomContentManager(Controls controls, SlotItemsPanel slotsItemPanel, LineItemJSONPanel lineItemJSONPanel);

  void Create() override;
  // The Load button.
  void Load();
  void Precache() override { Load(); }
  void Show() override {}
  void Hide() override {}
  void Dispose() override;

  void SlotsItemPanelBackButtonPushed();
  void LineItemJSONPanelBackButtonPushed();
  void URLHandleButtonPushed();
  void URLTrackButtonPushed();
  void OnLineItemCellSelected(QADECell& cell);

  const SlotItemsPanel& ItemsPanel() const { return slotsItemPanel_; }
  const std::shared_ptr<CustomContentBase>& ActiveItem() const { return activeItem_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetButtonInteractable(bool create, bool load, bool dispose);
  void Subscribe();
  void ShowItems(const std::vector<std::shared_ptr<CustomContentBase>>& items);
  void RemoveRows();
  // Disposes the item unless the panel still holds it.
  void Release(const std::shared_ptr<CustomContentBase>& item) const;
  std::string UrlText() const;

  Controls controls_;
  SlotItemsPanel slotsItemPanel_;
  LineItemJSONPanel lineItemJSONPanel_;
  std::vector<std::shared_ptr<CustomContentBase>> customContents_;
  std::shared_ptr<CustomContentBase> activeItem_;
  EventSubscriptions rowSubscriptions_;
};

}  // namespace Qalvi::QADE::DebugMenu
