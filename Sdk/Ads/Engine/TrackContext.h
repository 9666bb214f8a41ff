#pragma once
// A tracking call the native SDK asks the game to make. An empty text is kept as none.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/Utils.h"

namespace Qalvi::QADE {

struct TrackContext {
  using Text = std::optional<std::string>;

  TrackContext() = default;
  TrackContext(Text counter, Text kingdom, Text phylum, Text clazz, Text family, Text genus, Text value, Text milestone)
      : Counter(Utils::EmptyStringToNull(std::move(counter))),
        Kingdom(Utils::EmptyStringToNull(std::move(kingdom))),
        Phylum(Utils::EmptyStringToNull(std::move(phylum))),
        Clazz(Utils::EmptyStringToNull(std::move(clazz))),
        Family(Utils::EmptyStringToNull(std::move(family))),
        Genus(Utils::EmptyStringToNull(std::move(genus))),
        Value(Utils::EmptyStringToNull(std::move(value))),
        Milestone(Utils::EmptyStringToNull(std::move(milestone))) {}

  Text Counter;
  Text Kingdom;
  Text Phylum;
  Text Clazz;
  Text Family;
  Text Genus;
  Text Value;
  Text Milestone;

  // "counter:… kingdom:… phylum:… class:… family:… genus:… value:… milestone:…", none as nothing.
  std::string ToString() const {
    const auto text = [](const Text& value) { return value.value_or(""); };
    return "counter:" + text(Counter) + " kingdom:" + text(Kingdom) + " phylum:" + text(Phylum) +
           " class:" + text(Clazz) + " family:" + text(Family) + " genus:" + text(Genus) + " value:" + text(Value) +
           " milestone:" + text(Milestone);
  }
};

}  // namespace Qalvi::QADE
