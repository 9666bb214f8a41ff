#include "Sdk/Core/Reflection/TypeLookup.h"

namespace Qalvi::Core::Util {

TypeLookup::TypeLookup(const sys::TypeRegistry& registry)
    : registry_(registry),
      types_([this](const std::string& name) -> std::optional<ResolvedType> {
        if (name.empty() || !registry_.HasType(name)) return std::nullopt;
        return ResolvedType(name);
      }),
      methodsByType_([](const std::string&) {
        return std::make_shared<MethodCache>([](const MethodKey& key) { return key.find(); });
      }) {}

}  // namespace Qalvi::Core::Util
