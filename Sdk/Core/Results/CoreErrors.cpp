#include "Sdk/Core/Results/CoreErrors.h"

std::string_view sys::EnumNames<Qalvi::Core::Util::LoadError>::Name(Qalvi::Core::Util::LoadError value) {
  using Qalvi::Core::Util::LoadError;
  switch (value) {
    case LoadError::None:
      return "None";
    case LoadError::Unknown:
      return "Unknown";
    case LoadError::NotFound:
      return "NotFound";
    case LoadError::InvalidFormat:
      return "InvalidFormat";
  }
  return {};
}

std::string_view sys::EnumNames<Qalvi::Core::Util::DeserializationError>::Name(
    Qalvi::Core::Util::DeserializationError value) {
  using Qalvi::Core::Util::DeserializationError;
  switch (value) {
    case DeserializationError::NoError:
      return "NoError";
    case DeserializationError::InvalidFormat:
      return "InvalidFormat";
    case DeserializationError::WrongVersion:
      return "WrongVersion";
  }
  return {};
}
