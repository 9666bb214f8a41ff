#pragma once
// A player id paired with the social network it belongs to.

#include <string>

#include "Sdk/Core/Ids/Snid.h"
#include "Sdk/Services/Common/Session/Pid.h"
#include "Sdk/Services/Common/Session/Qid.h"

namespace Qalvi::Qdk::Services::Common {

struct PidInfo {
  Core::Util::Snid Snid;
  Pid PlayerId;

  // "snid = <name>, pid = <pid>"
  std::string ToString() const;
};

struct QidInfo {
  Core::Util::Snid Snid;
  Common::Qid Qid;

  // "snid = <name>, qid = <qid>"
  std::string ToString() const;
};

}  // namespace Qalvi::Qdk::Services::Common
