#include "Sdk/Ads/Engine/MediatorContext.h"

#include <utility>

#include "Sdk/Ads/Engine/NativeMirrors.h"

namespace Qalvi::QADE {

MediatorContext::MediatorContext(Dictionary mediatorDictionary)
    : MediatorContext(QADEConstants::MediatorType::chartboost, std::move(mediatorDictionary)) {}

MediatorContext::MediatorContext(QADEConstants::MediatorType mediatorType, Dictionary mediatorDictionary)
    : mediatorType_(mediatorType) {
  AddMediator(mediatorType, std::move(mediatorDictionary));
}

void MediatorContext::SetImplementation(InitializationConfiguration::Implementation implementation) {
  switch_.Switch(implementation, *this, [this]() -> std::shared_ptr<MediatorContext> {
    const auto& factory = NativeMirrors::Installed().mediatorContext;
    return factory ? factory(*this) : nullptr;
  });
}

void MediatorContext::AddMediator(QADEConstants::MediatorType mediatorType, Dictionary mediatorDictionary) {
  contextDictionary_.Add(QADEConstants::MediatorTypeExtensions::ToNativeMediatorString(mediatorType),
                         sys::Object(std::move(mediatorDictionary)));
}

}  // namespace Qalvi::QADE
