#pragma once
// One selectable row of a debug-menu list, made from the list's row template: the id the list gives
// it, its label, an optional picture, and the event the list hears when the row's button is pushed.
// The scene owns the label and the picture; the list that makes the row listens. Main thread.

#include <string>
#include <utility>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace Qalvi::QADE::DebugMenu {

class QADECell final : public stavo::Component {
 public:
  using QADECellDelegate = sys::Event<QADECell&>;

  QADECell(stavo::Ref<stavo::TextLabel> primaryLabel, stavo::Ref<stavo::Image> embellishmentImage)
      : primaryLabel_(std::move(primaryLabel)), embellishmentImage_(std::move(embellishmentImage)) {}

  QADECellDelegate OnCellSelected;

  const std::string& Id() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }
  const stavo::Ref<stavo::TextLabel>& PrimaryLabel() const { return primaryLabel_; }
  const stavo::Ref<stavo::Image>& EmbellishmentImage() const { return embellishmentImage_; }

  // The row's button.
  void OnCellSelectionButtonPushed() { OnCellSelected.Raise(*this); }

 private:
  std::string id_;
  stavo::Ref<stavo::TextLabel> primaryLabel_;
  stavo::Ref<stavo::Image> embellishmentImage_;
};

}  // namespace Qalvi::QADE::DebugMenu
