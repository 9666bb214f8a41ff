/*
 * Keeps a chosen position within a list of options, mirrors it into a caption, and builds the open
 * list anew each time it is shown. Show creates a blocker and one button per option, whose click
 * listeners lead back to Hide and Choose. Choose closes the list and then goes through SetValue,
 * which tells listeners only of a real change. The list handle doubles as the expanded state, so
 * Show and Hide must keep it in step with the objects.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

namespace {

Ref<SceneObject> NewUIObject(std::string name, Transform* parent) {
  Ref<SceneObject> object = Engine::Current().CreateObject(std::move(name));
  object->GetTransform().SetParent(parent, false);
  object->AddComponent<RectTransform>();
  return object;
}

// With the anchors at the parent's opposite corners and no size delta, the rectangle fills its
// parent and follows its size.
void Stretch(RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Reset with the options, so the position is valid for whatever is added next. Listeners are not
  // told.
  value_ = 0;
  RefreshShownValue();
}

int Dropdown::Clamped(int value) const {
  // Handled first because the upper bound would be -1, and std::clamp requires that it not lie
  // below the lower one.
  if (options_.empty()) return 0;
  return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
  const int clamped = Clamped(value);
  // Compared after clamping: with three options and position 2 chosen, SetValue(9) becomes 2 and
  // notifies nobody.
  if (clamped == value_) return;
  SetValueWithoutNotify(clamped);
  // A copy is walked, so a listener may add or clear listeners during the loop; such changes count
  // from the next notification.
  const std::vector<ValueListener> listeners = listeners_;
  for (const ValueListener& listener : listeners) listener(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = Clamped(value);
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Ref<TextLabel> caption) {
  captionText_ = std::move(caption);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() const {
  TextLabel* caption = captionText_.Get();
  if (caption == nullptr) return;
  // The index is in range whenever there are options, since every write to the position clamps it
  // or sets it to 0.
  caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (interactable_ && !IsExpanded()) Show();
}

void Dropdown::Show() {
  const auto own = GetSceneObject().GetComponent<RectTransform>();
  if (IsExpanded() || !own || !IsActiveAndEnabled()) return;
  const auto ownCanvas = GetSceneObject().GetComponentInParent<Canvas>();
  // The base for both layers: a canvas at order 5 puts the blocker at 6 and the list at 7.
  const int order = ownCanvas ? ownCanvas->sortingOrder() : 0;

  // The blocker lies over the whole screen, below the list: a tap beside the list closes it.
  blocker_ = NewUIObject("Blocker", nullptr);
  Stretch(*blocker_->GetComponent<RectTransform>());
  blocker_->AddComponent<Canvas>()->SetSortingOrder(order + 1);
  blocker_->AddComponent<Button>()->AddClickListener([this] { Hide(); });

  // The list hangs below the dropdown, one row of the dropdown's height per option.
  list_ = NewUIObject("Dropdown List", &GetTransform());
  // Nested in the dropdown's canvas, the list's own order counts only when it overrides the sorting.
  const auto listCanvas = list_->AddComponent<Canvas>();
  listCanvas->SetOverrideSorting(true);
  listCanvas->SetSortingOrder(order + 2);
  const float rowHeight = own->size().y;
  const auto listRect = list_->GetComponent<RectTransform>();
  // Anchored along the dropdown's bottom edge with its pivot at the top, the list matches the
  // dropdown's width and extends downwards; four options at row height 30 make it 120 high.
  listRect->SetAnchorMin({0, 0});
  listRect->SetAnchorMax({1, 0});
  listRect->SetPivot({0.5f, 1});
  listRect->SetAnchoredPosition({0, 0});
  listRect->SetSizeDelta({0, rowHeight * static_cast<float>(options_.size())});

  for (std::size_t index = 0; index < options_.size(); ++index) {
    Ref<SceneObject> item = NewUIObject("Item " + std::to_string(index) + ": " + options_[index], &list_->GetTransform());
    const auto rect = item->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, rowHeight});
    // Offsets run down from the list's top edge: at row height 30, index 2 sits at -60.
    rect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(index)});
    item->AddComponent<Button>()->AddClickListener([this, index] { Choose(static_cast<int>(index)); });
    Ref<SceneObject> label = NewUIObject("Item Label", &item->GetTransform());
    Stretch(*label->GetComponent<RectTransform>());
    auto text = label->AddComponent<TextLabel>();
    text->SetText(options_[index]);
    if (const TextLabel* caption = captionText_.Get()) text->SetFont(caption->font());
    items_.push_back(std::move(item));
  }
}

// Also runs from OnDisable and OnDestroy when nothing is open, so empty handles are skipped.
void Dropdown::Hide() {
  items_.clear();
  if (list_) Engine::Current().Destroy(list_);
  if (blocker_) Engine::Current().Destroy(blocker_);
  // Emptying the handles makes IsExpanded false at once, so Show can build a new list.
  list_ = {};
  blocker_ = {};
}

void Dropdown::Choose(int value) {
  // Closed before the value changes, so listeners find the dropdown collapsed and may open it
  // again.
  Hide();
  SetValue(value);
}

}  // namespace stavo
