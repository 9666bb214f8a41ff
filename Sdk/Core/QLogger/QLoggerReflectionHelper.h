#pragma once
// Reaches optional components by their full name, so that the logger core needs neither the engine
// console appender nor the storage profiler at build time and still uses them when the program has them.
// The names are the constants below; nothing from outside the program is ever looked up.

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "Base/Object.h"
#include "Base/TypeRegistry.h"

namespace Qalvi::Core::QLogger {

class QLoggerReflectionHelper {
 public:
  static constexpr std::string_view kStavoConsoleAppender = "Qalvi.Core.QLogger.StavoConsoleAppender";
  static constexpr std::string_view kStorageProfiler = "Qalvi.Core.Util.Storage.Profiling.StorageProfiler";
  // The engine's console; its static "LogError" takes the text of an error line.
  static constexpr std::string_view kEngineConsole = "stavo.Console";

  // A new instance made with the constructor that fits `arguments`, seen as T; false and no instance on
  // any failure (unknown type, no fitting constructor, a throwing constructor, not a T).
  template <class T>
  static bool TryResolve(std::string_view typeName, std::span<const sys::Object> arguments,
                         std::shared_ptr<T>& result) {
    result = Registry().TryCreate<T>(typeName, arguments);
    return result != nullptr;
  }

  // The static operation of that name and signature; false and an empty function when there is none.
  template <class Signature>
  static bool TryResolveStaticMethod(std::string_view typeName, std::string_view operationName,
                                     std::function<Signature>& result) {
    result = Registry().FindStaticOperation<Signature>(typeName, operationName);
    return static_cast<bool>(result);
  }

 private:
  static sys::TypeRegistry& Registry() { return sys::TypeRegistry::Process(); }
};

}  // namespace Qalvi::Core::QLogger
