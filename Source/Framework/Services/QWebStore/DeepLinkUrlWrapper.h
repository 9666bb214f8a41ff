#pragma once
// One link the shop sent, as it waits in the pending slot or is processed: its text and whether a
// simulation made it. A plain value.

#include <string>

namespace TovelGames::Framework::Services::QWebStore {

struct DeepLinkUrlWrapper {
  std::string Url;
  bool IsSimulation = false;

  std::string ToString() const {
    return "PendingDeepLinkWrapper(Url=" + Url + ", IsSimulation=" + (IsSimulation ? "True" : "False") + ")";
  }
};

}  // namespace TovelGames::Framework::Services::QWebStore
