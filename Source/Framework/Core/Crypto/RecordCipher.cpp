#include "Source/Framework/Core/Crypto/RecordCipher.h"

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/HexText.h"
#include "Base/WhiteSpace.h"

namespace TovelGames::Framework::Core::Crypto {


RecordCipher::RecordCipher(std::string_view hexKey, std::span<const std::uint8_t> iv)
    : aes_(BytesFromHex(hexKey), iv) {}

std::string RecordCipher::Encrypt(std::string_view value) {
  if (sys::IsEmptyOrWhiteSpace(value)) return {};
  if (!sys::IsValidUtf8(value)) throw sys::ArgumentException("The record is not UTF-8 text. (Parameter 'value')");
  return sys::ToBase64(aes_.Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size())));
}

std::string RecordCipher::Decrypt(std::string_view value) {
  if (sys::IsEmptyOrWhiteSpace(value)) return {};
  const std::vector<std::uint8_t> plain = aes_.Decrypt(sys::FromBase64(value));
  std::string text(reinterpret_cast<const char*>(plain.data()), plain.size());
  if (!sys::IsValidUtf8(text) || sys::IsEmptyOrWhiteSpace(text)) {
    throw CryptographicException("The record does not decrypt to text: a wrong key or damaged data.");
  }
  return text;
}

}  // namespace TovelGames::Framework::Core::Crypto
