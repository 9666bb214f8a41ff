#include "Game/Scenes/GameSceneTemplates.h"

#include <array>
#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Core/Menus/CelebrationEffects.h"
#include "Game/Core/Menus/ShareContent.h"
#include "Game/Core/Menus/ShareMergePanel.h"
#include "Game/Shell/UI/TextLabelAdapter.h"

namespace Plovix::Scenes {
namespace {

using Shell::MenuSystem::SharePanel;

constexpr const char* ScoreOverlay = "ShareScoreOverlay";
constexpr const char* MergeOverlay = "ShareMergeOverlay";
constexpr const char* LevelOverlay = "ShareLevelOverlay";

stavo::SceneObject& NewChild(stavo::SceneObject& parent, const std::string& name) {
  stavo::SceneObject& child = *stavo::Engine::Current().CreateObject(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

stavo::Ref<stavo::TextLabel> AddText(stavo::SceneObject& parent, const std::string& name, std::string text) {
  stavo::SceneObject& object = NewChild(parent, name);
  object.AddComponent<stavo::RectTransform>();
  const auto label = object.AddComponent<stavo::TextLabel>();
  label->SetText(std::move(text));
  return label;
}

// A small burst of one sprite around the effect's origin.
stavo::Prefab Burst(std::string_view name, const char* sprite) {
  return stavo::Prefab(std::string(name), [sprite](stavo::SceneObject& root) {
    constexpr std::array<stavo::Vector3, 5> Sparks{{{0, 0, 0}, {-20, 15, 0}, {20, 15, 0}, {-12, -18, 0}, {12, -18, 0}}};
    for (const stavo::Vector3& at : Sparks) {
      stavo::SceneObject& spark = NewChild(root, "Spark");
      spark.GetTransform().SetLocalPosition(at);
      spark.AddComponent<stavo::SpriteRenderer>()->SetSprite(stavo::Sprites::Load(sprite));
    }
  });
}

// An overlay with the result's texts; `withLevel` adds the level panel.
stavo::Prefab Overlay(const char* name, const char* caption, bool withLevel) {
  return stavo::Prefab(name, [caption, withLevel](stavo::SceneObject& root) {
    root.AddComponent<stavo::RectTransform>();
    AddText(root, "Caption", caption);
    AddText(root, "Score", SharePanel::ScorePlaceholder);
    AddText(root, "Merges", SharePanel::MergePlaceholder);
    AddText(root, SharePanel::SubTextName, "#plovixgame");
    if (!withLevel) return;
    stavo::SceneObject& panelObject = NewChild(root, "LevelPanel");
    const auto panel = panelObject.AddComponent<Shell::MenuSystem::ShareMergePanel>();
    panel->LevelText = AddText(panelObject, "Level", "1")->GetSceneObject().AddComponent<Shell::TextLabelAdapter>();
    panel->RatioText = AddText(panelObject, "Ratio", "")->GetSceneObject().AddComponent<Shell::TextLabelAdapter>();
  });
}

}  // namespace

void RegisterGameSceneTemplates() {
  using Shell::MenuSystem::CelebrationEffects;
  stavo::TemplateResources::Register(Burst(CelebrationEffects::Starfill, "sparkle"));
  stavo::TemplateResources::Register(Burst(CelebrationEffects::Confetti, "confetti"));
  stavo::TemplateResources::Register(Overlay(ScoreOverlay, "SCORE", false));
  stavo::TemplateResources::Register(Overlay(MergeOverlay, "MERGES", false));
  stavo::TemplateResources::Register(Overlay(LevelOverlay, "LEVEL", true));
}

std::vector<Shell::MenuSystem::ShareImageInfo> GameShareInfos() {
  return {{ScoreOverlay, "score", {0, 0, 0}, true}, {MergeOverlay, "merge", {0, 0, 0}, false},
          {LevelOverlay, "level", {0, 0, 0}, false}};
}

stavo::Prefab SharePageTemplate() {
  return stavo::Prefab("SharePage", [](stavo::SceneObject& root) {
    root.AddComponent<stavo::RectTransform>();
    root.AddComponent<Shell::MenuSystem::ShareContent>();
  });
}

}  // namespace Plovix::Scenes
