#include "Sdk/Services/Common/Session/PlayerIdInfo.h"

namespace Qalvi::Qdk::Services::Common {

std::string PidInfo::ToString() const { return "snid = " + Snid.ToString() + ", pid = " + PlayerId.ToString(); }

std::string QidInfo::ToString() const { return "snid = " + Snid.ToString() + ", qid = " + Qid.ToString(); }

}  // namespace Qalvi::Qdk::Services::Common
