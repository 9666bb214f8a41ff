#pragma once

#include <cstdint>
#include <string_view>

#include "Base/TextForm.h"

namespace Qalvi::Qdk::Services::Common {

// How a service client request failed.
enum class TransportError : std::int32_t {
  None = 1,
  // A canceled send.
  Unknown = -1,
  // A failed or empty web answer.
  InternalError = -2,
  CouldNotSerializeRequest = -3,
  // The answer is not a JSON object.
  CouldNotDeserializeResponse = -4,
  // The client's own time-out came first.
  Timeout = -5,
  // The client is disposed or the path is absent.
  PreconditionFailed = -6,
};

// The member name; found by WebErrorInfo's text form.
std::string_view WebErrorName(TransportError error);

}  // namespace Qalvi::Qdk::Services::Common

template <>
struct sys::EnumNames<Qalvi::Qdk::Services::Common::TransportError> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Qdk::Services::Common::TransportError value) {
    return Qalvi::Qdk::Services::Common::WebErrorName(value);
  }
};
