#pragma once
// Impression-level revenue data as a mediation plug-in reports it. Nothing in the engine makes one.

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct IlrdInfo {
  double AdRevenue = 0.0;
  std::optional<std::string> CurrencyType;
  std::optional<std::string> Precision;
  std::optional<std::string> NetworkName;
  std::optional<std::string> NetworkType;
  std::optional<std::string> PlacementName;
  std::optional<std::string> PlacementType;
  std::optional<std::string> Country;
  std::optional<std::string> LineItemId;
  std::optional<std::string> LineItemName;
};

}  // namespace Qalvi::QADE
