#include "Source/Framework/Core/Dictionary/DictionaryFileSettings.h"

namespace TovelGames::Framework::Core::Dictionary {

DictionaryFileSettings DictionaryFileSettings::Default() {
  DictionaryFileSettings settings;
  settings.encryptionKey = "9f1c7e0b28d64a5ce31b07f9a6d28e4c";
  settings.encryptionIv = {0x3a, 0x91, 0x5e, 0x07, 0xc4, 0x2b, 0xf8, 0x66,
                           0x1d, 0xa0, 0x73, 0xe9, 0x58, 0x0c, 0xb2, 0x4f};
  return settings;
}

}  // namespace TovelGames::Framework::Core::Dictionary
