#include "Sdk/Core/Qdk/QdkBuilder.h"

#include <algorithm>
#include <mutex>

#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Qdk/ApplicationException.h"
#include "Sdk/Core/Qdk/QdkDependency.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Core/Qdk/QdkStates.h"

namespace Qalvi::Core::Util {

using QLogger::Log;

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool HasModuleNamed(const std::vector<QdkModuleType>& modules, std::string_view className) {
  return std::any_of(modules.begin(), modules.end(), [&](const QdkModuleType& module) {
    return EqualsIgnoringCase(module.Key().ShortName(), className);
  });
}

std::string UnionText(const std::string& moduleName, const Qdk::DependencyUnionExpectedAttribute& expected,
                      std::string_view verb) {
  return "The class " + moduleName + std::string(verb) + expected.ThenRequiredDependencyClassName() + " if " +
         expected.IfPresentDependencyClassName() + " is registered. Please either register the package " +
         expected.ThenRequiredPackageName() + " containing " + expected.ThenRequiredDependencyClassName() +
         " or remove the package " + expected.IfPresentPackageName() + " containing " +
         expected.IfPresentDependencyClassName();
}

struct ModuleCatalogState {
  std::mutex mutex;
  std::vector<QdkModuleType> modules;
};

ModuleCatalogState& Catalog() {
  static ModuleCatalogState catalog;
  return catalog;
}

}  // namespace

bool Qdk::BuilderState::IsRegistered(const QdkTypeKey& module) const {
  return std::any_of(DependenciesRegistered.begin(), DependenciesRegistered.end(),
                     [&](const QdkModuleType& registered) { return registered.Key() == module; });
}

Qdk::Builder::Builder(std::shared_ptr<QdkSettings> settings) : state_(std::make_shared<BuilderState>()) {
  Set<QdkSettings>(std::move(settings));
}

void Qdk::Builder::Register(const QdkModuleType& type) {
  RequireType(type.Key());
  if (state_->IsRegistered(type.Key())) return;
  // Marked before its prerequisites are walked, so a cycle among modules ends.
  state_->DependenciesRegistered.push_back(type);
  const std::shared_ptr<IDependency> module = type.Create();
  for (const QdkModuleType& prerequisite : module->Dependencies()) Register(prerequisite);
  Log<Qdk>::Trace("Registering {0}", type.Key().ShortName());
  module->Init(*this);
}

void Qdk::Builder::RegisterAll(ITypeLocator* locator) {
  DefaultTypeLocator defaultLocator;
  for (const QdkModuleType& type : (locator ? *locator : defaultLocator).GetTypes()) Register(type);
}

void Qdk::Builder::SetFactory(const QdkTypeKey& type, ObjectFactory factory) {
  RequireType(type);
  RequireCallable(factory, "factory");
  Log<Qdk>::Trace("Setting factory to {0}", type.ShortName());
  state_->FactoryMethods.Set(type, std::move(factory));
}

void Qdk::Builder::AddDecorator(const QdkTypeKey& type, ObjectDecorator decorator) {
  RequireType(type);
  RequireCallable(decorator, "decorator");
  Log<Qdk>::Trace("Adding decorator to {0}", type.ShortName());
  state_->DecoratorLists[type].push_back(std::move(decorator));
}

bool Qdk::Builder::RemoveDecorators(const QdkTypeKey& type) {
  RequireType(type);
  Log<Qdk>::Trace("Removing decorators from {0}", type.ShortName());
  return state_->DecoratorLists.erase(type) > 0;
}

void Qdk::Builder::OnDispose(const QdkTypeKey& type, ObjectDisposalAction action) {
  RequireType(type);
  RequireCallable(action, "action");
  Log<Qdk>::Trace("OnDispose {0}", type.ShortName());
  state_->InstancesDisposalActions[type].push_back(std::move(action));
}

Qdk Qdk::Builder::Build(bool validateDependencyUnions) {
  auto qdkState = std::make_shared<QdkState>();
  qdkState->InstancesDisposalActions = state_->InstancesDisposalActions;
  qdkState->Leases = state_->Leases;
  const Initializer initializer(state_, qdkState);
  if (validateDependencyUnions) ValidateDependencyUnions();
  // A copy of the keys: a factory may register further factories while the build walks them.
  std::vector<QdkTypeKey> types;
  for (const auto& [type, factory] : state_->FactoryMethods) types.push_back(type);
  for (const QdkTypeKey& type : types) initializer.Get(type);
  return Qdk(std::move(qdkState));
}

int Qdk::Builder::StateDependencies() const { return static_cast<int>(state_->DependenciesRegistered.size()); }

void Qdk::Builder::ValidateDependencyUnions() const {
  const auto& modules = state_->DependenciesRegistered;
  for (const QdkModuleType& module : modules) {
    for (const DependencyUnionExpectedAttribute& expected : module.Unions()) {
      if (!HasModuleNamed(modules, expected.IfPresentDependencyClassName()) ||
          HasModuleNamed(modules, expected.ThenRequiredDependencyClassName())) {
        continue;
      }
      const std::string moduleName = module.Key().ShortName();
      Log<DependencyUnionExpectedAttribute>::Warn("{0}", UnionText(moduleName, expected, " suggests ") +
                                                             " to remove this warning.");
      if (expected.IsRequired()) throw ApplicationException(UnionText(moduleName, expected, " requires "));
    }
  }
}

std::vector<QdkModuleType> Qdk::Builder::DefaultTypeLocator::GetTypes() { return QdkModuleCatalog::Declared(); }

void QdkModuleCatalog::Declare(QdkModuleType type) {
  std::lock_guard lock(Catalog().mutex);
  Catalog().modules.push_back(std::move(type));
}

std::vector<QdkModuleType> QdkModuleCatalog::Declared() {
  std::lock_guard lock(Catalog().mutex);
  return Catalog().modules;
}

}  // namespace Qalvi::Core::Util
