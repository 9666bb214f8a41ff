/*
 * Keeps two maps under one reader-writer lock: factories by type name, and operations by type
 * name, operation name and signature. Changes take the lock exclusively, while lookups share it
 * and return copies, so the header's templates call a factory with no lock held.
 */
#include "Base/TypeRegistry.h"

namespace sys {

TypeRegistry& TypeRegistry::Process() {
  // Never destroyed: registrars and lookups may run during static initialisation and destruction.
  static TypeRegistry* const registry = new TypeRegistry();
  return *registry;
}

bool TypeRegistry::AddType(std::string fullName, Factory factory) {
  std::unique_lock lock(mutex_);
  // emplace leaves an existing entry untouched and reports false, which is how the first
  // registration wins.
  return types_.emplace(std::move(fullName), std::move(factory)).second;
}

bool TypeRegistry::AddOperation(OperationKey key, std::any operation) {
  std::unique_lock lock(mutex_);
  return operations_.emplace(std::move(key), std::move(operation)).second;
}

bool TypeRegistry::Unregister(std::string_view fullName) {
  std::unique_lock lock(mutex_);
  bool removed = false;
  if (auto type = types_.find(fullName); type != types_.end()) {
    types_.erase(type);
    removed = true;
  }
  for (auto operation = operations_.begin(); operation != operations_.end();) {
    // Operations may be registered under a name that has no type, so removing one counts as
    // success by itself.
    if (std::get<0>(operation->first) == fullName) {
      operation = operations_.erase(operation);
      removed = true;
    } else {
      ++operation;
    }
  }
  return removed;
}

bool TypeRegistry::HasType(std::string_view fullName) const {
  std::shared_lock lock(mutex_);
  return types_.find(fullName) != types_.end();
}

TypeRegistry::Factory TypeRegistry::FactoryOf(std::string_view fullName) const {
  std::shared_lock lock(mutex_);
  const auto type = types_.find(fullName);
  return type == types_.end() ? Factory() : type->second;
}

std::any TypeRegistry::OperationOf(std::string_view typeName, std::string_view operationName,
                                   std::type_index signature) const {
  std::shared_lock lock(mutex_);
  // The signature is part of the key, so asking with another signature finds nothing rather than a
  // function of the wrong type.
  const auto operation = operations_.find(OperationKey(std::string(typeName), std::string(operationName), signature));
  return operation == operations_.end() ? std::any() : operation->second;
}

}  // namespace sys
