#pragma once
// Hide flags of scene objects, with the engine's bit values (HideAndDontSave = 61).

#include <cstdint>

namespace stavo {

enum class HideFlags : std::uint32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(HideFlags flags, HideFlags mask) {
  return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(mask)) != 0;
}

// Hidden objects are left out of find-by-name, find-by-type and scene enumeration.
constexpr bool IsHidden(HideFlags flags) { return HasAny(flags, HideFlags::HideInHierarchy); }
// Objects that are not saved with the scene do not belong to it, so no scene load destroys them.
constexpr bool SurvivesSceneLoads(HideFlags flags) { return HasAny(flags, HideFlags::DontSaveInBuild); }

}  // namespace stavo
