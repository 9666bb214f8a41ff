#pragma once
// The parent company's service container. Registration modules (Qdk::Dependency) put factories,
// decorators and disposal actions on a Qdk::Builder; Build constructs every registered service at once,
// in order of first registration, and the built Qdk serves one shared instance per type key:
//
//   Qdk::Builder builder(std::make_shared<QdkSettings>("app", "1.0"));
//   builder.Register<QdkDependencyCoreUtil>();
//   builder.SetFactory<IClock>([](const Qdk::Initializer& init) { return std::make_shared<Clock>(); });
//   Qdk qdk = builder.Build();
//   std::shared_ptr<IClock> clock = qdk.Get<IClock>();
//
// Misuse raises: ArgumentNullException for a null type or callable, InvalidOperationException for a
// type without factory or a construction cycle, ApplicationException for a required module union.
// Only disposal swallows errors, logging each one. No locks: register and build on one thread; after
// the build Get may be called from any thread while nobody disposes.

#include <functional>
#include <memory>
#include <string>

#include "Sdk/Core/Qdk/QdkInstance.h"
#include "Sdk/Core/Qdk/QdkTypeKey.h"

namespace Qalvi::Core::Util {

class Qdk {
 public:
  class Builder;
  class Initializer;
  class IDependency;
  template <class... Prerequisites>
  class Dependency;
  class DependencyUnionExpectedAttribute;
  struct BuilderState;
  struct QdkState;

  template <class T>
  using Factory = std::function<QdkHandle<T>(const Initializer& initializer)>;
  template <class T>
  using Decorator = std::function<QdkHandle<T>(const Initializer& initializer, QdkHandle<T> instance)>;
  // Given the built instance of the action's type.
  template <class T>
  using DisposalAction = std::function<void(const QdkHandle<T>& instance)>;

  using ObjectFactory = std::function<QdkInstance(const Initializer& initializer)>;
  using ObjectDecorator = std::function<QdkInstance(const Initializer& initializer, const QdkInstance& instance)>;
  using ObjectDisposalAction = std::function<void(const QdkInstance& instance)>;

  explicit Qdk(std::shared_ptr<QdkState> state);
  Qdk(Qdk&&) noexcept;
  Qdk& operator=(Qdk&&) noexcept;
  ~Qdk();

  // The built instance; never constructs.
  template <class T>
  QdkHandle<T> Get() const {
    return Get(QdkTypeKey::Of<T>()).template As<T>();
  }
  const QdkInstance& Get(const QdkTypeKey& type) const;

  template <class T>
  void OnDispose(DisposalAction<T> action);
  void OnDispose(const QdkTypeKey& type, ObjectDisposalAction action);

  // Runs the disposal actions and disposes the services, latest built first; a second call does nothing.
  void Dispose();

  // The typed callables stored type-erased; each refuses a null callable under its parameter's name.
  template <class T>
  static ObjectFactory Erase(Factory<T> factory);
  template <class T>
  static ObjectDecorator Erase(Decorator<T> decorator);
  template <class T>
  static ObjectDisposalAction Erase(DisposalAction<T> action);

  // ArgumentNullException naming the parameter when the key or callable is null.
  static void RequireType(const QdkTypeKey& type);
  template <class Callable>
  static void RequireCallable(const Callable& callable, const char* parameterName) {
    if (!callable) ThrowNull(parameterName);
  }

 private:
  [[noreturn]] static void ThrowNull(const char* parameterName);

  std::shared_ptr<QdkState> state_;
};

template <class T>
void Qdk::OnDispose(DisposalAction<T> action) {
  OnDispose(QdkTypeKey::Of<T>(), Erase<T>(std::move(action)));
}

template <class T>
Qdk::ObjectFactory Qdk::Erase(Factory<T> factory) {
  RequireCallable(factory, "factory");
  return [factory = std::move(factory)](const Initializer& initializer) {
    return QdkInstance::Of<T>(factory(initializer));
  };
}

template <class T>
Qdk::ObjectDecorator Qdk::Erase(Decorator<T> decorator) {
  RequireCallable(decorator, "decorator");
  return [decorator = std::move(decorator)](const Initializer& initializer, const QdkInstance& instance) {
    return QdkInstance::Of<T>(decorator(initializer, instance.template As<T>()));
  };
}

template <class T>
Qdk::ObjectDisposalAction Qdk::Erase(DisposalAction<T> action) {
  RequireCallable(action, "action");
  return [action = std::move(action)](const QdkInstance& instance) { action(instance.template As<T>()); };
}

}  // namespace Qalvi::Core::Util
