#pragma once
// How a UI graphic is shaded: a shader by name with named colour, texture and float properties. The
// renderer knows two shaders: the default (the graphic's colour × its picture × "_Color") and "UI/Mask"
// ("_Color" wherever the texture "_MaskTex" is transparent, nothing where it is opaque). Shared through
// shared_ptr by the graphics that use it; main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Texture.h"

namespace stavo {

enum class MaterialShader { Default, UIMask };

class Material {
 public:
  static constexpr std::string_view kMaskShaderName = "UI/Mask";

  explicit Material(std::string shaderName = "UI/Default");

  const std::string& shaderName() const { return shaderName_; }
  // The shader the renderer runs: an unknown name runs the default.
  MaterialShader shader() const { return shader_; }

  void SetColor(std::string_view name, Color color);
  std::optional<Color> GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  std::optional<float> GetFloat(std::string_view name) const;

  // Marks the properties as changed for what caches anything drawn with them; counts the marks.
  void MarkChanged() { ++changes_; }
  std::uint64_t changeCount() const { return changes_; }

 private:
  std::string shaderName_;
  MaterialShader shader_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
  std::uint64_t changes_ = 0;
};

}  // namespace stavo
