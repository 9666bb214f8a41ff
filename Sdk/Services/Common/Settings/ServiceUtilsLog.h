#pragma once

namespace Qalvi::Qdk::Services::Common {

// Names the logger of the services package's free helpers (ServiceUtils, QalviServiceResponse).
class ServiceUtilsLog {};

}  // namespace Qalvi::Qdk::Services::Common
