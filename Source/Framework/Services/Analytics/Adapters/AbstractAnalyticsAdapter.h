#pragma once
// The common base of the analytics adapters: the owning service, readiness, a logger named after the
// concrete adapter, and the reads of the "AnalyticsService" settings context. Context reads never
// throw: a missing required key or a value of the wrong type is logged and answers false.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Format.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/Adapters/ConfigOptions.h"
#include "Source/Framework/Services/Analytics/Adapters/IAnalyticsAdapter.h"

namespace TovelGames::Framework::Services::Analytics {

class AbstractAnalyticsAdapter : public IAnalyticsAdapter {
 public:
  static constexpr std::string_view ContextDoesNotContainMandatoryX =
      "The context does not contain mandatory property '{0}'. Analytics Service will not be initialized.";
  static constexpr std::string_view ContextDoesNotContainAValidXTypeY =
      "The context does not contain a valid {0}. It should be type of {1}.";
  static constexpr std::string_view ParameterIsoCurrencyCode = "isoCurrencyCode";

  void SetService(IAnalyticsService* newService) override { _service = newService; }
  IAnalyticsService* GetService() const final { return _service; }

  void Start() override {}
  void Awake() override {}
  void Destroy() override {}
  void OnServiceReady() override {}
  bool IsReady() const final { return _isReady; }
  bool IsFullyiOS14Compliant() const override { return false; }

  static bool IsOptionEnabled(ConfigOptions options, ConfigOptions optionToCheck) {
    const auto check = static_cast<std::int32_t>(optionToCheck);
    return (static_cast<std::int32_t>(options) & check) == check;
  }
  // The "isoCurrencyCode" parameter, else "USD".
  static std::string GetIsoCurrencyCode(const std::optional<AnalyticsStringMap>& parameters);

 protected:
  AbstractAnalyticsAdapter() = default;

  // Stores the context's value when it is a T; a value of another type (or none) stores none with
  // Nullable, else fails. A missing key fails only with Required and leaves `config` alone.
  template <class T>
  bool SetConfigFromContext(std::optional<T>& config, std::string_view contextKey, ConfigOptions options) {
    const Core::Context& context = Core::Context::GetInstance();
    if (!context.ContainsData(ContextName, contextKey)) return MissingKeyIsFine(contextKey, options);
    const sys::Object value = context.GetData(ContextName, contextKey);
    if (const T* typed = value.As<T>()) {
      config = *typed;
    } else if (IsOptionEnabled(options, ConfigOptions::Nullable)) {
      config.reset();
    } else {
      return WrongType(contextKey, sys::TypeName<T>());
    }
    return true;
  }
  template <class T>
  bool SetConfigEnumFromContext(std::optional<T>& config, std::string_view contextKey, ConfigOptions options) {
    return SetConfigFromContext(config, contextKey, options);
  }
  // A stored bool gives a value, anything else none, which is stored only with Nullable.
  bool SetConfigBoolFromContext(std::optional<bool>& config, std::string_view contextKey, ConfigOptions options);

  Core::Logging::Logger& logger() const;

  bool _isReady = false;

 private:
  static constexpr std::string_view ContextName = "AnalyticsService";

  bool MissingKeyIsFine(std::string_view contextKey, ConfigOptions options) const;
  bool WrongType(std::string_view contextKey, const std::string& typeName) const;

  IAnalyticsService* _service = nullptr;
  // Resolved on first use: the concrete type is not known while this base is being constructed.
  mutable std::atomic<Core::Logging::Logger*> _logger{nullptr};
};

}  // namespace TovelGames::Framework::Services::Analytics
