/*
 * Reads secrets from the deployment context in layers: Text fetches the value and rejects an empty
 * one, BlockHex adds the form check, and Block turns the digits into bytes. Each failure is logged
 * once, by the layer that finds it, and passes up as none.
 */
#include "Source/Framework/Core/Context/DeploymentSecrets.h"

#include <charconv>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::DeploymentSecrets {

namespace {

const Logging::Logger& logger() { return Logging::Logger::Factory::Create("DeploymentSecrets"); }

constexpr std::size_t kBlockBytes = 16;

std::optional<std::array<std::uint8_t, 16>> ParseBlock(std::string_view hex) {
  if (hex.size() != 2 * kBlockBytes) return std::nullopt;
  std::array<std::uint8_t, 16> block{};
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    const char* first = hex.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, block[i], 16);
    // The end check refuses a pair that parses only in part: "1g" stops after the 1. A 0x prefix
    // fails the same way.
    if (error != std::errc() || end != first + 2) return std::nullopt;
  }
  return block;
}

}  // namespace

std::optional<std::string> Text(std::string_view name) {
  std::string value;
  // TryGet is also false for a missing context or a value that is not a std::string.
  if (!Context::GetInstance().TryGet(ContextName, name, value) || value.empty()) {
    logger().Error("The deployment secret '{0}' is missing.", std::string(name));
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> BlockHex(std::string_view name) {
  std::optional<std::string> text = Text(name);
  if (!text) return std::nullopt;
  if (!ParseBlock(*text)) {
    logger().Error("The deployment secret '{0}' is not 32 hexadecimal digits.", std::string(name));
    return std::nullopt;
  }
  return text;
}

std::optional<std::array<std::uint8_t, 16>> Block(std::string_view name) {
  const std::optional<std::string> hex = BlockHex(name);
  if (!hex) return std::nullopt;
  // Cannot fail, since BlockHex has parsed the same text.
  return ParseBlock(*hex);
}

}  // namespace TovelGames::Framework::Core::DeploymentSecrets
