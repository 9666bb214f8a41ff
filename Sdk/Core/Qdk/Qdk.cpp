#include "Sdk/Core/Qdk/Qdk.h"

#include <algorithm>
#include <exception>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Qdk/QdkStates.h"

namespace Qalvi::Core::Util {

using QLogger::Log;

Qdk::Qdk(std::shared_ptr<QdkState> state) : state_(std::move(state)) {}
Qdk::Qdk(Qdk&&) noexcept = default;
Qdk& Qdk::operator=(Qdk&&) noexcept = default;
Qdk::~Qdk() = default;

const QdkInstance& Qdk::Get(const QdkTypeKey& type) const {
  RequireType(type);
  const auto found = state_->Instances.find(type);
  if (found == state_->Instances.end()) {
    throw sys::InvalidOperationException("Attempting to get " + type.ShortName() +
                                         " which has not been registered with set or set factory");
  }
  return found->second;
}

void Qdk::OnDispose(const QdkTypeKey& type, ObjectDisposalAction action) {
  RequireType(type);
  RequireCallable(action, "action");
  Log<Qdk>::Trace("OnDispose {0}", type.ShortName());
  state_->InstancesDisposalActions[type].push_back(std::move(action));
}

void Qdk::Dispose() {
  auto& created = state_->InstancesCreatedOrder;
  for (auto entry = created.rbegin(); entry != created.rend(); ++entry) {
    const auto& [type, instance] = *entry;
    const auto actions = state_->InstancesDisposalActions.find(type);
    if (actions != state_->InstancesDisposalActions.end()) {
      std::reverse(actions->second.begin(), actions->second.end());
      for (const auto& action : actions->second) {
        try {
          action(instance);
        } catch (...) {
          Log<Qdk>::Error("Exception thrown during registered disposal action {0} of {1}: {2}", type.ShortName(),
                          instance.ClassShortName(), sys::ExceptionMessage(std::current_exception()));
        }
      }
      actions->second.clear();
    }
    if (instance.Disposable() && !state_->Leases.contains(type)) {
      Log<Qdk>::Trace("Disposing {0} of {1}", type.ShortName(), instance.ClassShortName());
      try {
        instance.Disposable()->Dispose();
      } catch (...) {
        Log<Qdk>::Error("Exception thrown during disposal {0} of {1}: {2}", type.ShortName(),
                        instance.ClassShortName(), sys::ExceptionMessage(std::current_exception()));
      }
    }
  }
  created.clear();
  state_->Instances.clear();
  state_->InstancesDisposalActions.clear();
  state_->Leases.clear();
}

void Qdk::RequireType(const QdkTypeKey& type) {
  if (type.IsNull()) ThrowNull("type");
}

void Qdk::ThrowNull(const char* parameterName) {
  throw sys::ArgumentNullException(std::string("Value cannot be null. (Parameter '") + parameterName + "')");
}

}  // namespace Qalvi::Core::Util
