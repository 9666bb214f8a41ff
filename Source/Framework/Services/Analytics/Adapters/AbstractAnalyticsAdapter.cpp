/*
 * Reads typed settings from the analytics context and reports bad ones through a logger created on
 * demand. A read answers true when the adapter may carry on, and the two helpers at the end turn a
 * missing key or a wrong type into that answer.
 */
#include "Source/Framework/Services/Analytics/Adapters/AbstractAnalyticsAdapter.h"

namespace TovelGames::Framework::Services::Analytics {

std::string AbstractAnalyticsAdapter::GetIsoCurrencyCode(const std::optional<AnalyticsStringMap>& parameters) {
  if (parameters) {
    // A missing key and a key whose value is absent both fall through to "USD", while an empty
    // text counts as a value and is returned.
    if (const auto* code = parameters->Find(std::string(ParameterIsoCurrencyCode)); code && *code) return **code;
  }
  return "USD";
}

bool AbstractAnalyticsAdapter::SetConfigBoolFromContext(std::optional<bool>& config, std::string_view contextKey,
                                                        ConfigOptions options) {
  const Core::Context& context = Core::Context::GetInstance();
  if (!context.ContainsData(ContextName, contextKey)) return MissingKeyIsFine(contextKey, options);
  const sys::Object value = context.GetData(ContextName, contextKey);
  const bool* stored = value.As<bool>();
  // The pointer is tested, not the bool, so a stored false is kept as false and does not become
  // none.
  if (stored) {
    config = *stored;
  } else if (IsOptionEnabled(options, ConfigOptions::Nullable)) {
    config.reset();
  } else {
    return WrongType(contextKey, sys::TypeName<std::optional<bool>>());
  }
  return true;
}

Core::Logging::Logger& AbstractAnalyticsAdapter::logger() const {
  Core::Logging::Logger* logger = _logger.load(std::memory_order_acquire);
  if (!logger) {
    logger = &Core::Logging::Logger::Factory::Create(sys::DynamicTypeName(*this));
    // The pointer is cached, so the logger must live as long as this adapter uses it.
    _logger.store(logger, std::memory_order_release);
  }
  return *logger;
}

bool AbstractAnalyticsAdapter::MissingKeyIsFine(std::string_view contextKey, ConfigOptions options) const {
  if (!IsOptionEnabled(options, ConfigOptions::Required)) return true;
  logger().Error(sys::Format(ContextDoesNotContainMandatoryX, std::string(contextKey)));
  return false;
}

bool AbstractAnalyticsAdapter::WrongType(std::string_view contextKey, const std::string& typeName) const {
  logger().Error(sys::Format(ContextDoesNotContainAValidXTypeY, std::string(contextKey), typeName));
  return false;
}

}  // namespace TovelGames::Framework::Services::Analytics
