#pragma once
// Types and static operations found by their qualified names, cached for the life of the lookup:
// absent answers are cached too, so a name that failed to resolve stays unresolved. The names are
// constants of the program's own code (see sys::TypeRegistry), never text from outside.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "Base/TypeRegistry.h"
#include "Sdk/Core/Caching/AutoCache.h"

namespace Qalvi::Core::Util {

// A type the registry can make instances of, by its full name.
class ResolvedType {
 public:
  explicit ResolvedType(std::string fullName) : fullName_(std::move(fullName)) {}
  const std::string& FullName() const { return fullName_; }
  bool operator==(const ResolvedType&) const = default;

 private:
  std::string fullName_;
};

class TypeLookup {
 public:
  explicit TypeLookup(const sys::TypeRegistry& registry);
  TypeLookup(const TypeLookup&) = delete;
  TypeLookup& operator=(const TypeLookup&) = delete;

  std::optional<ResolvedType> ResolveType(const std::string& qualifiedTypeName) { return types_[qualifiedTypeName]; }

  // Static operations are told apart by name and signature; a static-only type needs no registered
  // constructor to have them.
  template <class Signature>
  std::function<Signature> ResolveStaticMethod(const std::string& qualifiedTypeName, const std::string& methodName) {
    const std::shared_ptr<MethodCache> methods = methodsByType_[qualifiedTypeName];
    const sys::TypeRegistry& registry = registry_;
    MethodKey key{methodName, std::type_index(typeid(Signature)), [&registry, qualifiedTypeName, methodName] {
                    return std::any(registry.FindStaticOperation<Signature>(qualifiedTypeName, methodName));
                  }};
    const std::any found = (*methods)[key];
    return std::any_cast<std::function<Signature>>(found);
  }

  const sys::TypeRegistry& Registry() const { return registry_; }

 private:
  struct MethodKey {
    std::string methodName;
    std::type_index signature;
    // How a miss finds the operation; not part of the key's identity.
    std::function<std::any()> find;

    bool operator==(const MethodKey& other) const {
      return methodName == other.methodName && signature == other.signature;
    }
  };
  struct MethodKeyHash {
    std::size_t operator()(const MethodKey& key) const {
      return std::hash<std::string>()(key.methodName) ^ (key.signature.hash_code() << 1);
    }
  };
  using MethodCache = AutoCache<MethodKey, std::any, MethodKeyHash>;

  const sys::TypeRegistry& registry_;
  AutoCache<std::string, std::optional<ResolvedType>> types_;
  AutoCache<std::string, std::shared_ptr<MethodCache>> methodsByType_;
};

}  // namespace Qalvi::Core::Util
