/*
 * Builds the four texts a mismatch report starts with. BuildMismatchPayload visits the value
 * twice, once for its text and once for the name of its kind, so a store can add its own facts to
 * the result afterwards.
 */
#include "Source/Framework/Services/Persistence/MismatchPayload.h"

#include <type_traits>

#include "Base/TextForm.h"
#include "Base/TypeName.h"

namespace TovelGames::Framework::Services::Persistence {
namespace {

std::string ValueText(const PersistedValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
          // A none text and a text that is literally "NULL" look the same in the report.
          return held.value_or("NULL");
        } else {
          return sys::TextForm<T>::Format(held, {});
        }
      },
      value);
}

std::string ValueTypeName(const PersistedValue& value) {
  return std::visit(
      []<class T>(const T&) -> std::string {
        // The optional is unwrapped, so a none text still reports the string kind.
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
          return sys::TypeName<std::string>();
        } else {
          return sys::TypeName<T>();
        }
      },
      value);
}

}  // namespace

DataStorePayload BuildMismatchPayload(const std::string& adapterName, std::string_view key,
                                      const PersistedValue& actualValue) {
  DataStorePayload payload;
  payload.Set("adapter", adapterName);
  payload.Set("storage_key", std::string(key));
  payload.Set("actual_data", ValueText(actualValue));
  payload.Set("actual_data_type", ValueTypeName(actualValue));
  return payload;
}

}  // namespace TovelGames::Framework::Services::Persistence
