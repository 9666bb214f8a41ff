/*
 * Writes the parts of one SELECT in the order SQL demands and leaves out clauses that have no
 * entries. A combined query comes last, after its keyword, with text from its own builder.
 */
#include "Source/Framework/Services/SQLite/Builders/SelectStatement.h"

#include "Source/Framework/Services/SQLite/Builders/ConditionList.h"
#include "Source/Framework/Services/SQLite/Helper.h"

namespace TovelGames::Framework::Services::SQLite {

const char* OrderTypeName(OrderType orderType) {
  switch (orderType) {
    case OrderType::ASC:
      return "ASC";
    case OrderType::DESC:
      return "DESC";
  }
  return "UNDEFINED";
}

std::string SelectStatement::Text() const {
  std::string text = "SELECT ";
  text += fieldsTokens.empty() ? "* " : JoinTexts(fieldsTokens, ", ");
  text += "\nFROM " + selectTableToken;
  for (const std::string& join : joinTokens) text += "\n" + join + " ";
  // Entries carry their operators, and a group or sub-query has one even when it comes first;
  // "WHERE AND ..." would be a syntax error, so the leading one is trimmed.
  if (!whereTokens.empty()) text += "\nWHERE \n\t" + Helper::LeftLogicalOprTrim(JoinTexts(whereTokens, "\n\t")) + " ";
  if (!groupByTokens.empty()) text += "\nGROUP BY \n\t" + JoinTexts(groupByTokens, ", ") + "\n ";
  if (!havingTokens.empty()) text += "\nHAVING \n\t" + Helper::LeftLogicalOprTrim(JoinTexts(havingTokens, "\n\t")) + " ";
  if (!orderByTokens.empty()) text += "\nORDER BY \n\t" + JoinTexts(orderByTokens, ", ") + " ";
  if (limitFirst) {
    // First 10 and skip 20 give "LIMIT 10 OFFSET 20". A skip counts only with a limit, since
    // SQLite has no OFFSET without LIMIT.
    text += "\nLIMIT " + std::to_string(*limitFirst);
    // OFFSET keeps the meaning "take first rows after skipping skip"; the comma form reverses them.
    if (limitSkip && *limitSkip >= 1) text += " OFFSET " + std::to_string(*limitSkip);
  }
  text += "\n";
  if (combineQuery) text += combineKeyword + "\n" + combineQuery->GetCommandText();
  return text + "\n";
}

}  // namespace TovelGames::Framework::Services::SQLite
