#pragma once
// The game-over screen's share pages: five pages in a paged scroll view with their indicator dots. Each
// share entry of the screen becomes an overlay (the score and merge count written into its texts; the
// first entry in one colour drawn at random; the last one with the level panel) whose picture, drawn off
// screen over the board or alone by the panel's own SceneObjectRenderer (made on first use), fills the
// next empty page at the end of a later frame. The pages and their pictures live as long as the scene.
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Menus/IndicatorPanel.h"
#include "Game/Core/Menus/PagedScrollRect.h"
#include "Game/Core/Menus/ShareContent.h"
#include "Game/Shell/UI/SceneObjectRenderer.h"

namespace Plovix::Shell::MenuSystem {

// One share image of the result, scene data.
struct ShareImageInfo {
  // The overlay's template, found by name.
  std::string templateName;
  // Sent with the share event.
  std::string ID;
  stavo::Vector3 offset;
  // The image shows the board with the overlay on top.
  bool includeGrid = true;
};

class SharePanel final : public stavo::Component {
 public:
  static constexpr std::array<stavo::Color, 6> _shareColors{
      stavo::Color::FromRgb8(77, 85, 164), stavo::Color::FromRgb8(243, 112, 34), stavo::Color::FromRgb8(255, 49, 88),
      stavo::Color::FromRgb8(60, 138, 218), stavo::Color::FromRgb8(130, 188, 51), stavo::Color::FromRgb8(255, 201, 37)};
  // The texts of an overlay that take the result, and the objects that take the drawn colour.
  static constexpr const char* ScorePlaceholder = "SCORE_HERE";
  static constexpr const char* MergePlaceholder = "MERGE_HERE";
  static constexpr const char* SubTextName = "SubText";
  static constexpr const char* ShareWhiteName = "ShareWhite";
  // The colour the sub-texts take when the colour is drawn: each of red, green and blue halved, opaque.
  static constexpr stavo::Color HalfStrength(stavo::Color colour) { return {colour.r / 2, colour.g / 2, colour.b / 2, 1}; }

  // A share image's size, and the board's scale in it.
  static constexpr int ShareImageWidth = 865;
  static constexpr int ShareImageHeight = 445;
  static constexpr float BoardScale = 0.7f;

  SharePanel(stavo::Ref<PagedScrollRect> scrollRect, stavo::Ref<IndicatorPanel> indicatorPanel, stavo::Prefab pageTemplate);
  ~SharePanel() override;

  const stavo::Ref<PagedScrollRect> scrollRect;
  const stavo::Ref<IndicatorPanel> indicatorPanel;

  const std::vector<stavo::Ref<ShareContent>>& shareContents() const { return _shareContents; }

  // Lays the five pages out, one view wide each, hidden until they get their image, and shows the first.
  void OnMenuDidAppear();
  // Makes the overlay of one share entry and returns it; the caller renders it (with the board when the
  // entry includes it) and hands the picture to SetShareImage.
  stavo::Ref<stavo::SceneObject> PrepareShareScreen(const std::string& templateName, std::int32_t score,
                                                    std::int32_t merge, bool isLast, bool randomizeColours) const;
  // Queues the picture of one share entry: its overlay over the board (a copy of it when `cloneObj`) when
  // `includeGrid`, else the overlay alone, on an opaque black background; the overlay goes once drawn.
  // An unknown template queues nothing.
  void TakeScreenshot(const ShareImageInfo& entry, const stavo::Ref<stavo::SceneObject>& gridObject, std::int32_t score,
                      std::int32_t merge, bool isLast, bool randomizeColours, bool cloneObj);
  // The first hidden page takes the picture and the entry's name; nothing when every page has one.
  void SetShareImage(std::shared_ptr<stavo::Texture2D> texture, const std::string& shareID);

 private:
  stavo::Prefab shareContentTemplate_;
  std::vector<stavo::Ref<ShareContent>> _shareContents;
  std::unique_ptr<SceneObjectRenderer> _renderer;
};

}  // namespace Plovix::Shell::MenuSystem
