#include "Sdk/Core/Release/ReleaseInfo.h"

#include <algorithm>

#include "Base/Format.h"

namespace Qalvi::Core {

std::string ReleaseInfo::VersionStatString() const {
  return sys::Format("{0}-{1}-{2}", QdkVersion.Major(), QdkVersion.Minor(), QdkVersion.Build());
}

std::string ReleaseInfo::PackageStatString() {
  std::ranges::stable_sort(packages_, {}, &PackageVersionIdentifier::Id);
  std::string text;
  for (std::size_t i = 0; i < packages_.size(); ++i) {
    if (i > 0) text += ';';
    text += sys::Format("{0}-{1}", packages_[i].Id, packages_[i].Version.ToString());
  }
  return text;
}

}  // namespace Qalvi::Core
