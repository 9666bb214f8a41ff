#pragma once
// The player's settings, by type, with listeners called whenever one is set.
// So far only the part the sound effects use.

#include <functional>
#include <memory>

#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::Settings {

// Listeners are told apart by identity: removing one removes the entry holding that same pointer.
using SettingsListener = std::shared_ptr<const std::function<void()>>;

template <class TType>
class ISettings : public virtual Core::IService {
 public:
  // Duplicates allowed; a type without a setting is ignored.
  virtual void AddSettingsListener(TType type, SettingsListener listener) = 0;
  // Removes one occurrence; a type without a setting is ignored.
  virtual void RemoveSettingsListener(TType type, const SettingsListener& listener) = 0;
  // Throws when there is no such setting or it does not hold a boolean.
  virtual bool GetSettingBool(TType type) = 0;
};

}  // namespace TovelGames::Framework::Services::Settings
