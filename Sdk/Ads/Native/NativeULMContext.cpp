/*
 * Passes each attribute change and key query straight to one native ULMContext object, keeping
 * nothing but its handle.
 */
#include "Sdk/Ads/Native/NativeULMContext.h"

#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

NativeULMContext::NativeULMContext() : handle_(NativeInterface::Construct(NativeInterface::ULMContextClass)) {}

// Delegating to the default constructor first gives handle_ its object before AddAttribute uses
// it; inside a constructor that virtual call runs this class's own version.
NativeULMContext::NativeULMContext(const ULMContext& context) : NativeULMContext() {
  for (const auto& [key, value] : context.Attributes()) AddAttribute(key, value);
}

void NativeULMContext::AddAttribute(const Text& key, std::string value) {
  NativeInterface::CallInstance(handle_, NativeInterface::AddAttributeULMContextMethod, key, value);
}

void NativeULMContext::RemoveAttribute(const Text& key) {
  NativeInterface::CallInstance(handle_, NativeInterface::RemoveAttributeULMContextMethod, key);
}

bool NativeULMContext::KeyExists(const Text& key) const { return NativeInterface::KeyExistsULMContext(handle_, key); }

}  // namespace Qalvi::QADE
