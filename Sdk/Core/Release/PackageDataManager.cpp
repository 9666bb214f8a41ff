#include "Sdk/Core/Release/PackageDataManager.h"

namespace Qalvi::Core {

namespace {

template <std::size_t N>
sys::OrderedMap<std::string, std::string> MapOf(const std::pair<const char*, const char*> (&rows)[N]) {
  sys::OrderedMap<std::string, std::string> map;
  for (const auto& [key, value] : rows) map.Add(key, value);
  return map;
}

}  // namespace

const sys::OrderedMap<std::string, std::string>& PackageDataManager::PackageClassNameToAnalyticsIdDictionary() {
  static const std::pair<const char*, const char*> rows[] = {
      {"Qalvi.Core.PackageInfo", "AA"},          {"Qalvi.Core.QLogger.PackageInfo", "AB"},
      {"Qalvi.Core.Json.PackageInfo", "AC"},     {"Qalvi.Core.Net.PackageInfo", "AD"},
      {"Qalvi.Core.Platform.PackageInfo", "AE"}, {"Qalvi.Qdk.PackageInfo", "AF"},
      {"Qalvi.Qid.PackageInfo", "AG"},           {"Qalvi.Ads.PackageInfo", "AH"},
      {"Qalvi.Localization.PackageInfo", "AI"},
  };
  static const auto map = MapOf(rows);
  return map;
}

const sys::OrderedMap<std::string, std::string>& PackageDataManager::AssemblyKeyToClassNameDictionary() {
  static const std::pair<const char*, const char*> rows[] = {
      {"CoreUtil", "Qalvi.Core.PackageInfo"},
      {"CoreStavo", "Qalvi.Core.PackageInfo"},
      {"QdkService", "Qalvi.Qdk.PackageInfo"},
  };
  static const auto map = MapOf(rows);
  return map;
}

const std::vector<std::string>& PackageDataManager::AssemblyPrefixFilter() {
  static const std::vector<std::string> prefixes = {"Stavo", "System", "Google", "Facebook", "AWS", "Mono"};
  return prefixes;
}

std::optional<std::string> PackageDataManager::GetPackageId(std::string_view packageName) {
  const std::string* id = PackageClassNameToAnalyticsIdDictionary().Find(std::string(packageName));
  return id ? std::optional<std::string>(*id) : std::nullopt;
}

std::optional<std::string> PackageDataManager::GetClassNameForAssemblyKey(std::string_view assemblyKey) {
  const std::string* className = AssemblyKeyToClassNameDictionary().Find(std::string(assemblyKey));
  return className ? std::optional<std::string>(*className) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> PackageDataManager::GetPackageNamesAndIds() {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, className] : AssemblyKeyToClassNameDictionary()) pairs.emplace_back(key, className);
  return pairs;
}

}  // namespace Qalvi::Core
