#pragma once
// Finds the SDK's packages among the program's code modules and reads their descriptor classes: each
// descriptor's static text properties "PackageVersion" and (optionally) "ReleaseVersion" are the
// static operations "get_PackageVersion" and "get_ReleaseVersion" returning a sys::Object, registered
// in sys::TypeRegistry under the descriptor's full class name.

#include <span>
#include <string_view>

#include "Base/TypeRegistry.h"
#include "Sdk/Core/Release/CodeModules.h"
#include "Sdk/Core/Release/PackageDataManager.h"
#include "Sdk/Core/Release/ReleaseInfo.h"

namespace Qalvi::Core {

class QdkReleaseInfo {
 public:
  static constexpr std::string_view CurrentQdkVersion = "2024.1.1";
  static constexpr std::string_view QdkAssemblyPrefix = PackageDataManager::QdkAssemblyPrefix;
  static constexpr std::string_view QdkAssemblySuffix = PackageDataManager::QdkAssemblySuffix;

  // Over the process's code modules and type registry.
  static ReleaseInfo GetInfo();
  // Modules in load order. Nothing escapes: a missing or unreadable field counts as absent.
  static ReleaseInfo GetInfo(std::span<const CodeModule> modules, const sys::TypeRegistry& registry);
};

}  // namespace Qalvi::Core
