#include "Sdk/Core/Release/QdkReleaseInfo.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Base/Object.h"
#include "Sdk/Core/Release/PackageDataManager.h"

namespace Qalvi::Core {

namespace {

using Platform::Version;

// What the package table knows as descriptor classes, each once, in table order.
std::vector<std::string> DescriptorClassNames() {
  std::vector<std::string> names;
  const auto addOnce = [&names](const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  };
  for (const auto& [className, id] : PackageDataManager::PackageClassNameToAnalyticsIdDictionary()) addOnce(className);
  for (const auto& [key, className] : PackageDataManager::AssemblyKeyToClassNameDictionary()) addOnce(className);
  return names;
}

bool IsFiltered(std::string_view moduleName) {
  return std::ranges::any_of(PackageDataManager::AssemblyPrefixFilter(),
                             [moduleName](const std::string& prefix) { return moduleName.starts_with(prefix); });
}

// The key of an SDK module's name (the part between prefix and suffix); none for other modules.
std::optional<std::string> SdkModuleKey(std::string_view moduleName) {
  const auto prefix = QdkReleaseInfo::QdkAssemblyPrefix;
  const auto suffix = QdkReleaseInfo::QdkAssemblySuffix;
  if (moduleName.size() <= prefix.size() + suffix.size()) return std::nullopt;
  if (!moduleName.starts_with(prefix) || !moduleName.ends_with(suffix)) return std::nullopt;
  return std::string(moduleName.substr(prefix.size(), moduleName.size() - prefix.size() - suffix.size()));
}

class PackageReader {
 public:
  PackageReader(const sys::TypeRegistry& registry, ReleaseInfo& info) : registry_(registry), info_(info) {}

  void Read(const std::string& className) {
    const auto id = PackageDataManager::GetPackageId(className);
    const auto packageVersion = VersionField(className, "get_PackageVersion");
    if (id && packageVersion) info_.AddPackage(PackageVersionIdentifier(*packageVersion, *id));
    const auto releaseVersion = VersionField(className, "get_ReleaseVersion");
    if (releaseVersion) {
      releaseVersions_.push_back(*releaseVersion);
    } else if (packageVersion) {
      releaseVersions_.push_back(*packageVersion);
    }
  }

  std::optional<Version> GreatestReleaseVersion() const {
    if (releaseVersions_.empty()) return std::nullopt;
    return *std::ranges::max_element(releaseVersions_);
  }

 private:
  std::optional<Version> VersionField(const std::string& className, const std::string& getter) const {
    const auto read = registry_.FindStaticOperation<sys::Object()>(className, getter);
    if (!read) return std::nullopt;
    try {
      const sys::Object value = read();
      const std::string* text = value.As<std::string>();
      return text ? Version::TryParse(*text) : std::nullopt;
    } catch (...) {
      return std::nullopt;  // a descriptor that fails to answer has no version
    }
  }

  const sys::TypeRegistry& registry_;
  ReleaseInfo& info_;
  std::vector<Version> releaseVersions_;
};

}  // namespace

ReleaseInfo QdkReleaseInfo::GetInfo() {
  const std::vector<CodeModule> modules = CodeModules::Process().All();
  return GetInfo(modules, sys::TypeRegistry::Process());
}

ReleaseInfo QdkReleaseInfo::GetInfo(std::span<const CodeModule> modules, const sys::TypeRegistry& registry) {
  std::vector<const CodeModule*> sdkModules;
  std::vector<const CodeModule*> otherModules;
  for (const CodeModule& module : modules) {
    if (IsFiltered(module.Name)) continue;
    (SdkModuleKey(module.Name) ? sdkModules : otherModules).push_back(&module);
  }

  ReleaseInfo info(*Version::TryParse(CurrentQdkVersion));
  PackageReader reader(registry, info);
  std::set<std::string> processed;
  for (const CodeModule* module : sdkModules) {
    const std::string key = *SdkModuleKey(module->Name);
    std::optional<std::string> className = "Qalvi." + key + ".PackageInfo";
    if (!module->Holds(*className)) className = PackageDataManager::GetClassNameForAssemblyKey(key);
    if (!className || !module->Holds(*className)) continue;
    processed.insert(*className);
    reader.Read(*className);
  }

  std::vector<std::string> remaining;
  std::ranges::copy_if(DescriptorClassNames(), std::back_inserter(remaining),
                       [&processed](const std::string& name) { return !processed.contains(name); });
  for (const CodeModule* module : otherModules) {
    if (remaining.empty()) break;
    std::vector<std::string> stillMissing;
    for (const std::string& className : remaining) {
      if (module->Holds(className)) {
        reader.Read(className);
      } else {
        stillMissing.push_back(className);
      }
    }
    remaining = std::move(stillMissing);
  }

  if (const auto greatest = reader.GreatestReleaseVersion()) info.QdkVersion = *greatest;
  return info;
}

}  // namespace Qalvi::Core
