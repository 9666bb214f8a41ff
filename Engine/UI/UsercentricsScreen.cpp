/*
 * Builds the consent panel out of bands, rectangles placed by fractions of their parent's height.
 * Present replaces any earlier panel and gives each button a complete answer worked out in
 * advance; a click only hands that answer to the platform. Install registers an instance, through
 * which the platform calls Present and Withdraw.
 */
#include "Engine/UI/UsercentricsScreen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {

namespace {

// A child over a horizontal band of the parent, as fractions of its height from the bottom.
SceneObject& AddBand(SceneObject& parent, std::string name, float bottom, float top) {
  SceneObject& child = *Engine::Current().CreateObject(std::move(name));
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = child.AddComponent<RectTransform>();
  // The anchors leave a tenth of the parent's width free on each side, and the zero size delta
  // below makes the rectangle exactly the span between them.
  rect->SetAnchorMin({0.1f, bottom});
  rect->SetAnchorMax({0.9f, top});
  rect->SetSizeDelta({0, 0});
  return child;
}

void AddLabel(SceneObject& parent, std::string name, float bottom, float top, std::string text) {
  AddBand(parent, std::move(name), bottom, top).AddComponent<TextLabel>()->SetText(std::move(text));
}

void AddButton(SceneObject& parent, std::string name, float bottom, float top, std::string caption,
               std::vector<UsercentricsServiceConsent> answer, UsercentricsUserInteraction interaction) {
  // The name is copied, not moved, because the caption's name is built from it below.
  SceneObject& element = AddBand(parent, name, bottom, top);
  // The listener owns its answer, since the list given to Present need not live until the click.
  element.AddComponent<Button>()->AddClickListener([answer = std::move(answer), interaction] {
    UsercentricsPlatform::Shared().AnswerShownLayer(answer, interaction);
  });
  AddLabel(element, name + "Text", 0, 1, std::move(caption));
}

std::vector<UsercentricsServiceConsent> Answered(std::vector<UsercentricsServiceConsent> services, bool acceptAll) {
  // Overwrites whatever status came in: on denial an essential service is still set to true and
  // the others to false.
  for (UsercentricsServiceConsent& service : services) service.status = acceptAll || service.isEssential;
  return services;
}

}  // namespace

void UsercentricsScreen::Present(UsercentricsPlatform::Layer layer,
                                 const std::vector<UsercentricsServiceConsent>& services) {
  // Keeps at most one panel alive when a second layer is presented over the first.
  Withdraw();
  panel_ = Engine::Current().CreateObject("UsercentricsScreen");
  SceneObject& panel = *panel_;
  Engine::Current().DontDestroyOnLoad(panel);
  auto rect = panel.AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  panel.AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);

  // The layer changes nothing but this title.
  AddLabel(panel, "Title", 0.85f, 0.95f,
           layer == UsercentricsPlatform::Layer::First ? "We value your privacy" : "Privacy settings");
  // The purposes, one line each, top down.
  const float line = 0.5f / static_cast<float>(std::max<std::size_t>(services.size(), 1));
  for (std::size_t index = 0; index < services.size(); ++index) {
    const float top = 0.8f - line * static_cast<float>(index);
    const UsercentricsServiceConsent& service = services[index];
    AddLabel(panel, "Service " + std::to_string(index), top - line, top,
             service.dataProcessor + (service.isEssential ? " (essential)" : ""));
  }
  AddButton(panel, "AcceptButton", 0.15f, 0.25f, "Accept all", Answered(services, true),
            UsercentricsUserInteraction::AcceptAll);
  AddButton(panel, "DenyButton", 0.03f, 0.13f, "Deny", Answered(services, false), UsercentricsUserInteraction::DenyAll);
}

void UsercentricsScreen::Withdraw() {
  // Clearing the reference afterwards makes a repeated Withdraw do nothing.
  if (panel_) Engine::Current().Destroy(panel_);
  panel_ = {};
}

void UsercentricsScreen::Install() { UsercentricsPlatform::Shared().SetScreen(std::make_shared<UsercentricsScreen>()); }

}  // namespace stavo
