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
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/UI/TextLabelAdapter.h"

namespace Plovix::Scenes {
namespace {

using Shell::MenuSystem::SharePanel;
using Ui::At;

constexpr const char* ScoreOverlay = "ShareScoreOverlay";
constexpr const char* MergeOverlay = "ShareMergeOverlay";
constexpr const char* LevelOverlay = "ShareLevelOverlay";
// The board of the score's picture sits in the middle of its left half: a quarter of the picture's width
// left of the centre, in the units of the renderer's camera (its half height shows 6.9 of them).
constexpr stavo::Vector3 ScoreBoardOffset{-0.25f * SharePanel::ShareImageWidth / SharePanel::ShareImageHeight * 2 * 6.9f, 0, 0};

stavo::SceneObject& NewChild(stavo::SceneObject& parent, const std::string& name) {
  stavo::SceneObject& child = *stavo::Engine::Current().CreateObject(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

stavo::Ref<stavo::TextLabel> AddText(stavo::SceneObject& parent, const std::string& name, const Ui::Place& place,
                                     Ui::Text text, float fontSize) {
  return Ui::Label(parent, name, place, std::move(text), fontSize, Ui::Colors::OnColor)->GetSceneObject().GetComponent<stavo::TextLabel>();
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

// An overlay with the result's texts on the right half of the picture (the board, when drawn, takes the
// left); `withLevel` adds the level panel.
stavo::Prefab Overlay(const char* name, Shell::LocalizationKeys caption, bool withLevel) {
  return stavo::Prefab(name, [caption, withLevel](stavo::SceneObject& root) {
    // Stretched over the picture: the renderer fits the overlay to the picture's edges.
    stavo::RectTransform& area = *root.AddComponent<stavo::RectTransform>().Get();
    area.SetAnchorMin({0, 0});
    area.SetAnchorMax({1, 1});
    area.SetSizeDelta({0, 0});
    stavo::SceneObject& texts = Ui::Panel(root, "Texts", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    AddText(texts, "Caption", At({0.5f, 1}, {0, -60}, {400, 60}), caption, 44);
    AddText(texts, "Score", At({0.5f, 0.5f}, {0, 40}, {400, 130}), SharePanel::ScorePlaceholder, 110);
    AddText(texts, "Merges", At({0.5f, 0.5f}, {0, -70}, {400, 60}), SharePanel::MergePlaceholder, 44);
    AddText(texts, SharePanel::SubTextName, At({0.5f, 0}, {0, 50}, {400, 50}), "#plovixgame", 36);
    if (!withLevel) return;
    stavo::SceneObject& panelObject = Ui::Panel(root, "LevelPanel", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    const auto panel = panelObject.AddComponent<Shell::MenuSystem::ShareMergePanel>();
    panel->LevelText = AddText(panelObject, "Level", At({0.5f, 0.5f}, {0, 30}, {300, 160}), "1", 140)
                           ->GetSceneObject().GetComponent<Shell::TextLabelAdapter>();
    panel->RatioText = AddText(panelObject, "Ratio", At({0.5f, 0.5f}, {0, -90}, {400, 60}), "", 40)
                           ->GetSceneObject().GetComponent<Shell::TextLabelAdapter>();
  });
}

}  // namespace

void RegisterGameSceneTemplates() {
  using Shell::MenuSystem::CelebrationEffects;
  stavo::TemplateResources::Register(Burst(CelebrationEffects::Starfill, "sparkle"));
  stavo::TemplateResources::Register(Burst(CelebrationEffects::Confetti, "confetti"));
  stavo::TemplateResources::Register(Overlay(ScoreOverlay, Shell::LocalizationKeys::SCORE, false));
  stavo::TemplateResources::Register(Overlay(MergeOverlay, Shell::LocalizationKeys::MERGES, false));
  stavo::TemplateResources::Register(Overlay(LevelOverlay, Shell::LocalizationKeys::LEVEL, true));
}

std::vector<Shell::MenuSystem::ShareImageInfo> GameShareInfos() {
  return {{ScoreOverlay, "score", ScoreBoardOffset, true}, {MergeOverlay, "merge", {0, 0, 0}, false},
          {LevelOverlay, "level", {0, 0, 0}, false}};
}

stavo::Prefab SharePageTemplate() {
  return stavo::Prefab("SharePage", [](stavo::SceneObject& root) {
    using Shell::MenuSystem::ShareContent;
    // Anchored at the content's left edge: the panel places page i at i + 1/2 page widths from there.
    stavo::RectTransform& rect = *root.AddComponent<stavo::RectTransform>().Get();
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetSizeDelta({static_cast<float>(SharePanel::ShareImageWidth), static_cast<float>(SharePanel::ShareImageHeight)});
    const auto page = root.AddComponent<ShareContent>();
    page->shareImage = Ui::Image(root, "Picture", Ui::Fill(), "White")->GetSceneObject().GetComponent<stavo::Image>();
    const auto share = Ui::IconButton(root, "Share", At({1, 0}, {-70, 70}, {110, 110}), "share", 66,
                                      {Ui::Round.sprite, stavo::Color::FromRgb8(60, 138, 218), Ui::Colors::OnColor});
    Ui::OnClick(share, page, &ShareContent::OnShare);
  });
}

}  // namespace Plovix::Scenes
