#pragma once
// What the identity step hands to the shop's URL: the player's Qid and the parent company's JWT.

#include <memory>
#include <string>

#include "Source/Framework/Services/Common/Pavix/PavixTokens.h"

namespace TovelGames::Framework::Services::QWebStore {

struct WebstoreUrlParam {
  // Empty when it could not be had.
  std::string Qid;
  // Null when it could not be had.
  std::shared_ptr<const Common::QJwtToken> QToken;
};

}  // namespace TovelGames::Framework::Services::QWebStore
