/*
 * Keeps the attributes in an ordered map and repeats changes on the native mirror while there is
 * one in use. Adding and removing check the key and change the map first, so a throw there leaves
 * the mirror untold.
 */
#include "Sdk/Ads/Engine/ULMContext.h"

#include "Base/Exception.h"
#include "Sdk/Ads/Engine/NativeMirrors.h"

namespace Qalvi::QADE {

namespace {

const std::string& RequiredAttributeKey(const ULMContext::Text& key) {
  if (!key) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'key')");
  return *key;
}

}  // namespace

void ULMContext::SetImplementation(InitializationConfiguration::Implementation implementation) {
  switch_.Switch(implementation, *this, [this]() -> std::shared_ptr<ULMContext> {
    const auto& factory = NativeMirrors::Installed().ulmContext;
    return factory ? factory(*this) : nullptr;
  });
}

void ULMContext::AddAttribute(const Text& key, std::string value) {
  // The value is copied here because the mirror call below still needs it and moves it.
  attributes_.Add(RequiredAttributeKey(key), value);
  if (IsNative()) RawImplementation()->AddAttribute(key, std::move(value));
}

void ULMContext::RemoveAttribute(const Text& key) {
  attributes_.Remove(RequiredAttributeKey(key));
  if (IsNative()) RawImplementation()->RemoveAttribute(key);
}

bool ULMContext::KeyExists(const Text& key) const {
  // The mirror gets even a missing key and decides the answer; only the local lookup below raises
  // for it.
  if (IsNative()) return RawImplementation()->KeyExists(key);
  return attributes_.Contains(RequiredAttributeKey(key));
}

}  // namespace Qalvi::QADE
