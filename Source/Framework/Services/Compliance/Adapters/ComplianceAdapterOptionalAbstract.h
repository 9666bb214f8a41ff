#pragma once
// The base of an adapter that wraps an optional inner adapter and forwards its state and
// synchronisation to it.

#include <concepts>
#include <memory>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

template <class T>
  requires std::derived_from<T, IComplianceAdapter>
class ComplianceAdapterOptionalAbstract : public ComplianceAdapterAbstract {
 public:
  bool IsDisabled() const override { return internal_->IsDisabled(); }
  void Initialize(Completion onComplete) override { internal_->Initialize(std::move(onComplete)); }
  bool ShouldSynchronize() override { return internal_->ShouldSynchronize(); }
  void Synchronize(Completion onComplete) override { internal_->Synchronize(std::move(onComplete)); }

 protected:
  // sys::ArgumentNullException for none.
  explicit ComplianceAdapterOptionalAbstract(std::shared_ptr<T> internalAdapter) : internal_(std::move(internalAdapter)) {
    if (!internal_) throw sys::ArgumentNullException("internalAdapter");
  }

  std::shared_ptr<T> internal_;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
