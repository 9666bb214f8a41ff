#include "Source/Framework/Core/Crypto/CryptoWarmUp.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <string>

namespace TovelGames::Framework::Core::Crypto {
namespace {

// Failures are left to the real calls, which report them.
void WarmUpLibrary() noexcept {
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
  // The first fetch of a kind builds the library's table of every method of that kind, which the later
  // implicit fetches (EVP_md5(), EVP_aes_256_cbc() and the like) then find: one name of each kind does it.
  EVP_MD_free(EVP_MD_fetch(nullptr, "MD5", nullptr));
  EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
  // Seeds the shared generator; the bytes themselves are thrown away.
  std::array<unsigned char, 1> seed{};
  RAND_bytes(seed.data(), static_cast<int>(seed.size()));
}

}  // namespace

CryptoWarmUp::CryptoWarmUp() : thread_(WarmUpLibrary, std::string(ThreadName)) { thread_.Start(); }

CryptoWarmUp::~CryptoWarmUp() { Finish(); }

void CryptoWarmUp::Finish() { thread_.Join(); }

}  // namespace TovelGames::Framework::Core::Crypto
