/*
 * Finds each adapter's engine widget on its own scene object while the adapter is constructed, so
 * the widget has to be added to that object first.
 */
#include "Game/Scenes/SceneWidgets.h"

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Scenes {
namespace {

template <class Widget>
stavo::Ref<Widget> SiblingWidget(stavo::Component& adapter) {
  // Runs inside the adapters' constructors, so GetSceneObject must already work there.
  stavo::Ref<Widget> widget = adapter.GetSceneObject().GetComponent<Widget>();
  if (!widget) throw sys::InvalidOperationException("The control's object carries no " + sys::TypeName<Widget>());
  return widget;
}

}  // namespace

SceneLabel::SceneLabel() : label_(SiblingWidget<stavo::TextLabel>(*this)) {}

SceneButton::SceneButton() : button_(SiblingWidget<stavo::Button>(*this)) {}

}  // namespace Plovix::Scenes
