#include "Sdk/Ads/DebugMenu/QADEUICustomContentManager.h"

#include <algorithm>
#include <utility>

#include "Base/Invariant.h"
#include "Engine/Host/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Sdk/Ads/DebugMenu/AdPanelControls.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

constexpr std::string_view kCustomContentPanelName = "QADEUICustomContentManager";

void ShowPanel(const stavo::Ref<stavo::SceneObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

QADEUICustomContentManager::QADEUICustomContentManager(Controls controls, SlotItemsPanel slotsItemPanel,
                                                       LineItemJSONPanel lineItemJSONPanel)
    : AdPanelBase(kCustomContentPanelName, controls.slotNameLabel),
      controls_(std::move(controls)),
      slotsItemPanel_(std::move(slotsItemPanel)),
      lineItemJSONPanel_(std::move(lineItemJSONPanel)) {}

void QADEUICustomContentManager::OnEnable() {
  ShowPanel(slotsItemPanel_.panel, false);
  ShowPanel(lineItemJSONPanel_.panel, false);
  SetButtonInteractable(false, true, false);
  Subscribe();
}

void QADEUICustomContentManager::OnDisable() {
  facadeSubscriptions_.RemoveAll();
  Dispose();
}

void QADEUICustomContentManager::OnDestroy() {
  const auto held = std::exchange(customContents_, {});
  for (const auto& item : held) Release(item);
  Release(std::exchange(activeItem_, nullptr));
}

void QADEUICustomContentManager::Create() {
  if (const auto facade = QADEManager::Instance()) facade->CreateCustomContentLoader(SlotName());
  SetButtonInteractable(false, true, true);
}

void QADEUICustomContentManager::Load() {
  if (const auto facade = QADEManager::Instance()) facade->LoadCustomContentLoader(SlotName());
}

// The facade disposes the loader it destroys, so its memory is released here and then.
void QADEUICustomContentManager::Dispose() {
  if (const auto facade = QADEManager::Instance()) facade->DestroyCustomContentLoader(SlotName());
  SetButtonInteractable(false, true, false);
}

void QADEUICustomContentManager::SetButtonInteractable(bool create, bool load, bool dispose) {
  SetInteractable(controls_.createButton, create);
  SetInteractable(controls_.loadButton, load);
  SetInteractable(controls_.disposeButton, dispose);
}

void QADEUICustomContentManager::Subscribe() {
  const auto facade = QADEManager::Instance();
  if (!facade) return;
  using LoadedArgs = CustomContentLoader::ContentLoadedEventArgs;
  using ClickArgs = CustomContentLoader::ClickEventArgs;
  facadeSubscriptions_.Add(facade, facade->OnCustomContentLoaded, [this](const CustomContentLoader*, const LoadedArgs& args) {
    if (!Hears(args.adSlotName)) return;
    const auto previous =
        std::exchange(customContents_, args.customContents.value_or(std::vector<std::shared_ptr<CustomContentBase>>()));
    for (const auto& item : previous) Release(item);
    ShowItems(customContents_);
  });
  facadeSubscriptions_.Add(
      facade, facade->OnCustomContentFailedToLoad, [this](const CustomContentLoader*, const LoadedArgs& args) {
        if (Hears(args.adSlotName)) {
          Report("HandleContentFailedToLoad", "Error message: " + args.errorMessage.value_or(""),
                 Commons::DebugUIType::Toast);
        }
      });
  facadeSubscriptions_.Add(
      facade, facade->OnCustomContentFailedHandleClick, [this](const CustomContentLoader*, const ClickArgs& args) {
        if (Hears(args.adSlotName)) {
          Report("HandleFailedClickHandle", "Failed to handle click: " + args.urlString.value_or(""),
                 Commons::DebugUIType::Toast);
        }
      });
  facadeSubscriptions_.Add(
      facade, facade->OnCustomContentHandledClick, [this](const CustomContentLoader*, const ClickArgs& args) {
        if (Hears(args.adSlotName)) {
          Report("HandleSucceededClickHandle", "Successfully handled click: " + args.urlString.value_or(""),
                 Commons::DebugUIType::Toast);
        }
      });
}

// The rows of an earlier load go first, so that a list never shows two loads over each other.
void QADEUICustomContentManager::ShowItems(const std::vector<std::shared_ptr<CustomContentBase>>& items) {
  RemoveRows();
  ShowPanel(slotsItemPanel_.panel, true);
  SetButtonText(slotsItemPanel_.backButton,
                "< " + (items.empty() ? std::string("(Unknown)") : items.front()->slotName.value_or("")));
  if (!slotsItemPanel_.rowTemplate || !slotsItemPanel_.scrollView || !slotsItemPanel_.scrollView->content()) return;
  stavo::Transform& content = slotsItemPanel_.scrollView->content()->GetTransform();
  float y = kFirstRowY;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const auto row = slotsItemPanel_.rowTemplate->Instantiate(GetSceneObject().GetWorld(), {0, 0, 0}, {0, 0, 0}, &content);
    row->GetTransform().SetLocalScale({1, 1, 1});
    const auto rect = row->GetComponent<stavo::RectTransform>();
    const auto cell = row->GetComponent<QADECell>();
    if (!rect || !cell) {
      stavo::Engine::Current().Destroy(*row);
      AdLogger::Error("The line item row template needs a RectTransform and a QADECell");
      return;
    }
    rect->SetOffsetMin(kRowOffsetMin);
    rect->SetOffsetMax(kRowOffsetMax);
    rect->SetAnchoredPosition({0, y});
    y -= rect->rect().height + kRowSpacing;
    SetText(cell->PrimaryLabel(), "Line item: " + items[index]->lineItemId.value_or(""));
    cell->SetId(sys::ToInvariantString(static_cast<std::uint64_t>(index)));
    rowSubscriptions_.Add(cell, cell->OnCellSelected, [this](QADECell& selected) { OnLineItemCellSelected(selected); });
    slotsItemPanel_.lineItemCells.push_back(cell);
  }
}

void QADEUICustomContentManager::RemoveRows() {
  rowSubscriptions_.RemoveAll();
  for (const auto& cell : slotsItemPanel_.lineItemCells) {
    if (cell) stavo::Engine::Current().Destroy(cell->GetSceneObject());
  }
  slotsItemPanel_.lineItemCells.clear();
}

void QADEUICustomContentManager::OnLineItemCellSelected(QADECell& cell) {
  const std::optional<std::int32_t> index = sys::ParseInt32(cell.Id());
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= customContents_.size()) return;
  activeItem_ = customContents_[static_cast<std::size_t>(*index)];
  ShowPanel(lineItemJSONPanel_.panel, true);
  SetButtonText(lineItemJSONPanel_.backButton, "< " + activeItem_->slotName.value_or(""));
  SetText(lineItemJSONPanel_.jsonLabel, activeItem_->JSONPayloadString.value_or(""));
}

void QADEUICustomContentManager::SlotsItemPanelBackButtonPushed() {
  RemoveRows();
  ShowPanel(slotsItemPanel_.panel, false);
}

void QADEUICustomContentManager::LineItemJSONPanelBackButtonPushed() {
  Release(std::exchange(activeItem_, nullptr));
  SetText(lineItemJSONPanel_.jsonLabel, "");
  ShowPanel(lineItemJSONPanel_.panel, false);
}

// An item's native side lives until it is disposed; the panel is the last to hold the items it lists.
void QADEUICustomContentManager::Release(const std::shared_ptr<CustomContentBase>& item) const {
  if (!item || item == activeItem_) return;
  if (std::find(customContents_.begin(), customContents_.end(), item) != customContents_.end()) return;
  item->Dispose();
}

std::string QADEUICustomContentManager::UrlText() const {
  return slotsItemPanel_.urlInputField ? slotsItemPanel_.urlInputField->text() : std::string();
}

void QADEUICustomContentManager::URLHandleButtonPushed() {
  if (!activeItem_) return;
  const std::string url = UrlText();
  AdLogger::Info("handling: " + url);
  activeItem_->TrackAndHandleClicked(url);
}

void QADEUICustomContentManager::URLTrackButtonPushed() {
  if (!activeItem_) return;
  const std::string url = UrlText();
  AdLogger::Info("tracking: " + url);
  activeItem_->TrackClicked(url);
}

}  // namespace Qalvi::QADE::DebugMenu
