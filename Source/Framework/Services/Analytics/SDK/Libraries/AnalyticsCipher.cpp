#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries {

const AnalyticsCipher& AnalyticsCipher::Default() {
  static const AnalyticsCipher cipher{
      "5d2a9c41e07b38f6a1c94e2d7b06f835",
      {0x3e, 0x91, 0x0c, 0x57, 0xd4, 0x28, 0x6b, 0xa3, 0x7f, 0x15, 0xc8, 0x42, 0x9e, 0x60, 0xb7, 0x2d},
  };
  return cipher;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries
