#pragma once
// Types and static operations found by their full name at run time, for code that must use a component
// when the program has it without depending on it at build time. The code that defines a component
// registers it (usually through a TypeRegistrar object in its own source file); lookups of names nobody
// registered answer none. Names are constants of the program's own code: never look up a name that
// comes from outside (a file, a server, the user), since that would let data choose which code runs.
//
//   const sys::TypeRegistrar kRegistration([](sys::TypeRegistry& registry) {
//     registry.RegisterType<Appender, IAppender>("My.Appender");
//     registry.RegisterStaticOperation<bool()>("My.Profiler", "get_IsEnabled", [] { return false; });
//   });

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "Base/Object.h"

namespace sys {

// The constructor parameters of a registered type: an instance is made only from arguments that hold
// exactly these types, in this order.
template <class... Parameters>
struct ConstructorParameters {};

class TypeRegistry {
 public:
  // The registry the program's own code fills during static initialisation.
  static TypeRegistry& Process();

  TypeRegistry() = default;
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // Registers `Concrete` under `fullName`, made with its constructor of `Parameters` and handed out as
  // itself or as any of `Views` (its bases). False, keeping the first registration, when the name is taken.
  template <class Concrete, class... Views, class... Parameters>
  bool RegisterType(std::string fullName, ConstructorParameters<Parameters...> = {});

  // Registers a static operation of the type `typeName`; operations are told apart by name and signature.
  // False, keeping the first registration, when that operation is registered already.
  template <class Signature>
  bool RegisterStaticOperation(std::string typeName, std::string operationName, std::function<Signature> operation);

  // Forgets a type and its static operations; false when nothing was registered under the name.
  bool Unregister(std::string_view fullName);

  bool HasType(std::string_view fullName) const;

  // A new instance of the type registered under `fullName`, seen as `View`; none when the name is unknown,
  // the type is not registered as a `View`, the arguments do not fit its constructor, or it throws.
  template <class View>
  std::shared_ptr<View> TryCreate(std::string_view fullName, std::span<const Object> arguments = {}) const;

  // The static operation of that name and signature; an empty function when there is none.
  template <class Signature>
  std::function<Signature> FindStaticOperation(std::string_view typeName, std::string_view operationName) const;

 private:
  // Makes an instance as one of the registered views (the std::any holds a std::shared_ptr<View>), or
  // leaves it empty when the arguments do not fit.
  using Factory = std::function<std::any(std::span<const Object> arguments, std::type_index view)>;
  using OperationKey = std::tuple<std::string, std::string, std::type_index>;

  template <class Concrete, class... Parameters, std::size_t... Indexes>
  static std::shared_ptr<Concrete> Construct(std::span<const Object> arguments, std::index_sequence<Indexes...>);
  template <class Concrete, class... Views>
  static std::any AsView(const std::shared_ptr<Concrete>& instance, std::type_index view);

  bool AddType(std::string fullName, Factory factory);
  bool AddOperation(OperationKey key, std::any operation);
  Factory FactoryOf(std::string_view fullName) const;
  std::any OperationOf(std::string_view typeName, std::string_view operationName, std::type_index signature) const;

  mutable std::shared_mutex mutex_;
  std::map<std::string, Factory, std::less<>> types_;
  std::map<OperationKey, std::any> operations_;
};

// Registers into TypeRegistry::Process() when constructed; meant for a static object in the source file
// of the registered code.
class TypeRegistrar {
 public:
  explicit TypeRegistrar(const std::function<void(TypeRegistry&)>& registration) {
    registration(TypeRegistry::Process());
  }
};

template <class Concrete, class... Parameters, std::size_t... Indexes>
std::shared_ptr<Concrete> TypeRegistry::Construct(std::span<const Object> arguments, std::index_sequence<Indexes...>) {
  if (arguments.size() != sizeof...(Parameters)) return nullptr;
  if (!(arguments[Indexes].template Is<Parameters>() && ...)) return nullptr;
  return std::make_shared<Concrete>(*arguments[Indexes].template As<Parameters>()...);
}

template <class Concrete, class... Views>
std::any TypeRegistry::AsView(const std::shared_ptr<Concrete>& instance, std::type_index view) {
  std::any result;
  auto offer = [&]<class View>() {
    if (!result.has_value() && view == std::type_index(typeid(View))) result = std::shared_ptr<View>(instance);
  };
  offer.template operator()<Concrete>();
  (offer.template operator()<Views>(), ...);
  return result;
}

template <class Concrete, class... Views, class... Parameters>
bool TypeRegistry::RegisterType(std::string fullName, ConstructorParameters<Parameters...>) {
  static_assert((std::is_base_of_v<Views, Concrete> && ...), "every view must be a base of the registered type");
  Factory factory = [](std::span<const Object> arguments, std::type_index view) -> std::any {
    const bool offered = view == std::type_index(typeid(Concrete)) || ((view == std::type_index(typeid(Views))) || ...);
    if (!offered) return {};
    auto instance = Construct<Concrete, Parameters...>(arguments, std::index_sequence_for<Parameters...>{});
    if (!instance) return {};
    return AsView<Concrete, Views...>(instance, view);
  };
  return AddType(std::move(fullName), std::move(factory));
}

template <class Signature>
bool TypeRegistry::RegisterStaticOperation(std::string typeName, std::string operationName,
                                           std::function<Signature> operation) {
  if (!operation) return false;
  return AddOperation({std::move(typeName), std::move(operationName), std::type_index(typeid(Signature))},
                      std::any(std::move(operation)));
}

template <class View>
std::shared_ptr<View> TypeRegistry::TryCreate(std::string_view fullName, std::span<const Object> arguments) const {
  const Factory factory = FactoryOf(fullName);
  if (!factory) return nullptr;
  try {
    const std::any made = factory(arguments, std::type_index(typeid(View)));
    return made.has_value() ? std::any_cast<std::shared_ptr<View>>(made) : nullptr;
  } catch (...) {
    return nullptr;  // a throwing constructor means no instance
  }
}

template <class Signature>
std::function<Signature> TypeRegistry::FindStaticOperation(std::string_view typeName,
                                                           std::string_view operationName) const {
  const std::any operation = OperationOf(typeName, operationName, std::type_index(typeid(Signature)));
  return operation.has_value() ? std::any_cast<std::function<Signature>>(operation) : std::function<Signature>();
}

}  // namespace sys
