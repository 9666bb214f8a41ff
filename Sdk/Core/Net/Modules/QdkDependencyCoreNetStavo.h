#pragma once
// The engine package's web client in place of the no-op one.

#include "Sdk/Core/Net/Modules/QdkDependencyCoreNet.h"

namespace Qalvi::Core::Net::Stavo {

class QdkDependencyCoreNetStavo : public Util::Qdk::Dependency<Util::QdkDependencyCoreUtil, QdkDependencyCoreNet> {
 public:
  void Init(Util::Qdk::Builder& builder) override;
};

}  // namespace Qalvi::Core::Net::Stavo
