#pragma once
// Which SDK release and which SDK packages, with their versions, a running program holds.

#include <string>
#include <utility>
#include <vector>

#include "Sdk/Core/Platform/Version.h"

namespace Qalvi::Core {

class PackageVersionIdentifier {
 public:
  PackageVersionIdentifier(Platform::Version version, std::string id)
      : Version(std::move(version)), Id(std::move(id)) {}

  Platform::Version Version;
  // The package's two-letter id.
  std::string Id;
};

class ReleaseInfo {
 public:
  explicit ReleaseInfo(Platform::Version qdkVersion) : QdkVersion(std::move(qdkVersion)) {}

  Platform::Version QdkVersion;

  // In the order added.
  const std::vector<PackageVersionIdentifier>& Packages() const { return packages_; }
  // "major-minor-build" of QdkVersion.
  std::string VersionStatString() const;
  // The packages sorted by id (the collection stays sorted), each "id-version", joined by ";".
  std::string PackageStatString();

  void AddPackage(PackageVersionIdentifier package) { packages_.push_back(std::move(package)); }

 private:
  std::vector<PackageVersionIdentifier> packages_;
};

}  // namespace Qalvi::Core
