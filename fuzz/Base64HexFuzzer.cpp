// The Base64 and hexadecimal decoders over fuzzed text, and their encoders over fuzzed bytes. A decoder
// refuses only with sys::FormatException; what it decodes encodes to a text that decodes to the same
// bytes, hexadecimal to the same digits in either case; any bytes encode to a text that decodes back
// to them, in each Base64 alphabet.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Crypto/HexText.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> Decoded(const std::function<Bytes()>& decode) {
  try {
    return decode();
  } catch (const sys::FormatException&) {
    return std::nullopt;
  } catch (...) {
    Violated("a decoder refuses only with sys::FormatException");
  }
}

std::string LowerHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

void CheckDecoders(std::string_view text) {
  if (const auto bytes = Decoded([&] { return sys::FromBase64(text); })) {
    Require(sys::FromBase64(sys::ToBase64(*bytes)) == *bytes, "decoded Base64 encodes back to the same bytes");
  }
  if (const auto bytes = Decoded([&] { return sys::FromBase64Url(text); })) {
    Require(sys::FromBase64Url(sys::ToBase64Url(*bytes)) == *bytes, "decoded URL Base64 encodes back");
  }
  if (const auto bytes = Decoded([&] { return TovelGames::Framework::Core::Crypto::BytesFromHex(text); })) {
    if (sys::IsEmptyOrWhiteSpace(text)) {
      Require(bytes->empty(), "blank text holds no bytes");
      return;
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    Require(LowerHex(*bytes) == lower, "decoded hexadecimal encodes to the same digits");
  }
}

void CheckEncoders(std::span<const std::uint8_t> bytes) {
  const Bytes original(bytes.begin(), bytes.end());
  Require(sys::FromBase64(sys::ToBase64(bytes)) == original, "any bytes survive Base64");
  Require(sys::FromBase64Url(sys::ToBase64Url(bytes)) == original, "any bytes survive URL Base64");
  Require(sys::FromBase64Url(sys::ToBase64(bytes)) == original, "the URL decoder reads the standard alphabet");
  Require(TovelGames::Framework::Core::Crypto::BytesFromHex(LowerHex(bytes)) == original,
          "any bytes survive hexadecimal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckDecoders(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckEncoders(std::span<const std::uint8_t>(data, size));
  return 0;
}
