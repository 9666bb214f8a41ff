#pragma once
// Fixed vectors, computed once with the openssl command line (AES-128-CBC with -nopad over plain text
// padded by hand with known filler bytes):
//   printf '<plain + filler + pad length>' | openssl enc -aes-128-cbc -K <kKey> -iv <kIv> -nopad | base64 -w0

#include <array>
#include <cstdint>
#include <string_view>

namespace TovelGames::Framework::Core::Crypto::Testing {

inline constexpr std::string_view kKey = "2b7e151628aed2a6abf7158809cf4f3c";
inline constexpr std::array<std::uint8_t, 16> kIv = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                                     0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
// The same key in other spellings and sizes.
inline constexpr std::string_view kKeyUpperCase = "2B7E151628AED2A6ABF7158809CF4F3C";
inline constexpr std::string_view kKey192 = "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b";
inline constexpr std::string_view kKey256 = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";

struct CipherVector {
  std::string_view plain;
  std::string_view line;
};

inline constexpr CipherVector kVectors[] = {
    // "a", 14 filler bytes 0xa5, pad length 0x0f
    {"a", "SW6viXysy92ppx44ceDmsw=="},
    // a whole block, then a whole block of padding: 15 filler bytes 0x5a and 0x10
    {"0123456789abcdef", "ZHaFSAB67589JY5cNM3CG1pYuXp0VVGvd5SIKSGtcRI="},
    // 15 bytes of UTF-8, pad length 0x01
    {"Gr\xC3\xBC\xC3\x9F" "e, \xE4\xB8\x96\xE7\x95\x8C", "R+QFcgu323qQOwes9hUSnA=="},
    // 20 bytes, 11 filler bytes 0x00, pad length 0x0c
    {"The quick brown fox!", "vRMgT2fYFn8gIRyZsKfMBVbrt0sbgwt+GIf3vRfnUaY="},
};

// One block whose pad length byte is 0x00, and one whose is 0x11.
inline constexpr std::string_view kPadLengthZero = "Q+NMf0NcD1WQk73RDSJgJA==";
inline constexpr std::string_view kPadLengthSeventeen = "5gtrY+DW1NXiZYzVnwg2Vg==";

}  // namespace TovelGames::Framework::Core::Crypto::Testing
