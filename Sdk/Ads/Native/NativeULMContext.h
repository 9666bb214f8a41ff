#pragma once
// The native mirror of a ULM context: owns one "ULMContext" object of the native ad SDK and turns each
// attribute change into a call on it; KeyExists answers what the SDK says (false without a Java
// object). Built from the context's attributes when it is switched to Native; its own attribute map
// stays empty. Main thread only.

#include "Sdk/Ads/Engine/ULMContext.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeULMContext final : public ULMContext {
 public:
  NativeULMContext();
  // Then one "addAttribute" per attribute of `context`, in the map's order.
  explicit NativeULMContext(const ULMContext& context);

  const NativeHandle& Handle() const { return handle_; }

  void AddAttribute(const Text& key, std::string value) override;
  void RemoveAttribute(const Text& key) override;
  bool KeyExists(const Text& key) const override;

 private:
  NativeHandle handle_;
};

}  // namespace Qalvi::QADE
