#pragma once
// The ad engine's lookups of plug-in types and static operations by qualified name. Names resolve only
// against the registry of constructible types compiled into the program (sys::TypeRegistry, through
// the core's ReflectionHelper): a name that text from the server gives is looked up there and never
// loads code. Unknown names fail and the callers take their fallbacks. Results are cached for the life
// of the process, absent ones too.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "Base/TypeRegistry.h"

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Core/Reflection/ReflectionHelper.h"

namespace Qalvi::QADE::Util {

class ReflectionHelper {
 public:
  using ResolvedType = Core::Util::ResolvedType;

  static bool TryResolveType(const std::string& qualifiedTypeName, std::optional<ResolvedType>& type) {
    return Core::Util::ReflectionHelper::TryResolveType(qualifiedTypeName, type);
  }

  template <class Signature>
  static bool TryResolveStaticMethod(const std::string& qualifiedTypeName, const std::string& methodName,
                                     std::function<Signature>& method) {
    return Core::Util::ReflectionHelper::TryResolveStaticMethod(qualifiedTypeName, methodName, method);
  }

  template <class T>
  static bool TryGetProperty(const std::string& qualifiedTypeName, const std::string& propertyName, T& value) {
    return Core::Util::ReflectionHelper::TryGetProperty(qualifiedTypeName, propertyName, value);
  }

  // A new instance of the registered type made from `args`, as T. A type that is registered but cannot
  // be made so (no fitting constructor, a throwing one, not a T) writes an error line and answers false.
  template <class T, class... Args>
  static bool TryResolve(const std::string& qualifiedTypeName, std::shared_ptr<T>& result, const Args&... args) {
    result = nullptr;
    std::optional<ResolvedType> type;
    if (!TryResolveType(qualifiedTypeName, type)) return false;
    const std::vector<sys::Object> arguments = {sys::Object(args)...};
    result = sys::TypeRegistry::Process().TryCreate<T>(qualifiedTypeName, arguments);
    if (result) return true;
    AdLogger::Error("Exception creating instance via ReflectionHelper.TryResolve(): " + qualifiedTypeName +
                    " could not be made from the given arguments");
    return false;
  }
};

}  // namespace Qalvi::QADE::Util
