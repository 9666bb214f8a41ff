#pragma once
// The package records of the localisation library and of its engine-side part.

#include <string_view>

namespace Qalvi::Content::QLocalization {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qalvi.Content.QLocalization";
  static constexpr std::string_view PackageVersion = "2024.1.1";
};

namespace Stavo {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qalvi.Content.QLocalization.Stavo";
  static constexpr std::string_view PackageVersion = QLocalization::PackageInfo::PackageVersion;
};

}  // namespace Stavo

}  // namespace Qalvi::Content::QLocalization
