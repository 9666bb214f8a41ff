#pragma once
// Collects module registrations, factories, decorators and disposal actions until Build.

#include <memory>
#include <vector>

#include "Sdk/Core/Qdk/Qdk.h"
#include "Sdk/Core/Qdk/QdkModuleType.h"
#include "Sdk/Core/Qdk/QdkSettings.h"

namespace Qalvi::Core::Util {

class Qdk::Builder {
 public:
  // The module types that RegisterAll registers.
  class ITypeLocator {
   public:
    virtual ~ITypeLocator() = default;
    virtual std::vector<QdkModuleType> GetTypes() = 0;
  };
  class DefaultTypeLocator;

  // Serves `settings` as QdkSettings.
  explicit Builder(std::shared_ptr<QdkSettings> settings);

  // Registers the module and, before its Init, its prerequisites (depth first); each module once.
  template <class Module>
  void Register() {
    Register(QdkModuleType::Of<Module>());
  }
  void Register(const QdkModuleType& type);
  // Every module the locator yields, in order; the process's declared modules when none is given.
  void RegisterAll(ITypeLocator* locator = nullptr);

  template <class T>
  void Set(QdkHandle<T> instance) {
    SetFactory(QdkTypeKey::Of<T>(), [instance](const Initializer&) { return QdkInstance::Of<T>(instance); });
  }
  template <class T>
  void SetFactory(Factory<T> factory) {
    SetFactory(QdkTypeKey::Of<T>(), Erase<T>(std::move(factory)));
  }
  void SetFactory(const QdkTypeKey& type, ObjectFactory factory);

  template <class T>
  void AddDecorator(Decorator<T> decorator) {
    AddDecorator(QdkTypeKey::Of<T>(), Erase<T>(std::move(decorator)));
  }
  void AddDecorator(const QdkTypeKey& type, ObjectDecorator decorator);

  // True when the type had decorators.
  template <class T>
  bool RemoveDecorators() {
    return RemoveDecorators(QdkTypeKey::Of<T>());
  }
  bool RemoveDecorators(const QdkTypeKey& type);

  template <class T>
  void OnDispose(DisposalAction<T> action) {
    OnDispose(QdkTypeKey::Of<T>(), Erase<T>(std::move(action)));
  }
  void OnDispose(const QdkTypeKey& type, ObjectDisposalAction action);

  // Constructs every registered service into a new container; an error of any factory or decorator
  // ends the build and passes on.
  Qdk Build(bool validateDependencyUnions = true);

  // The number of registered modules.
  int StateDependencies() const;

 private:
  void ValidateDependencyUnions() const;

  std::shared_ptr<BuilderState> state_;
};

// Yields the modules declared to QdkModuleCatalog, in declaration order.
class Qdk::Builder::DefaultTypeLocator : public Qdk::Builder::ITypeLocator {
 public:
  std::vector<QdkModuleType> GetTypes() override;
};

// The process's registration modules, declared by the source files that define them:
//   const QdkModuleDeclaration kDeclaration(QdkModuleType::Of<MyModule>());
class QdkModuleCatalog {
 public:
  static void Declare(QdkModuleType type);
  static std::vector<QdkModuleType> Declared();
};

struct QdkModuleDeclaration {
  explicit QdkModuleDeclaration(QdkModuleType type) { QdkModuleCatalog::Declare(std::move(type)); }
};

}  // namespace Qalvi::Core::Util
