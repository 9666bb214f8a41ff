#pragma once
// A built service, type-erased: the container stores it under its type key and hands it back typed.
// Services of class type are shared (std::shared_ptr<T>, null allowed); others (enumerations, numbers)
// are held by value.

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Sdk/Core/Qdk/QdkTypeKey.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Util {

template <class T>
using QdkHandle = std::conditional_t<std::is_class_v<T>, std::shared_ptr<T>, T>;

class QdkInstance {
 public:
  QdkInstance() = default;

  template <class T>
  static QdkInstance Of(QdkHandle<T> handle) {
    QdkInstance instance;
    if constexpr (std::is_class_v<T>) {
      instance.className_ = handle ? QdkShortName(ClassNameOf(*handle)) : "<null>";
      instance.disposable_ = DisposableOf(handle);
    } else {
      instance.className_ = QdkShortName(sys::TypeName<T>());
    }
    instance.handle_ = std::move(handle);
    return instance;
  }

  // The service as the key's type; InvalidCastException when it was stored as another type.
  template <class T>
  QdkHandle<T> As() const {
    const auto* handle = std::any_cast<QdkHandle<T>>(&handle_);
    if (!handle) {
      throw sys::InvalidCastException("Unable to cast object of type '" + className_ + "' to type '" +
                                      sys::TypeName<T>() + "'.");
    }
    return *handle;
  }

  // The short name of the instance's own class; "<null>" for a null service.
  const std::string& ClassShortName() const { return className_; }
  // Null when the service holds nothing to release.
  const std::shared_ptr<IDisposable>& Disposable() const { return disposable_; }

 private:
  template <class T>
  static std::string ClassNameOf(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
      return sys::DynamicTypeName(object);
    } else {
      return sys::TypeName<T>();
    }
  }

  template <class T>
  static std::shared_ptr<IDisposable> DisposableOf(const std::shared_ptr<T>& handle) {
    if constexpr (std::is_base_of_v<IDisposable, T>) {
      return handle;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return std::dynamic_pointer_cast<IDisposable>(handle);
    } else {
      return nullptr;
    }
  }

  std::any handle_;
  std::string className_ = "<null>";
  std::shared_ptr<IDisposable> disposable_;
};

}  // namespace Qalvi::Core::Util
