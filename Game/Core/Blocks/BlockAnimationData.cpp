/*
 * Turns the animation asset into prefabs in two passes. The first builds one prefab for each named
 * template; the second resolves the names in the animation entries, so several entries can share a
 * prefab and differ only in key and rotation. A prefab stores its parts and animator controller in
 * a build function, and scene objects appear only when it is instantiated.
 */
#include "Game/Core/Blocks/BlockAnimationData.h"

#include <map>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Game/Core/Blocks/MergeAnimation.h"
#include "Game/Core/Utils/AssetJson.h"

namespace Plovix::Game {
namespace {

// Animations draw above the board's blocks and their dots.
constexpr const char* AnimationLayer = "Block";

// A part's sprite is one unit across, so its scale is its size.
constexpr stavo::Vector2 PartSpriteSize{1, 1};

// One child object of an animation. Position and scale are relative to the animation's root, and
// `order` sorts the part within the animation layer.
struct Part {
  std::string sprite;
  stavo::Vector3 position;
  stavo::Vector3 scale;
  stavo::Color color;
  int order;
};

// [w, h] keeps the depth scale at 1.
stavo::Vector3 ScaleOf(const nlohmann::json& value) {
  stavo::Vector3 scale = AssetJson::Vector3Of(value);
  // [2, 0.5] becomes (2, 0.5, 1), while a value with three numbers keeps its own z.
  if (value.size() == 2) scale.z = 1;
  return scale;
}

using Templates = std::map<std::string, std::shared_ptr<const stavo::Prefab>, std::less<>>;

std::shared_ptr<const stavo::Prefab> MakeTemplate(const std::string& name, stavo::AnimatorController controller,
                                                  std::vector<Part> parts) {
  // The build function owns the controller and the parts, so the prefab stays usable after the
  // parsed JSON and the template map are gone.
  return std::make_shared<const stavo::Prefab>(name, [controller = std::move(controller), parts = std::move(parts)](
                                                         stavo::SceneObject& root) {
    for (const Part& part : parts) {
      stavo::Ref<stavo::SceneObject> child = root.GetWorld().CreateObject("Part");
      child->GetTransform().SetParent(&root.GetTransform(), false);
      child->GetTransform().SetLocalPosition(part.position);
      child->GetTransform().SetLocalScale(part.scale);
      auto renderer = child->AddComponent<stavo::SpriteRenderer>();
      // A part without a sprite still gets its object and renderer; only the sprite and the size
      // stay unset.
      if (!part.sprite.empty()) {
        renderer->SetSprite(stavo::Sprites::Load(part.sprite));
        renderer->SetSize(PartSpriteSize);
      }
      renderer->SetSortingLayerName(AnimationLayer);
      renderer->SetSortingOrder(part.order);
      renderer->SetColor(part.color);
    }
    root.AddComponent<stavo::Animator>(controller);
    // BlockAnimationManager::Clone fetches this component from the new object to return it, so a
    // template without it would yield an empty reference.
    root.AddComponent<MergeAnimation>();
  });
}

Templates ReadTemplates(const nlohmann::json& templates, const stavo::Resources& resources) {
  Templates made;
  for (const auto& [name, entry] : templates.items()) {
    std::vector<Part> parts;
    // Each part needs a "position", and the other members have defaults: a part with only [0, 0]
    // as its position is white, unscaled, of order 0 and has no sprite.
    for (const auto& part : entry.at("parts")) {
      parts.push_back({part.value("sprite", std::string()), AssetJson::Vector3Of(part.at("position")),
                       part.contains("scale") ? ScaleOf(part.at("scale")) : stavo::Vector3::One(),
                       part.contains("color") ? AssetJson::ColorOf(part.at("color")) : stavo::Color::White(),
                       part.value("order", 0)});
    }
    made.emplace(name, MakeTemplate(name, stavo::AnimatorController::Load(resources, entry.at("controller").get<std::string>()),
                                    std::move(parts)));
  }
  return made;
}

std::shared_ptr<const stavo::Prefab> TemplateNamed(const Templates& templates, const nlohmann::json& entry,
                                                   const char* member) {
  // A member left out gives null, while a name that matches no template throws, so a misspelt name
  // shows up at load and not as a missing animation during play.
  if (!entry.contains(member)) return nullptr;
  const std::string name = entry.at(member).get<std::string>();
  const auto found = templates.find(name);
  if (found == templates.end()) throw sys::FormatException("No animation template is named \"" + name + "\".");
  return found->second;
}

}  // namespace

BlockAnimationData BlockAnimationData::Load() {
  const stavo::Resources& resources = stavo::Engine::Current().GetResources();
  const nlohmann::json asset = AssetJson::Load(AssetName);
  return AssetJson::Read(AssetName, [&] {
    // Needed only while loading: the entries share ownership of the prefabs they name, and a
    // template that no entry names is dropped with this map.
    const Templates templates = ReadTemplates(asset.at("templates"), resources);
    BlockAnimationData data;
    for (const auto& entry : asset.at("animations")) {
      AnimationInfo info{entry.at("key").get<std::string>(), TemplateNamed(templates, entry, "template"),
                         TemplateNamed(templates, entry, "sevenTemplate"),
                         entry.contains("rotation") ? AssetJson::Vector3Of(entry.at("rotation")) : stavo::Vector3::Zero()};
      // TemplateNamed accepts a missing member for the sake of "sevenTemplate"; the main template
      // is mandatory, so its absence is caught here.
      if (!info.animationTemplate) throw sys::FormatException("The animation \"" + info.key + "\" names no template.");
      data.animations.push_back(std::move(info));
    }
    return data;
  });
}

}  // namespace Plovix::Game
