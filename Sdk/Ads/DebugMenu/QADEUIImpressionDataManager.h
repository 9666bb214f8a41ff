#pragma once
// The debug menu's impression-data panel: the details of the last banner or full-screen impression
// the facade knows, and the revenue the runner base stored for that impression, read afresh every time
// the panel is enabled. Which kind it shows is the class-wide `isBanner`, set by the menu when it opens
// a slot. The scene owns the fields and the panels and gives them at construction; the close button
// is bound in the scene. Main thread.

#include <optional>
#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/InputField.h"
#include "Sdk/Ads/Engine/AdImpressionData.h"

namespace Qalvi::QADE::DebugMenu {

struct ImpressionDataPanel {
  stavo::Ref<stavo::SceneObject> panel;
};

class QADEUIImpressionDataManager final : public stavo::Component {
 public:
  struct Fields {
    stavo::Ref<stavo::InputField> impressionIdInputField;
    stavo::Ref<stavo::InputField> slotNameInputField;
    stavo::Ref<stavo::InputField> slotTypeInputField;
    stavo::Ref<stavo::InputField> creativeTypeInputField;
    stavo::Ref<stavo::InputField> lineItemInputField;
    stavo::Ref<stavo::InputField> creativeIdInputField;
    stavo::Ref<stavo::InputField> providerIdInputField;
    stavo::Ref<stavo::InputField> networkInputField;
    stavo::Ref<stavo::InputField> attemptDateInputField;
    stavo::Ref<stavo::InputField> adGroupIdInputField;
    stavo::Ref<stavo::InputField> revenueInputField;
    stavo::Ref<stavo::InputField> currencyTypeInputField;
  };

  // Which impression the panel shows: the last banner's when set, else the last full-screen ad's.
  static inline bool isBanner = false;

  QADEUIImpressionDataManager(stavo::Ref<stavo::SceneObject> versionPanel, Fields fields,
                              ImpressionDataPanel impressionDataPanel)
      : versionPanel_(std::move(versionPanel)),
        fields_(std::move(fields)),
        impressionDataPanel_(std::move(impressionDataPanel)) {}

  // The close button: the version strip comes back, this panel goes.
  void CloseButtonClicked();

  const std::optional<AdImpressionDetails>& ShownDetails() const { return adImpressionDetails_; }

 protected:
  void OnEnable() override;

 private:
  void ShowRevenue(const std::string& impressionId);

  stavo::Ref<stavo::SceneObject> versionPanel_;
  Fields fields_;
  ImpressionDataPanel impressionDataPanel_;
  std::optional<AdImpressionDetails> adImpressionDetails_;
};

}  // namespace Qalvi::QADE::DebugMenu
