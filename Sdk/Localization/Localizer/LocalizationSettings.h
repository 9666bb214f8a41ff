#pragma once
// The settings the translator and every localizer it makes share: where the list of a locale's
// packages lives and what a missing message turns into. Set once before the translator loads; read
// by every lookup afterwards.

#include <string>

namespace Qalvi::Content::QLocalization {

struct LocalizationSettings {
  // The resource that lists a locale's package paths, one a line.
  std::string ManifestFile = "Localization/manifest";
  // A missing or empty message comes back as "[" + key + "]" instead of nothing.
  bool MissingStringsReturnToken = true;
};

}  // namespace Qalvi::Content::QLocalization
