#pragma once
// Where the settings panel sends the player: the support e-mail address and the game's pages on two
// social networks, read from the "ContactPages" asset so that no address is written into the code.

#include <string>

namespace Plovix::Shell {

struct ContactPages {
  std::string supportEmail;
  std::string facebookPage;
  std::string twitterPage;

  // A missing asset, a value that is not text or bad JSON is logged as an error and leaves the values
  // empty.
  static ContactPages Load();
  static ContactPages Parse(const std::string& json);
};

}  // namespace Plovix::Shell
