#pragma once
// The entries of one condition scope and the rule that places a logical operator before each.

#include <string>
#include <vector>

#include "Source/Framework/Services/SQLite/Builders/SqlScopeSupport.h"

namespace TovelGames::Framework::Services::SQLite {

class ConditionList {
 public:
  // A term gets "AND " unless it comes first; a bracketed group always gets "AND (...)".
  void Receive(SqlSender sender, const std::string& token);
  void AddAll(const char* logicalOperator, const std::vector<std::string>& expressions);
  void AddSubQuery(const std::string& query) { tokens_.push_back("AND " + query); }
  void AddUnchanged(const std::string& token) { tokens_.push_back(token); }

  std::string Joined(const std::string& separator) const;

 private:
  std::vector<std::string> tokens_;
};

// Joins texts with a separator.
std::string JoinTexts(const std::vector<std::string>& texts, const std::string& separator);

}  // namespace TovelGames::Framework::Services::SQLite
