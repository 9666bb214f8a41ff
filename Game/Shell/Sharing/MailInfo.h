#pragma once
// The addressing of a mail handed to the platform's mail sheet.

#include <string>
#include <vector>

namespace Plovix::Shell {

struct MailInfo {
  std::string subject;
  std::vector<std::string> toList;
  std::vector<std::string> ccList;
  std::vector<std::string> bccList;
};

}  // namespace Plovix::Shell
