#pragma once
// The debug menu's ad-networks panel: the mediator, how long its start took, each mediation network's
// state and the experiment assignments, as the facade reports them, read afresh every time the panel
// is enabled. Before the facade has a runner (or without a facade) it shows the report's neutral form,
// "N/A" throughout. The scene owns the labels and the panel and gives them at construction; the close
// button is bound in the scene. Main thread.

#include <optional>
#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/Engine/QalviAdsNetworkInfo.h"

namespace Qalvi::QADE::DebugMenu {

struct AdNetworksInfoPanel {
  stavo::Ref<stavo::SceneObject> panel;
};

class QADEUIAdNetworksInfoManager final : public stavo::Component {
 public:
  struct Fields {
    stavo::Ref<stavo::TextLabel> mediator;
    stavo::Ref<stavo::TextLabel> initializationDuration;
    stavo::Ref<stavo::TextLabel> networks;
    stavo::Ref<stavo::TextLabel> ulmAssignments;
  };

  QADEUIAdNetworksInfoManager(Fields fields, AdNetworksInfoPanel adNetworksInfoPanel)
      : fields_(std::move(fields)), adNetworksInfoPanel_(std::move(adNetworksInfoPanel)) {}

  void CloseButtonClicked();

 protected:
  void OnEnable() override;

 private:
  Fields fields_;
  AdNetworksInfoPanel adNetworksInfoPanel_;
  QalviAdsNetworkInfo adsNetworkInfo_;
};

}  // namespace Qalvi::QADE::DebugMenu
