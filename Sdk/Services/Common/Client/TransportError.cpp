/*
 * Turns a transport error into its member name for text output, through sys::EnumNames among
 * others.
 */
#include "Sdk/Services/Common/Client/TransportError.h"

namespace Qalvi::Qdk::Services::Common {

std::string_view WebErrorName(TransportError error) {
  switch (error) {
    case TransportError::None:
      return "None";
    case TransportError::Unknown:
      return "Unknown";
    case TransportError::InternalError:
      return "InternalError";
    case TransportError::CouldNotSerializeRequest:
      return "CouldNotSerializeRequest";
    case TransportError::CouldNotDeserializeResponse:
      return "CouldNotDeserializeResponse";
    case TransportError::Timeout:
      return "Timeout";
    case TransportError::PreconditionFailed:
      return "PreconditionFailed";
  }
  // Reached only by a value that is no enumerator, such as 0 cast to the type; its name is empty.
  return {};
}

}  // namespace Qalvi::Qdk::Services::Common
