#include "Sdk/Services/Common/Settings/QalviServicesEnvironment.h"

using Qalvi::Qdk::Services::Common::QalviServicesEnvironment;

std::string_view sys::EnumNames<QalviServicesEnvironment>::Name(QalviServicesEnvironment value) {
  switch (value) {
    case QalviServicesEnvironment::Production:
      return "Production";
    case QalviServicesEnvironment::Staging:
      return "Staging";
    case QalviServicesEnvironment::Internal:
      return "Internal";
    case QalviServicesEnvironment::GlobalAccelerator:
      return "GlobalAccelerator";
  }
  return {};
}
