#pragma once
// The table of the SDK's packages: each package's descriptor class (a namespace of the SDK followed by
// ".PackageInfo") with its two-letter id, and the descriptor classes of the code modules whose class
// name does not follow from their key.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/OrderedMap.h"

namespace Qalvi::Core {

class PackageDataManager {
 public:
  static constexpr std::string_view QdkAssemblyPrefix = "Qalvi.CSharp.";
  static constexpr std::string_view QdkAssemblySuffix = ".Source";

  static const sys::OrderedMap<std::string, std::string>& PackageClassNameToAnalyticsIdDictionary();
  static const sys::OrderedMap<std::string, std::string>& AssemblyKeyToClassNameDictionary();
  // Code modules whose names start with one of these are never examined.
  static const std::vector<std::string>& AssemblyPrefixFilter();

  // The id of a descriptor class's full name; none when the class is not in the table.
  static std::optional<std::string> GetPackageId(std::string_view packageName);
  static std::optional<std::string> GetClassNameForAssemblyKey(std::string_view assemblyKey);
  // (key, class name) for each entry of AssemblyKeyToClassNameDictionary, in its order.
  static std::vector<std::pair<std::string, std::string>> GetPackageNamesAndIds();
};

}  // namespace Qalvi::Core
