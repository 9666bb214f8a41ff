/*
 * Keeps the settings of a formatter and leaves Build to the derived class. Options and time format
 * are fixed at construction; only the colorize text can be replaced later.
 */
#pragma once

#include <string>
#include <utility>

#include "Source/Framework/Core/Logging/IFormatter.h"

namespace TovelGames::Framework::Core::Logging {

// Holds the settings every formatter shares.
class Formatter : public IFormatter {
 public:
  FormatOptions Options() const override { return options_; }
  const std::string& TimeFormat() const override { return timeFormat_; }
  const std::string& Colorize() const override { return colorize_; }
  // Nothing is locked here, so no other thread may be reading through the reference from Colorize
  // meanwhile.
  void SetColorize(std::string colorize) override { colorize_ = std::move(colorize); }

 protected:
  Formatter(FormatOptions options, std::string timeFormat, std::string colorize)
      : options_(options), timeFormat_(std::move(timeFormat)), colorize_(std::move(colorize)) {}

 private:
  FormatOptions options_;
  std::string timeFormat_;
  std::string colorize_;
};

}  // namespace TovelGames::Framework::Core::Logging
