#pragma once
// The collected parts of one SELECT statement and their assembly into text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/SQLite/ISqliteCommandBuilder.h"

namespace TovelGames::Framework::Services::SQLite {

enum class OrderType : std::int32_t { ASC = 0, DESC = 1 };

// "ASC" or "DESC"; "UNDEFINED" for any other value.
const char* OrderTypeName(OrderType orderType);

struct SelectStatement {
  std::string selectTableToken;
  std::vector<std::string> fieldsTokens;
  std::vector<std::string> joinTokens;
  std::vector<std::string> whereTokens;
  std::vector<std::string> orderByTokens;
  std::vector<std::string> groupByTokens;
  std::vector<std::string> havingTokens;
  std::optional<std::int32_t> limitFirst;
  std::optional<std::int32_t> limitSkip;
  std::string combineKeyword;
  std::shared_ptr<const ISqliteCommandBuilder> combineQuery;

  std::string Text() const;
};

}  // namespace TovelGames::Framework::Services::SQLite
