#pragma once
// A registration module's type: its key, how the builder makes one, and the module unions it declares.

#include <functional>
#include <memory>
#include <vector>

#include "Sdk/Core/Qdk/Qdk.h"
#include "Sdk/Core/Qdk/QdkDependencyUnion.h"
#include "Sdk/Core/Qdk/QdkTypeKey.h"

namespace Qalvi::Core::Util {

class QdkModuleType {
 public:
  QdkModuleType() = default;

  template <class Module>
  static QdkModuleType Of() {
    return QdkModuleType(QdkTypeKey::Of<Module>(), [] { return std::shared_ptr<Qdk::IDependency>(std::make_shared<Module>()); },
                         QdkDependencyUnions<Module>::Get());
  }

  const QdkTypeKey& Key() const { return key_; }
  std::shared_ptr<Qdk::IDependency> Create() const { return create_(); }
  // Declared by the module's class itself, in declaration order.
  const std::vector<Qdk::DependencyUnionExpectedAttribute>& Unions() const { return unions_; }

  friend bool operator==(const QdkModuleType& a, const QdkModuleType& b) { return a.key_ == b.key_; }

 private:
  QdkModuleType(QdkTypeKey key, std::function<std::shared_ptr<Qdk::IDependency>()> create,
                std::vector<Qdk::DependencyUnionExpectedAttribute> unions)
      : key_(std::move(key)), create_(std::move(create)), unions_(std::move(unions)) {}

  QdkTypeKey key_;
  std::function<std::shared_ptr<Qdk::IDependency>()> create_;
  std::vector<Qdk::DependencyUnionExpectedAttribute> unions_;
};

}  // namespace Qalvi::Core::Util
