#pragma once
// The consent-management stand-in's own screen: a full-screen panel above every other canvas with the
// services it asks about, "Accept all" and "Deny". Accepting consents to every service, denying keeps
// only the essential ones; either answers the shown layer (UsercentricsPlatform::AnswerShownLayer) and
// takes the panel away. The panel survives scene loads; it is made and destroyed on the main thread in
// the running engine.

#include <vector>

#include "Engine/Consent/UsercentricsPlatform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace stavo {

class UsercentricsScreen final : public UsercentricsPlatform::IScreen {
 public:
  static constexpr int kSortingOrder = 32767;

  void Present(UsercentricsPlatform::Layer layer, const std::vector<UsercentricsServiceConsent>& services) override;
  void Withdraw() override;

  // Makes the stand-in draw its screens with this panel.
  static void Install();

 private:
  Ref<SceneObject> panel_;
};

}  // namespace stavo
