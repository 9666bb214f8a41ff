#pragma once
// What every ad panel of the debug menu offers the menu that opens it: the slot it exercises and the
// five actions a tester drives by hand. The menu sets the slot name when it opens a panel; a panel
// whose autoCreate is set (the default) then creates the slot's ad at once. The actions are also bound
// to the panel's buttons in the scene. Panels are scene components: the engine owns them and the menu
// holds a Ref. Main thread.
//
// IQADESharedAdPanel is for panels that can also sit in a shared layout, where several panels act on
// one slot: the shared actions make and drive the ad but leave the buttons as the scene set them.

#include <string>

namespace Qalvi::QADE::DebugMenu {

class IQADEAdPanel {
 public:
  IQADEAdPanel() = default;
  IQADEAdPanel(const IQADEAdPanel&) = delete;
  IQADEAdPanel& operator=(const IQADEAdPanel&) = delete;
  virtual ~IQADEAdPanel() = default;

  virtual const std::string& SlotName() const = 0;
  // Stores the slot name and shows it; creates the slot's ad when autoCreate is set.
  virtual void SetSlotName(std::string slotName) = 0;

  virtual void Create() = 0;
  virtual void Precache() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Destroys the slot's ad when there is one.
  virtual void Dispose() = 0;
};

class IQADESharedAdPanel {
 public:
  IQADESharedAdPanel() = default;
  IQADESharedAdPanel(const IQADESharedAdPanel&) = delete;
  IQADESharedAdPanel& operator=(const IQADESharedAdPanel&) = delete;
  virtual ~IQADESharedAdPanel() = default;

  virtual void CreateForShared() = 0;
  virtual void PrecacheForShared() = 0;
  virtual void ShowForShared() = 0;
  virtual void HideForShared() = 0;
  virtual void DisposeForShared() = 0;
};

}  // namespace Qalvi::QADE::DebugMenu
