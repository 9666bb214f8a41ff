#pragma once
// A tracking call the engine asks the game to make.

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct TrackContext {
  std::optional<std::string> Counter;
  std::optional<std::string> Kingdom;
  std::optional<std::string> Phylum;
  std::optional<std::string> Clazz;
  std::optional<std::string> Family;
  std::optional<std::string> Genus;
  std::optional<std::string> Value;
  std::optional<std::string> Milestone;

  // "counter:… kingdom:… phylum:… class:… family:… genus:… value:… milestone:…"
  std::string ToString() const {
    const auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    return "counter:" + text(Counter) + " kingdom:" + text(Kingdom) + " phylum:" + text(Phylum) +
           " class:" + text(Clazz) + " family:" + text(Family) + " genus:" + text(Genus) + " value:" + text(Value) +
           " milestone:" + text(Milestone);
  }
};

}  // namespace Qalvi::QADE
