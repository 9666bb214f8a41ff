#pragma once
// The root of the compliance UI template as the dialogs see it: it hands out the views. A dialog
// fetches its view with GetView<IItsView>(slot): the view component on that slot's object, or none.

#include <cstdint>

#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewSlot.h"

namespace TovelGames::Framework::Services::Compliance {

class IDialogView;

class IDialogRootViewController {
 public:
  virtual ~IDialogRootViewController() = default;

  virtual void SetCurrentView(IDialogView* view) = 0;
  virtual void SetSortingOrder(std::int16_t value) = 0;
  virtual void SetIsPrototype(bool value) = 0;
  // The slot's view object; none when the template binds none.
  virtual stavo::SceneObject* ViewObject(DialogViewSlot slot) const = 0;
  // Destroys the template's top object with every view in it.
  virtual void DestroyAll() = 0;

  template <class TView>
  TView* GetView(DialogViewSlot slot) const {
    stavo::SceneObject* object = ViewObject(slot);
    return object ? object->GetComponent<TView>().Get() : nullptr;
  }
};

}  // namespace TovelGames::Framework::Services::Compliance
