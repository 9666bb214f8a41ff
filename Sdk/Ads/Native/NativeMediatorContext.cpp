/*
 * Makes the Java mediator context in the constructor, the one point where data crosses.
 */
#include "Sdk/Ads/Native/NativeMediatorContext.h"

#include <memory>

#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

// The dictionary goes into a new shared map for the serializer. The base is default-constructed,
// so it takes nothing over from `context`.
NativeMediatorContext::NativeMediatorContext(const MediatorContext& context)
    : handle_(NativeInterface::CreateMediatorContext(
          QADEConstants::MediatorTypeExtensions::ToNativeMediatorString(context.MediatorType()),
          Core::JsonUtil::PlainJson::Serialize(std::make_shared<Core::Util::LooseMap>(context.ContextDictionary()),
                                               /*indented=*/false))) {}

}  // namespace Qalvi::QADE
