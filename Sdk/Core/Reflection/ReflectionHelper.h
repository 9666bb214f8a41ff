#pragma once
// Lets the engine-neutral core reach engine-side classes by their qualified names when the program
// has them, through the process's sys::TypeRegistry. Lookups are cached for the life of the process
// (absent answers too). A static property "Name" is the static operation "get_Name" returning a
// sys::Object.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Base/Object.h"
#include "Base/TypeName.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Reflection/TypeLookup.h"

namespace Qalvi::Core::Util {

class ReflectionHelper {
 public:
  static bool TryResolveType(const std::string& qualifiedTypeName, std::optional<ResolvedType>& type) {
    type = Lookup().ResolveType(qualifiedTypeName);
    return type.has_value();
  }

  template <class Signature>
  static bool TryResolveStaticMethod(const std::string& qualifiedTypeName, const std::string& methodName,
                                     std::function<Signature>& method) {
    method = Lookup().ResolveStaticMethod<Signature>(qualifiedTypeName, methodName);
    return static_cast<bool>(method);
  }

  // True when the type has the property, even when its value is not a T (`value` then stays T's zero).
  template <class T>
  static bool TryGetProperty(const std::string& qualifiedTypeName, const std::string& propertyName, T& value) {
    value = T{};
    const auto getter = Lookup().ResolveStaticMethod<sys::Object()>(qualifiedTypeName, "get_" + propertyName);
    if (!getter) return false;
    const sys::Object read = getter();
    if (const T* typed = read.As<T>()) value = *typed;
    return true;
  }

  // A new instance made with the registered constructor that takes `args`, seen as T. Any failure
  // (no fitting constructor, a throwing one, not a T) is logged at debug level and answers false.
  template <class T, class... Args>
  static bool TryResolve(const std::string& qualifiedTypeName, std::shared_ptr<T>& result, const Args&... args) {
    result = nullptr;
    if (!Lookup().ResolveType(qualifiedTypeName)) return false;
    const std::vector<sys::Object> arguments = {sys::Object(args)...};
    result = Lookup().Registry().TryCreate<T>(qualifiedTypeName, arguments);
    if (result) return true;
    const auto error = std::make_exception_ptr(sys::InvalidOperationException(
        sys::Format("{0} could not be made as {1} from {2} argument(s).", qualifiedTypeName, sys::TypeName<T>(),
                    static_cast<int>(sizeof...(Args)))));
    QLogger::Log<T>::Debug(error, "Exception creating instance via ReflectionHelper.TryResolve():");
    return false;
  }

 private:
  static TypeLookup& Lookup();
};

}  // namespace Qalvi::Core::Util
