#include "Sdk/Core/Qdk/QdkInitializer.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Qdk/QdkStates.h"

namespace Qalvi::Core::Util {

using QLogger::Log;

namespace {

// A failing handler must not break the build.
void RaiseQuietly(sys::Event<std::string>& event, const std::string& typeName) {
  try {
    event.Raise(typeName);
  } catch (...) {
  }
}

std::string CyclePath(const std::vector<QdkTypeKey>& constructionStack, const QdkTypeKey& type) {
  std::string path;
  for (auto key = constructionStack.rbegin(); key != constructionStack.rend(); ++key) {
    path += key->ShortName() + " -> ";
  }
  return path + type.ShortName();
}

// Pops the construction stack however the factory ends.
class ConstructionGuard {
 public:
  ConstructionGuard(std::vector<QdkTypeKey>& stack, const QdkTypeKey& type) : stack_(stack) { stack_.push_back(type); }
  ~ConstructionGuard() { stack_.pop_back(); }
  ConstructionGuard(const ConstructionGuard&) = delete;
  ConstructionGuard& operator=(const ConstructionGuard&) = delete;

 private:
  std::vector<QdkTypeKey>& stack_;
};

}  // namespace

struct Qdk::Initializer::Shared {
  std::shared_ptr<BuilderState> builder;
  std::shared_ptr<QdkState> qdk;
  std::vector<QdkTypeKey> constructionStack;
};

Qdk::Initializer::Initializer(std::shared_ptr<BuilderState> builderState, std::shared_ptr<QdkState> qdkState)
    : shared_(std::make_shared<Shared>(Shared{std::move(builderState), std::move(qdkState), {}})) {}

QdkInstance Qdk::Initializer::Get(const QdkTypeKey& type) const {
  RequireType(type);
  const auto built = shared_->qdk->Instances.find(type);
  if (built != shared_->qdk->Instances.end()) return built->second;
  const ObjectFactory* factory = shared_->builder->FactoryMethods.Find(type);
  if (!factory) {
    throw sys::InvalidOperationException("Attempting to get " + type.ShortName() +
                                         " which has not been registered with set or set factory");
  }
  return Construct(type, *factory);
}

QdkInstance Qdk::Initializer::Construct(const QdkTypeKey& type, const ObjectFactory& factory) const {
  Log<Qdk>::Trace("Executing factory for {0}", type.ShortName());
  auto& stack = shared_->constructionStack;
  if (std::find(stack.begin(), stack.end(), type) != stack.end()) {
    throw sys::InvalidOperationException("Cycle detected when executing factory for " + type.ShortName() + "\n" +
                                         CyclePath(stack, type));
  }
  RaiseQuietly(OnTypeConstructionStarted(), type.FullName());
  QdkInstance instance;
  {
    // A copy: a factory may register further factories and so move the one it runs.
    const ObjectFactory running = factory;
    ConstructionGuard guard(stack, type);
    instance = running(*this);
    const auto decorators = shared_->builder->DecoratorLists.find(type);
    if (decorators != shared_->builder->DecoratorLists.end()) {
      for (const auto& decorator : std::vector<ObjectDecorator>(decorators->second)) {
        Log<Qdk>::Trace("Decorating {0}", type.ShortName());
        instance = decorator(*this, instance);
      }
    }
    shared_->qdk->Instances[type] = instance;
    shared_->qdk->InstancesCreatedOrder.emplace_back(type, instance);
  }
  Log<Qdk>::Trace("Constructed {0} of {1}", type.ShortName(), instance.ClassShortName());
  RaiseQuietly(OnTypeConstructionFinished(), type.FullName());
  return instance;
}

void Qdk::Initializer::OnDispose(const QdkTypeKey& type, ObjectDisposalAction action) const {
  RequireType(type);
  RequireCallable(action, "action");
  Log<Qdk>::Trace("OnDispose {0}", type.ShortName());
  shared_->qdk->InstancesDisposalActions[type].push_back(std::move(action));
}

sys::Event<std::string>& Qdk::Initializer::OnTypeConstructionStarted() {
  static sys::Event<std::string> event;
  return event;
}

sys::Event<std::string>& Qdk::Initializer::OnTypeConstructionFinished() {
  static sys::Event<std::string> event;
  return event;
}

}  // namespace Qalvi::Core::Util
