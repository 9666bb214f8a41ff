#pragma once
// A band button of the age selection: it sits on an object with a UI button, and a click selects it.
// The engine's UI keeps no selection, so the age selection view deselects the band it replaces.

#include <string>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"

namespace TovelGames::Framework::Services::Compliance {

class AgeSelectButton final : public stavo::Component {
 public:
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  bool IsSelected() const { return _isSelected; }

  // Selects the button and raises onSelected, also when it already was selected.
  void OnSelect();
  // Raises onDeselected when the button was selected.
  void OnDeselect();

  sys::Event<>& onSelected() { return m_OnSelected; }
  sys::Event<>& onDeselected() { return m_OnDeselected; }

 protected:
  void Awake() override;

 private:
  int _index = 0;
  bool _isSelected = false;
  sys::Event<> m_OnSelected;
  sys::Event<> m_OnDeselected;
};

}  // namespace TovelGames::Framework::Services::Compliance
