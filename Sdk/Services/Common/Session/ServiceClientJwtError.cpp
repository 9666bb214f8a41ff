#include "Sdk/Services/Common/Session/ServiceClientJwtError.h"

using Qalvi::Qdk::Services::Common::ServiceClientJwtError;

std::string_view sys::EnumNames<ServiceClientJwtError>::Name(ServiceClientJwtError value) {
  switch (value) {
    case ServiceClientJwtError::Internal:
      return "Internal";
    case ServiceClientJwtError::Invalid:
      return "Invalid";
  }
  return {};
}
