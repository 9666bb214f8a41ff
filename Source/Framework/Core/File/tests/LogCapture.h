#pragma once
// Test help: lets every record of the given loggers through while it lives and collects the console
// lines they write.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Testing {

class LogCapture {
 public:
  explicit LogCapture(std::initializer_list<Logging::Logger*> verboseLoggers = {})
      : verbose_(verboseLoggers) {
    for (auto* logger : verbose_) logger->SetLevel(Logging::LogLevel::All);
  }
  ~LogCapture() {
    for (auto* logger : verbose_) logger->SetLevel(std::nullopt);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The texts of the lines of one console output; a logger's record without its
  // "[TV] [level] [time] [category] " head.
  std::vector<std::string> Of(stavo::LogType type) const {
    std::vector<std::string> texts;
    for (const auto& line : console_.Lines()) {
      if (line.type == type) texts.push_back(WithoutHead(line.text));
    }
    return texts;
  }
  std::vector<std::string> Errors() const { return Of(stavo::LogType::Error); }
  std::vector<std::string> Plain() const { return Of(stavo::LogType::Log); }
  std::vector<std::string> All() const { return console_.Texts(); }
  void Clear() { console_.Clear(); }

 private:
  static std::string WithoutHead(const std::string& text) {
    if (!text.starts_with("[TV] ")) return text;
    std::size_t at = 0;
    for (int field = 0; field < 4 && at != std::string::npos; ++field) {
      at = text.find("] ", at);
      if (at != std::string::npos) at += 2;
    }
    return at == std::string::npos ? text : text.substr(at);
  }

  std::vector<Logging::Logger*> verbose_;
  stavo::ConsoleCapture console_;
};

// Whether any of the lines holds the part.
inline bool AnyLineContains(const std::vector<std::string>& lines, std::string_view part) {
  for (const auto& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace TovelGames::Framework::Core::Testing
