/*
 * Fills an icon from JSON text: AdJson turns the text into a map, and each read by name goes to
 * the matching member of an icon that starts with its defaults.
 */
#include "Sdk/Ads/Engine/BrandedHudIcon.h"

#include "Sdk/Ads/Engine/AdJson.h"

namespace Qalvi::QADE {

std::optional<BrandedHudIcon> BrandedHudIcon::CreateFromJson(const std::optional<std::string>& json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  BrandedHudIcon icon;
  fields.Read("url", icon.url);
  fields.Read("title", icon.title);
  fields.Read("subtext", icon.subtext);
  fields.Read("height", icon.height);
  fields.Read("width", icon.width);
  return icon;
}

}  // namespace Qalvi::QADE
