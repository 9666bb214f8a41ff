#pragma once
// Named settings contexts: context name → key → value of any type. Untyped reads answer none for a
// missing context or key; typed reads report why they failed. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Base/Object.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Context/KeyValueContainer.h"

namespace TovelGames::Framework::Core {

class Context {
 public:
  using Container = KeyValueContainer<std::string, sys::Object>;

  // The process-wide store.
  static Context& GetInstance();
  // Empties the process-wide store, as if it were made anew; references to it stay valid.
  static void Destroy();

  Context() = default;

  // Throws TVException 60400007 for an empty name. A missing context, or any context when
  // forceOverrideFlag is set, gets a new empty container.
  void CreateContext(std::string_view contextKey, bool forceOverrideFlag = false);
  bool HasContext(std::string_view contextKey) const;
  // False for an empty name or a missing context; else true, also when an existing value was kept.
  bool PutData(std::string_view contextKey, std::string_view dataKey, sys::Object dataValue,
               bool updateIfExists = false);
  void RemoveData(std::string_view contextKey, std::string_view dataKey);
  bool ContainsData(std::string_view contextKey, std::string_view dataKey) const;
  sys::Object GetData(std::string_view contextKey, std::string_view dataKey) const;

  // Reads a value stored exactly as T (an int32 does not read as an int64 or an enumeration).
  template <class T>
  bool TryGet(std::string_view contextKey, std::string_view dataKey, T& data,
              std::optional<std::string>& errorMessage) const {
    data = T{};
    errorMessage.reset();
    if (!HasContext(contextKey)) {
      errorMessage = ContextNotFoundMessage(contextKey);
      return false;
    }
    if (!ContainsData(contextKey, dataKey)) {
      errorMessage = DataNotFoundMessage(contextKey, dataKey);
      return false;
    }
    const sys::Object value = GetData(contextKey, dataKey);
    if (const T* typed = value.As<T>()) {
      data = *typed;
      return true;
    }
    errorMessage = TypeMismatchMessage(sys::TypeName<T>(), value.TypeFullName());
    return false;
  }

  template <class T>
  bool TryGet(std::string_view contextKey, std::string_view dataKey, T& data) const {
    std::optional<std::string> ignored;
    return TryGet(contextKey, dataKey, data, ignored);
  }

 private:
  static std::string ContextNotFoundMessage(std::string_view contextKey);
  static std::string DataNotFoundMessage(std::string_view contextKey, std::string_view dataKey);
  static std::string TypeMismatchMessage(std::string_view requested, std::string_view actual);

  const Container* Find(std::string_view contextKey) const;
  Container* Find(std::string_view contextKey);

  std::unordered_map<std::string, Container> contextMap_;
};

}  // namespace TovelGames::Framework::Core
