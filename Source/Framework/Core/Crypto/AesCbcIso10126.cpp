/*
 * Encrypts and decrypts byte messages with AES-CBC through OpenSSL's EVP calls, adding and
 * removing the padding itself. The constructor keys one context per direction, and a message then
 * only resets the IV on the one it needs. Encrypt lays out plain text, filler and pad length in
 * the output buffer and encrypts that buffer in place; DecryptInPlace does the reverse and cuts
 * the padding off. Both change state held in Engines, so calls on one object must not overlap.
 */
#include "Source/Framework/Core/Crypto/AesCbcIso10126.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

#include "Source/Framework/Core/Crypto/CryptographicException.h"

namespace TovelGames::Framework::Core::Crypto {

namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The key's length in bytes picks the AES variant. The returned pointer is a constant of the
// library and is not freed by the caller.
const EVP_CIPHER* CipherFor(std::size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptographicException("Specified key is not a valid size for this algorithm.");
  }
}

void Check(int result) {
  if (result != 1) throw CryptographicException("The cipher failed.");
}

// A context with the key set and padding off (we pad by hand); the IV is set per message.
Context NewContext(const EVP_CIPHER* cipher, std::span<const std::uint8_t> key, bool encrypting) {
  // Owned from here on, so a Check that throws below still frees the context.
  Context context(EVP_CIPHER_CTX_new());
  if (!context) throw CryptographicException("The cipher failed.");
  Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr, encrypting ? 1 : 0));
  // With the library's padding on, a decrypting context holds back its last block until a final
  // call, which Transform does not make. With it off, an update gives out every whole block.
  Check(EVP_CIPHER_CTX_set_padding(context.get(), 0));
  return context;
}

// Enough filler for about 70 records of random length between draws from the generator.
constexpr std::size_t kPaddingPoolSize = 512;

// Runs the whole blocks of `data` through the context, in place, starting from `iv`.
void Transform(EVP_CIPHER_CTX* context, const std::uint8_t* iv, std::vector<std::uint8_t>& data) {
  // Null cipher and key keep the ones set in NewContext, and -1 keeps the direction. Setting the
  // IV again stops the chaining of the previous message from running on into this one.
  Check(EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, iv, -1));
  int written = 0;
  // Input and output may be the same buffer because they start at the same address.
  Check(EVP_CipherUpdate(context, data.data(), &written, data.data(), static_cast<int>(data.size())));
  // A smaller count would mean that the context kept back part of a block.
  if (static_cast<std::size_t>(written) != data.size()) throw CryptographicException("The cipher failed.");
}

}  // namespace

// Defined here so that the header needs no OpenSSL types.
struct AesCbcIso10126::Engines {
  Context encryptor;
  Context decryptor;
  std::array<std::uint8_t, kPaddingPoolSize> paddingPool{};
  std::size_t paddingUsed = kPaddingPoolSize;  // the pool's bytes before this one are spent
};

AesCbcIso10126::AesCbcIso10126(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (iv.size() != kBlockSize) {
    throw CryptographicException(
        "Specified initialization vector (IV) does not match the block size for this algorithm.");
  }
  std::copy(iv.begin(), iv.end(), iv_.begin());
  engines_ = std::make_unique<Engines>();
  engines_->encryptor = NewContext(cipher, key, true);
  engines_->decryptor = NewContext(cipher, key, false);
}

// The moves and the destructor are defaulted here because unique_ptr needs the complete Engines to
// delete it. A moved-from object has no engines, so it may only be destroyed or assigned to.
AesCbcIso10126::AesCbcIso10126(AesCbcIso10126&&) noexcept = default;
AesCbcIso10126& AesCbcIso10126::operator=(AesCbcIso10126&&) noexcept = default;
AesCbcIso10126::~AesCbcIso10126() = default;

std::vector<std::uint8_t> AesCbcIso10126::Encrypt(std::span<const std::uint8_t> plain) {
  std::vector<std::uint8_t> cipher;
  Encrypt(plain, cipher);
  return cipher;
}

void AesCbcIso10126::Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& cipher) {
  // 20 bytes give a pad of 16 - 4 = 12 and 32 in all; 16 bytes give a pad of 16, also 32 in all.
  // The pad is never 0, so there is always a last byte to hold its length.
  const std::size_t padLength = kBlockSize - plain.size() % kBlockSize;
  cipher.resize(plain.size() + padLength);
  std::copy(plain.begin(), plain.end(), cipher.begin());
  FillPadding(cipher.data() + plain.size(), padLength - 1);
  cipher.back() = static_cast<std::uint8_t>(padLength);
  Transform(engines_->encryptor.get(), iv_.data(), cipher);
}

std::vector<std::uint8_t> AesCbcIso10126::Decrypt(std::span<const std::uint8_t> cipher) {
  std::vector<std::uint8_t> data(cipher.begin(), cipher.end());
  DecryptInPlace(data);
  return data;
}

void AesCbcIso10126::DecryptInPlace(std::vector<std::uint8_t>& data) {
  // Even an empty message encrypts to one block, so empty cipher text is refused; the check also
  // keeps back() below valid.
  if (data.empty() || data.size() % kBlockSize != 0) {
    throw CryptographicException("The input data is not a complete block.");
  }
  Transform(engines_->decryptor.get(), iv_.data(), data);
  // The filler is random, so the length byte is the only part of the padding that can be checked.
  // With 32 bytes ending in 12, 20 remain. On a throw here, data already holds the decrypted
  // bytes.
  const std::size_t padLength = data.back();
  if (padLength < 1 || padLength > kBlockSize) {
    throw CryptographicException("Padding is invalid and cannot be removed.");
  }
  data.resize(data.size() - padLength);
}

void AesCbcIso10126::FillPadding(std::uint8_t* padding, std::size_t length) {
  Engines& engines = *engines_;
  // With 500 bytes spent, a request for 15 makes 515 > 512, so the last 12 are dropped and a new
  // pool is drawn. A request for 0 never draws, even when the pool is spent. Encrypt asks for at
  // most 15, so a fresh pool is always enough.
  if (engines.paddingUsed + length > engines.paddingPool.size()) {
    if (RAND_bytes(engines.paddingPool.data(), static_cast<int>(engines.paddingPool.size())) != 1) {
      throw CryptographicException("No random bytes for the padding.");
    }
    engines.paddingUsed = 0;
  }
  std::copy_n(engines.paddingPool.begin() + static_cast<std::ptrdiff_t>(engines.paddingUsed), length, padding);
  engines.paddingUsed += length;
}

}  // namespace TovelGames::Framework::Core::Crypto
