#include "Engine/Input/Input.h"

#include "Engine/Host/Engine.h"

namespace stavo {
namespace {

InputState& State() { return Engine::Current().GetInput(); }

}  // namespace

int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::multiTouchEnabled() { return State().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { State().SetMultiTouchEnabled(enabled); }
bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
const std::string& Input::inputString() { return State().inputString(); }
bool Input::touchSupported() { return State().touchSupported(); }
bool Input::mousePresent() { return State().mousePresent(); }

}  // namespace stavo
