/*
 * Turns records into Base64 lines and back by way of AesCbcIso10126. Both directions work in
 * bytes_, so its contents last only until the next call.
 */
#include "Source/Framework/Core/Crypto/RecordCipher.h"

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/HexText.h"

namespace TovelGames::Framework::Core::Crypto {

RecordCipher::RecordCipher(std::string_view hexKey, std::span<const std::uint8_t> iv)
    : aes_(BytesFromHex(hexKey), iv) {}

std::string RecordCipher::Encrypt(std::string_view value) {
  std::string line;
  AppendEncrypted(value, line);
  return line;
}

void RecordCipher::AppendEncrypted(std::string_view value, std::string& line) {
  if (sys::IsEmptyOrWhiteSpace(value)) return;
  // Decrypt refuses text that is not UTF-8, so such a record could not be read back.
  if (!sys::IsValidUtf8(value)) throw sys::ArgumentException("The record is not UTF-8 text. (Parameter 'value')");
  // "hello" is 5 bytes, which become 16 of cipher text and 24 Base64 characters.
  aes_.Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()), bytes_);
  sys::AppendBase64(line, bytes_);
}

std::string RecordCipher::Decrypt(std::string_view value) {
  if (sys::IsEmptyOrWhiteSpace(value)) return {};
  sys::FromBase64(value, bytes_);
  aes_.DecryptInPlace(bytes_);
  const std::string_view text(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  // AppendEncrypted never encrypts a blank record, so a blank result is refused as well.
  if (!sys::IsValidUtf8(text) || sys::IsEmptyOrWhiteSpace(text)) {
    throw CryptographicException("The record does not decrypt to text: a wrong key or damaged data.");
  }
  // Copied because text points into bytes_, which the next record overwrites.
  return std::string(text);
}

}  // namespace TovelGames::Framework::Core::Crypto
