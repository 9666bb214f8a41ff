#include "Sdk/Services/Common/Session/PlayerIdText.h"

#include <string>

#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Qdk::Services::Common {

using Core::ErrorHandling::Preconditions;

std::int64_t CheckedPlayerId(std::int64_t id, std::string_view check) {
  return Preconditions::True(id > 0, check) ? id : 0;
}

std::int64_t ParsePlayerId(std::string_view text, std::string_view check) {
  std::int64_t parsed = 0;
  if (!Preconditions::True(Core::Util::StringUtil::TryParseInvariant(text, parsed), "unable to parse '{0}' as long",
                           std::string(text))) {
    return 0;
  }
  return CheckedPlayerId(parsed, check);
}

}  // namespace Qalvi::Qdk::Services::Common
