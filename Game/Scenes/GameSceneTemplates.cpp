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
#include "Game/Shell/Widgets/ButtonAudio.h"

namespace Plovix::Scenes {
namespace {

using Shell::MenuSystem::SharePanel;
using Ui::At;

constexpr const char* ScoreOverlay = "ShareScoreOverlay";
constexpr const char* MergeOverlay = "ShareMergeOverlay";
constexpr const char* BoardOverlay = "ShareBoardOverlay";
constexpr const char* ResultsOverlay = "ShareResultsOverlay";
constexpr const char* LevelOverlay = "ShareLevelOverlay";
// The board of a picture sits in the middle of its left half: a quarter of the picture's width left of
// the centre, in the units of the renderer's camera (its half height shows 6.9 of them).
constexpr stavo::Vector3 BoardOffset{-0.25f * SharePanel::ShareImageWidth / SharePanel::ShareImageHeight * 2 * 6.9f, 0, 0};

// The share pictures are cards of one colour on the picture's black, with the texts in white and the
// game's tag in the card's darker shade; beside the board a card takes the picture's right half. Each
// picture has its own colour from the share colours, so the pages tell apart; the first one's is drawn
// anew for every game.
constexpr float CardMargin = 20;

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

// The card of a picture with its tag at the lower left, clear of the page's share button at the lower
// right, on the overlay's root stretched over the picture (the renderer fits it to the picture's edges).
stavo::SceneObject& Card(stavo::SceneObject& root, bool besideBoard, stavo::Color colour) {
  stavo::RectTransform& area = *root.AddComponent<stavo::RectTransform>().Get();
  area.SetAnchorMin({0, 0});
  area.SetAnchorMax({1, 1});
  area.SetSizeDelta({0, 0});
  const Ui::Place place = besideBoard ? Ui::Place{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * CardMargin, -2 * CardMargin}}
                                      : Ui::Fill(CardMargin);
  stavo::SceneObject& card = Ui::Panel(root, "Card", place);
  Ui::Image(card, SharePanel::ShareWhiteName, Ui::Fill(), "panel", colour);
  Ui::Label(card, SharePanel::SubTextName, {{0, 0}, {0, 0}, {0, 0}, {28, 22}, {280, 56}}, "#plovixgame", 34,
            SharePanel::HalfStrength(colour), stavo::HorizontalTextAlignment::Left);
  return card;
}

// One result on a card: its caption above its number, in the column centred at `column` of the card.
void Result(stavo::SceneObject& card, Shell::LocalizationKeys caption, const char* placeholder, float column) {
  AddText(card, "Caption", At({column, 1}, {0, -70}, {360, 60}), caption, 46);
  AddText(card, "Value", At({column, 0.5f}, {0, 10}, {380, 150}), placeholder, 130);
}

// A card beside the board with one result.
stavo::Prefab ResultBesideBoard(const char* name, Shell::LocalizationKeys caption, const char* placeholder, stavo::Color colour) {
  return stavo::Prefab(name, [caption, placeholder, colour](stavo::SceneObject& root) {
    Result(Card(root, true, colour), caption, placeholder, 0.5f);
  });
}

// A card beside the board with the game's logo and name.
stavo::Prefab LogoBesideBoard(stavo::Color colour) {
  return stavo::Prefab(BoardOverlay, [colour](stavo::SceneObject& root) {
    stavo::SceneObject& card = Card(root, true, colour);
    Ui::Image(card, "Logo", At({0.5f, 0.5f}, {0, 60}, {288, 180}), "game-logo");
    AddText(card, "Name", At({0.5f, 0.5f}, {0, -85}, {360, 90}), "PLOVIX", 76);
  });
}

// A whole card with the score and the merges side by side.
stavo::Prefab Results(stavo::Color colour) {
  return stavo::Prefab(ResultsOverlay, [colour](stavo::SceneObject& root) {
    stavo::SceneObject& card = Card(root, false, colour);
    Result(card, Shell::LocalizationKeys::SCORE, SharePanel::ScorePlaceholder, 0.3f);
    Result(card, Shell::LocalizationKeys::MERGES, SharePanel::MergePlaceholder, 0.7f);
  });
}

// A whole card with the level reached and how far the next one is; the renderer fills it in.
stavo::Prefab Level(stavo::Color colour) {
  return stavo::Prefab(LevelOverlay, [colour](stavo::SceneObject& root) {
    stavo::SceneObject& card = Card(root, false, colour);
    const auto panel = card.AddComponent<Shell::MenuSystem::ShareMergePanel>();
    AddText(card, "Caption", At({0.5f, 1}, {0, -70}, {360, 60}), Shell::LocalizationKeys::LEVEL, 46);
    panel->LevelText = AddText(card, "Level", At({0.5f, 0.5f}, {0, 25}, {300, 150}), "1", 130)
                           ->GetSceneObject().GetComponent<Shell::TextLabelAdapter>();
    panel->RatioText = AddText(card, "Ratio", At({0.5f, 0}, {0, 120}, {420, 56}), "", 38)
                           ->GetSceneObject().GetComponent<Shell::TextLabelAdapter>();
  });
}

}  // namespace

void RegisterGameSceneTemplates() {
  using Shell::MenuSystem::CelebrationEffects;
  stavo::TemplateResources::Register(Burst(CelebrationEffects::Starfill, "sparkle"));
  stavo::TemplateResources::Register(Burst(CelebrationEffects::Confetti, "confetti"));
  const auto& colours = SharePanel::_shareColors;
  stavo::TemplateResources::Register(
      ResultBesideBoard(ScoreOverlay, Shell::LocalizationKeys::SCORE, SharePanel::ScorePlaceholder, colours[3]));
  stavo::TemplateResources::Register(
      ResultBesideBoard(MergeOverlay, Shell::LocalizationKeys::MERGES, SharePanel::MergePlaceholder, colours[1]));
  stavo::TemplateResources::Register(LogoBesideBoard(colours[4]));
  stavo::TemplateResources::Register(Results(colours[0]));
  stavo::TemplateResources::Register(Level(colours[2]));
}

std::vector<Shell::MenuSystem::ShareImageInfo> GameShareInfos() {
  return {{ScoreOverlay, "score", BoardOffset, true},
          {MergeOverlay, "merge", BoardOffset, true},
          {BoardOverlay, "board", BoardOffset, true},
          {ResultsOverlay, "results", {0, 0, 0}, false},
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
    // Pages are made after the scene's audio manager equipped its buttons.
    share->GetSceneObject().AddComponent<Shell::ButtonAudio>();
  });
}

}  // namespace Plovix::Scenes
