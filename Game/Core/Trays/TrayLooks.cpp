/*
 * Reads three sprite looks from one asset and adds them as child pictures to tray and slot
 * objects. Load must come first, as the dressing methods draw from the looks it stored.
 */
#include "Game/Core/Trays/TrayLooks.h"

#include <string>

#include "Engine/Scene/World.h"
#include "Game/Core/Utils/AssetJson.h"

namespace Plovix::Game {
namespace {

stavo::Ref<stavo::SpriteRenderer> AddPicture(stavo::SceneObject& parent, const char* name, const SpriteLook& look) {
  stavo::Ref<stavo::SceneObject> child = parent.GetWorld().CreateObject(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return look.AddTo(*child);
}

}  // namespace

TrayLooks TrayLooks::Load() {
  const nlohmann::json asset = AssetJson::Load(AssetName);
  return AssetJson::Read(AssetName, [&] {
    TrayLooks looks;
    // `at` throws on a missing key, so all three entries are required.
    looks.panel_ = SpriteLook::Of(asset.at("panel"));
    looks.rotateCircle_ = SpriteLook::Of(asset.at("rotateCircle"));
    looks.slot_ = SpriteLook::Of(asset.at("slot"));
    return looks;
  });
}

PieceTraySettings TrayLooks::DressOnePieceTray(stavo::SceneObject& tray) const {
  AddPicture(tray, "Panel", panel_);
  PieceTraySettings settings;
  // Only the circle is filled in; the animator and preview anchor stay empty, and the preview
  // scale keeps its default.
  settings.rotateCircleSpriteRenderer = AddPicture(tray, "RotateCircle", rotateCircle_);
  settings.rotateCircleSpriteRenderer->SetEnabled(false);
  return settings;
}

void TrayLooks::DressSlot(stavo::SceneObject& slot) const { AddPicture(slot, "SlotPicture", slot_); }

}  // namespace Plovix::Game
