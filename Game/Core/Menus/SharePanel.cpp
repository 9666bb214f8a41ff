/*
 * Lays out hidden pages, then turns a share entry into an overlay, queues it for drawing and gives
 * the finished picture to a page. A page's active flag records whether it is filled: hidden means
 * free. The layout must therefore run before the first picture arrives, as a picture that finds no
 * hidden page is dropped. Drawing ends in a callback, so what that needs is captured by value or
 * through references that are checked again.
 */
#include "Game/Core/Menus/SharePanel.h"

#include <utility>

#include "Engine/Core/Random.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Menus/ShareMergePanel.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Shell::MenuSystem {
SharePanel::SharePanel(stavo::Ref<PagedScrollRect> scroll, stavo::Ref<IndicatorPanel> indicators, stavo::Prefab pageTemplate)
    : scrollRect(std::move(scroll)), indicatorPanel(std::move(indicators)), shareContentTemplate_(std::move(pageTemplate)) {}

SharePanel::~SharePanel() = default;

void SharePanel::OnMenuDidAppear() {
  PagedScrollRect& scroll = *scrollRect;
  const auto view = scroll.GetSceneObject().GetComponent<stavo::RectTransform>();
  const float width = view ? view->size().x : 0.0f;
  scroll.SetPageWidth(width);
  scroll.indicatorPanel = indicatorPanel;
  const stavo::Ref<stavo::RectTransform>& content = scroll.content();
  // Room for all pages side by side: a view 400 wide makes the content 2000 wide.
  if (content) content->SetSizeWithCurrentAnchors(stavo::RectAxis::Horizontal, PagedScrollRect::PageCount * width);
  stavo::Engine& engine = stavo::Engine::Current();
  for (std::int32_t i = 0; i < PagedScrollRect::PageCount; ++i) {
    const stavo::Ref<stavo::SceneObject> page = shareContentTemplate_.Instantiate(
        engine.GetWorld(), {0, 0, 0}, {0, 0, 0}, content ? &content->GetSceneObject().GetTransform() : nullptr);
    page->GetTransform().SetLocalScale({1, 1, 1});
    if (const auto rect = page->GetComponent<stavo::RectTransform>()) {
      // Page i sits half a width plus i widths along: with a width of 400, at 200, 600, 1000, 1400
      // and 1800.
      rect->SetAnchoredPosition({width / 2 + static_cast<float>(i) * width, 0});
    }
    page->SetActive(false);
    stavo::Ref<ShareContent> share = page->GetComponent<ShareContent>();
    // A template without the component gets one here, so each page in the list can take a picture.
    if (!share) share = page->AddComponent<ShareContent>();
    _shareContents.push_back(share);
  }
  scroll.SetNormalizedPosition({0, 0});
}

stavo::Ref<stavo::SceneObject> SharePanel::PrepareShareScreen(const std::string& templateName, std::int32_t score,
                                                              std::int32_t merge, bool isLast, bool randomizeColours) const {
  const std::optional<stavo::Prefab> overlay = stavo::TemplateResources::Load(templateName);
  if (!overlay) return {};
  const stavo::Ref<stavo::SceneObject> shareScreen =
      overlay->Instantiate(stavo::Engine::Current().GetWorld(), {0, 0, 0}, {0, 0, 0});
  // Drawn on each call, but used only when randomizeColours is set.
  const stavo::Color colour = _shareColors[static_cast<std::size_t>(stavo::Random::Range(0, static_cast<int>(_shareColors.size())))];
  for (const stavo::Ref<stavo::TextLabel>& text : shareScreen->GetComponentsInChildren<stavo::TextLabel>()) {
    if (text->text() == ScorePlaceholder) text->SetText(std::to_string(score));
    if (text->text() == MergePlaceholder) text->SetText(std::to_string(merge));
    // The object's name decides here, not its text, so one label can take both a number and the
    // colour.
    if (randomizeColours && text->GetSceneObject().Name() == SubTextName) text->SetColor(HalfStrength(colour));
  }
  if (randomizeColours) {
    for (const stavo::Ref<stavo::Graphic>& image : shareScreen->GetComponentsInChildren<stavo::Graphic>()) {
      // Text labels are left out even under this name; their colour is set only by the loop above.
      if (image->GetSceneObject().Name() == ShareWhiteName && !image.As<stavo::TextLabel>()) image->SetColor(colour);
    }
  }
  if (isLast) {
    const auto panel = shareScreen->GetComponentsInChildren<ShareMergePanel>();
    const auto levels = PlovixServiceProvider::GetService<Game::LevelManager>();
    if (!panel.empty() && levels) {
      // The cast cuts the fraction off: a progress of 0.456 gives 45.
      panel.front()->Init(levels->levelAchieved(), static_cast<std::int32_t>(levels->progress() * 100));
    }
  }
  return shareScreen;
}

void SharePanel::TakeScreenshot(const ShareImageInfo& entry, const stavo::Ref<stavo::SceneObject>& gridObject,
                                std::int32_t score, std::int32_t merge, bool isLast, bool randomizeColours, bool cloneObj) {
  const stavo::Ref<stavo::SceneObject> shareScreen = PrepareShareScreen(entry.templateName, score, merge, isLast, randomizeColours);
  if (!shareScreen) return;
  // The picture comes in a later frame, when the panel may be gone. A Ref can be asked whether it
  // still is there, a plain this cannot.
  const stavo::Ref<SharePanel> self(*this);
  // Copied, because the callback may outlast the entry.
  const std::string shareID = entry.ID;
  // With the grid, the board is the main object and the overlay is laid over it further down;
  // otherwise the overlay itself is the main object.
  RenderConf configuration(entry.includeGrid ? gridObject : shareScreen, ShareImageWidth, ShareImageHeight,
                           [self, shareScreen, shareID](std::shared_ptr<stavo::Texture2D> texture) {
                             // Done whether or not the panel still exists, so that the overlay
                             // does not stay behind in the scene.
                             if (stavo::SceneObject* overlay = shareScreen.Get()) stavo::Engine::Current().Destroy(*overlay);
                             if (SharePanel* panel = self.Get()) panel->SetShareImage(std::move(texture), shareID);
                           });
  configuration.BackgroundColor = stavo::Color{0, 0, 0, 1};
  configuration.CloneMainObject = cloneObj;
  configuration.CleanUpMainObject = true;
  configuration.CleanUpOverlayObjects = true;
  if (entry.includeGrid) {
    configuration.OverlayObjs = {shareScreen};
    configuration.PositionOffset = entry.offset;
    configuration.Scale = stavo::Vector3{BoardScale, BoardScale, BoardScale};
  }
  if (!_renderer) _renderer = std::make_unique<SceneObjectRenderer>();
  _renderer->AddRenderToQueue(std::move(configuration));
}

void SharePanel::SetShareImage(std::shared_ptr<stavo::Texture2D> texture, const std::string& shareID) {
  for (const stavo::Ref<ShareContent>& page : _shareContents) {
    if (!page || page->GetSceneObject().ActiveSelf()) continue;
    // Set before the page is activated, so no page appears without its picture. The move inside
    // the loop is sound because the first page that takes the texture ends the search.
    page->SetTexture(std::move(texture));
    page->GetSceneObject().SetActive(true);
    page->ID = shareID;
    return;
  }
}

}  // namespace Plovix::Shell::MenuSystem
