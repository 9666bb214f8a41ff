#include "Source/Framework/Services/Analytics/SDK/Libraries/MD5Tool.h"

#include "Base/Utf16.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries {

std::string MD5Tool::CalculateMD5Hash(std::string_view input) {
  std::string ascii;
  ascii.reserve(input.size());
  for (std::size_t at = 0; at < input.size();) {
    if (static_cast<unsigned char>(input[at]) < 0x80) {
      ascii += input[at++];
      continue;
    }
    ascii += '?';
    at += sys::DecodeUtf8At(input, at).byteCount;
  }
  std::string digest = Core::Crypto::CryptoExtensions::ToMD5(ascii);
  for (char& c : digest) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return digest;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries
