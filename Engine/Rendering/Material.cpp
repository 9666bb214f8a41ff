/*
 * Stores a material's properties in one map per type, where setting a name again replaces its
 * value and an unset name reads as nullopt or null. The setters leave changeCount as it is;
 * MarkChanged is a separate call.
 */
#include "Engine/Rendering/Material.h"

#include <utility>

namespace stavo {
namespace {

// Looks up by the view itself, so a string is built only for a new name.
template <class Map, class Value>
void Put(Map& map, std::string_view name, Value value) {
  if (auto found = map.find(name); found != map.end()) {
    found->second = std::move(value);
  } else {
    map.emplace(std::string(name), std::move(value));
  }
}

}  // namespace

// The comparison reads the member, which is declared before shader_ and so already holds the name
// moved out of the parameter.
Material::Material(std::string shaderName)
    : shaderName_(std::move(shaderName)),
      shader_(shaderName_ == kMaskShaderName ? MaterialShader::UIMask : MaterialShader::Default) {}

void Material::SetColor(std::string_view name, Color color) { Put(colors_, name, color); }

std::optional<Color> Material::GetColor(std::string_view name) const {
  const auto found = colors_.find(name);
  return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  Put(textures_, name, std::move(texture));
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second;
}

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }

std::optional<float> Material::GetFloat(std::string_view name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace stavo
