#pragma once
// The debug menu's dynamic ad placement (DAP) panel: drives the DAP icon of one slot through the
// facade by hand (create it over the scene's reference rectangle, precache, show at the surface
// "<slot>_surfaceName", hide, dispose), reports the facade's DAP events for that slot, and shows the
// reward of each credit validated for its surface. Opening it (enabling) offers only Create and
// subscribes to the facade; closing it unsubscribes and, while Commons::DestroyOnExitEnabled is set,
// destroys the icon. A created icon follows rotations: it is placed again, and shown again while it
// shows.
//
// A panel of the shared layout (several panels acting on one slot) keeps its buttons as the scene set
// them through every action; its shared actions make the icon when there is none and leave the logs
// to the single-slot panel.
//
// The scene owns the controls and gives them at construction; it binds the buttons to the actions.
// Main thread.

#include <optional>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/AdPanelBase.h"
#include "Sdk/Ads/DebugMenu/IQADEAdPanel.h"
#include "Sdk/Ads/DebugMenu/OrientationMonitor.h"

namespace Qalvi::QADE {
class QADEManager;
}  // namespace Qalvi::QADE

namespace Qalvi::QADE::DebugMenu {

class QADEUIDAPManager final : public AdPanelBase, public IQADESharedAdPanel {
 public:
  struct Controls {
    stavo::Ref<stavo::TextLabel> slotNameLabel;
    stavo::Ref<stavo::Button> createButton;
    stavo::Ref<stavo::Button> precacheButton;
    stavo::Ref<stavo::Button> showButton;
    stavo::Ref<stavo::Button> hideButton;
    stavo::Ref<stavo::Button> disposeButton;
    stavo::Ref<stavo::Button> impressionDataButton;
    stavo::Ref<stavo::TextLabel> deviceNameLabel;
    stavo::Ref<stavo::TextLabel> rewardLabel;
    // Where the icon is to appear.
    stavo::Ref<stavo::RectTransform> dapReference;
  };

  QADEUIDAPManager(Controls controls, bool isShared);

  bool IsShared() const { return isShared_; }
  const std::string& SurfaceName() const { return surfaceName_; }
  // The last validated reward in full, and as "type = value".
  const std::string& CurrentReward() const { return currentReward_; }
  const std::string& CurrentRewardLabel() const { return currentRewardLabel_; }

  void Create() override;
  void Precache() override;
  void Show() override;
  void Hide() override;
  // Destroys the icon when there is one; the reward label reads "Reward: None" either way.
  void Dispose() override;

  void CreateForShared() override;
  void PrecacheForShared() override;
  void ShowForShared() override;
  void HideForShared() override { Hide(); }
  void DisposeForShared() override { Dispose(); }

  // Does nothing on a shared panel.
  void SetButtonInteractable(bool create, bool precache, bool show, bool hide, bool dispose);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSlotNameSet() override;

 private:
  void MakeAndPlace();
  void Place();
  void OnOrientationChanged();
  void Subscribe();
  void SubscribeReportedEvents(const stavo::Ref<QADEManager>& facade);
  void SubscribeCredits(const stavo::Ref<QADEManager>& facade);
  // The credit events name a surface; the panel's is its slot's.
  bool HearsSurface(const std::optional<std::string>& surfaceName) const;

  Controls controls_;
  bool isShared_;
  std::string surfaceName_;
  std::string currentReward_;
  std::string currentRewardLabel_;
  OrientationMonitor orientationMonitor_;
};

}  // namespace Qalvi::QADE::DebugMenu
