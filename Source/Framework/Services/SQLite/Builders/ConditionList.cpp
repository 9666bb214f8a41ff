/*
 * Stores the entries of a condition scope with their logical operators already in front, and joins
 * them on request. An operator left at the very start is for the clause's writer to trim.
 */
#include "Source/Framework/Services/SQLite/Builders/ConditionList.h"

#include "Source/Framework/Services/SQLite/Helper.h"

namespace TovelGames::Framework::Services::SQLite {

std::string JoinTexts(const std::vector<std::string>& texts, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += texts[i];
  }
  return joined;
}

void ConditionList::Receive(SqlSender sender, const std::string& token) {
  if (sender == SqlSender::Term) {
    tokens_.push_back(tokens_.empty() ? token : "AND " + token);
  } else if (sender == SqlSender::Scope) {
    // The group's own leading operator goes first: "AND a = 1" becomes "AND (a = 1)".
    tokens_.push_back("AND (" + Helper::LeftLogicalOprTrim(token) + ")");
  } else {
    tokens_.push_back(token);
  }
}

void ConditionList::AddAll(const char* logicalOperator, const std::vector<std::string>& expressions) {
  const std::string op(logicalOperator);
  // "OR" with a and b gives the single entry "OR a OR b".
  tokens_.push_back(op + " " + JoinTexts(expressions, " " + op + " "));
}

std::string ConditionList::Joined(const std::string& separator) const { return JoinTexts(tokens_, separator); }

}  // namespace TovelGames::Framework::Services::SQLite
