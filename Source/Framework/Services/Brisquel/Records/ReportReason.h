#pragma once
// A reason a player may give for a report: its id, the text shown and what the player typed.

#include <string>

namespace TovelGames::Framework::Services::Brisquel {

struct ReportReason {
  std::string id;
  std::string text;
  std::string userText;

  bool operator==(const ReportReason&) const = default;
};

}  // namespace TovelGames::Framework::Services::Brisquel
