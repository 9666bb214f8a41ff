/*
 * Builds one prefab per block kind from the block asset. The dot and shadow styles are read once
 * and shared by all kinds, then each template entry becomes a look that is captured in its
 * prefab's build function. That function runs at instantiation and creates the sprites first and
 * the components that rely on them afterwards. Load and Parse differ only in where the JSON comes
 * from.
 */
#include "Game/Core/Blocks/BlockData.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Base/Exception.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Game/Core/Actions/ExplosionAction.h"
#include "Game/Core/Tutorial/MTutorialBehaviour.h"
#include "Game/Core/Blocks/Block.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/Utils/AssetJson.h"

namespace Plovix::Game {
namespace {

// Sorting orders inside a block: the shadow under the block, the dots on it.
constexpr int ShadowOrder = 0;
// Block moves all its sprites to the same layer together, so these orders alone keep the shadow,
// the block and the dots stacked.
constexpr int BlockOrder = 1;
constexpr int DotOrder = 2;
constexpr stavo::Vector2 CellSize{1, 1};  // a block covers one cell
constexpr stavo::Vector2 SevenTouchArea = CellSize;
// A dot's object is scaled to the dot's size, so its sprite is one unit across.
constexpr stavo::Vector2 DotSpriteSize{1, 1};

// `size` is the scale of each dot's object and `ring` the distance from the block's centre to a
// dot's centre; a lone dot ignores `ring`.
struct DotStyle {
  std::string sprite;
  float size;
  float ring;
};

struct ShadowStyle {
  std::string sprite;
  stavo::Vector2 size;
  stavo::Color color;
  stavo::Vector3 offset;
};

// What differs between kinds. `dots` may be 0, and the block then gets no dot container.
struct BlockLook {
  BlockType type;
  std::string name;
  std::string sprite;
  stavo::Color color;
  int dots;
  stavo::Color dotColor;
};

stavo::Ref<stavo::SpriteRenderer> AddSprite(stavo::SceneObject& object, const std::string& sprite, stavo::Vector2 size,
                                            stavo::Color color, int order) {
  auto renderer = object.AddComponent<stavo::SpriteRenderer>();
  renderer->SetSprite(stavo::Sprites::Load(sprite));
  renderer->SetSize(size);
  renderer->SetColor(color);
  renderer->SetSortingOrder(order);
  return renderer;
}

stavo::Ref<stavo::SceneObject> AddChild(stavo::SceneObject& parent, const char* name, stavo::Vector3 localPosition) {
  stavo::Ref<stavo::SceneObject> child = parent.GetWorld().CreateObject(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  child->GetTransform().SetLocalPosition(localPosition);
  return child;
}

// One dot sits in the middle; more sit evenly on a ring, the first at the top, going clockwise.
stavo::Vector3 DotPosition(int index, int count, float ring) {
  // The ring formula would put a lone dot at the top, at (0, ring), so it needs its own case.
  if (count == 1) return stavo::Vector3::Zero();
  // For four dots the angles are 90, 0, -90 and -180 degrees, which gives (0, ring), (ring, 0),
  // (0, -ring) and (-ring, 0).
  const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * index / count;
  return {static_cast<float>(ring * std::cos(angle)), static_cast<float>(ring * std::sin(angle)), 0};
}

stavo::Prefab MakePrefab(const BlockLook& look, const DotStyle& dot, const ShadowStyle& shadow) {
  // Captured by value, because the look and the styles are locals of FromAsset that no longer
  // exist when the prefab is instantiated.
  return stavo::Prefab(look.name, [look, dot, shadow](stavo::SceneObject& root) {
    stavo::Ref<stavo::SpriteRenderer> sprite = AddSprite(root, look.sprite, CellSize, look.color, BlockOrder);
    stavo::Ref<stavo::SceneObject> shadowObject = AddChild(root, "Shadow", shadow.offset);
    stavo::Ref<stavo::SpriteRenderer> shadowRenderer =
        AddSprite(*shadowObject, shadow.sprite, shadow.size, shadow.color, ShadowOrder);
    // Stays empty for a kind without dots; Block checks for that before it turns the container.
    stavo::Ref<stavo::SceneObject> dotContainer;
    if (look.dots > 0) {
      dotContainer = AddChild(root, "DotContainer", stavo::Vector3::Zero());
      for (int i = 0; i < look.dots; ++i) {
        stavo::Ref<stavo::SceneObject> dotObject = AddChild(*dotContainer, "Dot", DotPosition(i, look.dots, dot.ring));
        dotObject->GetTransform().SetLocalScale({dot.size, dot.size, 1});
        AddSprite(*dotObject, dot.sprite, DotSpriteSize, look.dotColor, DotOrder);
      }
    }
    root.AddComponent<GridSystem::GridElement>();
    // Added after the dots and the GridElement because Block's Awake looks for both: it collects
    // the dot renderers and subscribes to the element's placement event.
    root.AddComponent<Block>(look.type, sprite, dotContainer, shadowRenderer);
    // The last kind explodes as soon as it exists.
    if (look.type == BlockType::EIGHT) root.AddComponent<ExplosionAction>();
    // The first kind-SEVEN blocks explain themselves when tapped.
    if (look.type == BlockType::SEVEN) MTutorialBehaviour::AttachTo(root, SevenTouchArea);
  });
}

BlockType TypeOf(const nlohmann::json& value) {
  const int number = value.get<int>();
  // Checked before the cast, which would turn 0 or 9 into a BlockType without an enumerator; 1 and
  // 8 are the outermost numbers that pass.
  if (number < static_cast<int>(BlockType::ONE) || number > static_cast<int>(BlockType::EIGHT)) {
    throw sys::FormatException("A block type is 1 to 8, not " + std::to_string(number) + ".");
  }
  return static_cast<BlockType>(number);
}

BlockData FromAsset(const nlohmann::json& asset) {
  return AssetJson::Read(BlockData::AssetName, [&] {
    const DotStyle dot{asset.at("dotSprite").get<std::string>(), asset.at("dotSize").get<float>(),
                       asset.at("dotRing").get<float>()};
    // Read through the three-number helper, but only x and y are used.
    const stavo::Vector3 shadowSize = AssetJson::Vector3Of(asset.at("shadowSize"));
    const ShadowStyle shadow{asset.at("shadowSprite").get<std::string>(), {shadowSize.x, shadowSize.y},
                             AssetJson::ColorOf(asset.at("shadowColor")), AssetJson::Vector3Of(asset.at("shadowOffset"))};
    const std::string blockSprite = asset.at("sprite").get<std::string>();
    BlockData data;
    for (const auto& entry : asset.at("templates")) {
      const BlockLook look{TypeOf(entry.at("type")), entry.at("name").get<std::string>(),
                           entry.value("sprite", blockSprite), AssetJson::ColorOf(entry.at("color")),
                           entry.at("dots").get<int>(),
                           AssetJson::ColorOf(entry.at("dotColor"))};
      // Zero is a valid count. A negative one would look just like zero, since the builder only
      // tests for more than zero, so it is rejected here.
      if (look.dots < 0) throw sys::FormatException("A block has no negative dot count.");
      // The kind and colour are kept beside the prefab, so they can be read without instantiating
      // a block.
      data.templates.push_back({look.type, look.color, MakePrefab(look, dot, shadow)});
    }
    return data;
  });
}

}  // namespace

// Follows the order of the asset's template list, one element per template.
std::vector<BlockType> BlockData::allTypes() const {
  std::vector<BlockType> types;
  types.reserve(templates.size());
  for (const auto& entry : templates) types.push_back(entry.type);
  return types;
}

BlockData BlockData::Load() { return FromAsset(AssetJson::Load(AssetName)); }

// Sprites are loaded when a prefab is instantiated, so parsing succeeds even if a sprite name in
// the text matches nothing.
BlockData BlockData::Parse(std::string_view json) { return FromAsset(AssetJson::Parse(json, AssetName)); }

}  // namespace Plovix::Game
