#pragma once
// Experiment attributes (names and values) for the parent company's experiment and offer service. It
// follows the implementation switch (ILazyImplementable.h): while native, every change is stored and
// then repeated on the native mirror, and KeyExists answers what the native SDK says. Main thread only.

#include <optional>
#include <string>

#include "Base/OrderedMap.h"
#include "Sdk/Ads/Engine/ILazyImplementable.h"

namespace Qalvi::QADE {

class ULMContext : public ILazyImplementable<ULMContext> {
 public:
  using Text = std::optional<std::string>;

  ULMContext() = default;
  ULMContext(const ULMContext&) = delete;
  ULMContext& operator=(const ULMContext&) = delete;

  InitializationConfiguration::Implementation Implementation() const override { return switch_.Value(); }
  void SetImplementation(InitializationConfiguration::Implementation implementation) override;
  ULMContext* RawImplementation() const override { return switch_.Raw(); }
  const std::shared_ptr<ULMContext>& NativeMirror() const { return switch_.Mirror(); }
  bool IsNative() const { return switch_.IsNative(); }

  const sys::OrderedMap<std::string, std::string>& Attributes() const { return attributes_; }
  // Refuses a key already present (sys::ArgumentException) and no key (sys::ArgumentNullException);
  // a refused attribute changes nothing and reaches no mirror.
  virtual void AddAttribute(const Text& key, std::string value);
  // Refuses no key (sys::ArgumentNullException); a native context tells its mirror in any case.
  virtual void RemoveAttribute(const Text& key);
  virtual bool KeyExists(const Text& key) const;

 private:
  sys::OrderedMap<std::string, std::string> attributes_;
  ImplementationSwitch<ULMContext> switch_;
};

}  // namespace Qalvi::QADE
