#include "Sdk/Core/Events/EventsUtil.h"

#include "Base/TypeName.h"
#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::Util::EventsUtil::detail {

std::string HandlerDescription(const std::type_info& callable) { return sys::TypeName(callable); }

void ReportMissingLog() {
  const QLogger::LoggerBase* const missing = nullptr;
  (void)ErrorHandling::Preconditions::NotNull(missing, "log");
}

}  // namespace Qalvi::Core::Util::EventsUtil::detail
