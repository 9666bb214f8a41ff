#pragma once
// The process-wide registry of the scene's managers, one per type. It outlives scenes: Destroy only
// marks it not started, the managers stay bound. Main thread only.

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Shell {

class PlovixServiceProvider {
 public:
  PlovixServiceProvider() = delete;

  // Throws sys::Exception when T is bound already; a Start that throws propagates with T bound.
  template <class T>
  static void Bind(std::shared_ptr<Provider> service) {
    Bind(typeid(T), sys::TypeName<T>(), std::move(service));
  }

  // Throws sys::Exception when nothing is bound under T.
  template <class T>
  static void UnBind() {
    UnBind(typeid(T), sys::TypeName<T>());
  }

  // Null when nothing is bound; throws sys::InvalidCastException when the bound provider is not a T.
  template <class T>
  static std::shared_ptr<T> GetService() {
    std::shared_ptr<Provider> bound = Find(typeid(T));
    if (!bound) return nullptr;
    std::shared_ptr<T> service = std::dynamic_pointer_cast<T>(bound);
    if (!service) throw sys::InvalidCastException("Unable to cast the service bound for " + sys::TypeName<T>());
    return service;
  }

  template <class T>
  static bool HasService() {
    return Find(typeid(T)) != nullptr;
  }

  // Starts the queued providers in bind order, once. A Start that throws leaves the queue and the
  // registry not started.
  static void StartServices();
  static void Destroy();
  static bool isBooted();

 private:
  static void Bind(std::type_index type, const std::string& typeName, std::shared_ptr<Provider> service);
  static void UnBind(std::type_index type, const std::string& typeName);
  static std::shared_ptr<Provider> Find(std::type_index type);
};

}  // namespace Plovix::Shell
