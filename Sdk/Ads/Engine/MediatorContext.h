#pragma once
// The mediation SDK and its credentials: a dictionary from the name under which the native SDK knows
// a mediator (QADEConstants::MediatorTypeExtensions::ToNativeMediatorString) to its settings. It
// follows the implementation switch (ILazyImplementable.h), but nothing is forwarded: the native mirror
// receives the dictionary when it is built. The credentials are secrets: log the dictionary only
// through the log redaction. Main thread only.

#include "Sdk/Ads/Engine/ILazyImplementable.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class MediatorContext : public ILazyImplementable<MediatorContext> {
 public:
  // A mediator's settings: texts and nested maps as the JSON writer takes them.
  using Dictionary = Core::Util::LooseMapPtr;

  // No mediator, of type gam.
  MediatorContext() = default;
  // The chartboost mediator, known to the native SDK as "helium".
  explicit MediatorContext(Dictionary mediatorDictionary);
  MediatorContext(QADEConstants::MediatorType mediatorType, Dictionary mediatorDictionary);
  MediatorContext(const MediatorContext&) = delete;
  MediatorContext& operator=(const MediatorContext&) = delete;

  InitializationConfiguration::Implementation Implementation() const override { return switch_.Value(); }
  void SetImplementation(InitializationConfiguration::Implementation implementation) override;
  MediatorContext* RawImplementation() const override { return switch_.Raw(); }
  const std::shared_ptr<MediatorContext>& NativeMirror() const { return switch_.Mirror(); }
  bool IsNative() const { return switch_.IsNative(); }

  QADEConstants::MediatorType MediatorType() const { return mediatorType_; }
  const Core::Util::LooseMap& ContextDictionary() const { return contextDictionary_; }
  // Refuses a mediator already present (sys::ArgumentException).
  void AddMediator(QADEConstants::MediatorType mediatorType, Dictionary mediatorDictionary);

 private:
  ImplementationSwitch<MediatorContext> switch_;
  QADEConstants::MediatorType mediatorType_ = QADEConstants::MediatorType::gam;
  Core::Util::LooseMap contextDictionary_;
};

}  // namespace Qalvi::QADE
