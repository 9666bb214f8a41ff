// Encrypted line files beside a bare OpenSSL AES-128-CBC loop over the same records: 10,000 records
// of 1 KB written to a file and read back. Each benchmark reports its own time and the ratio to the
// bare loop; the goal is a ratio within 1.5.

#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Base/Random.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalReader.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"

namespace {

namespace File = TovelGames::Framework::Core::File;

constexpr int kRecordCount = 10'000;
constexpr std::size_t kRecordSize = 1024;
constexpr std::string_view kKey = "2b7e151628aed2a6abf7158809cf4f3c";
constexpr std::array<std::uint8_t, 16> kIv = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

std::vector<std::string> Records() {
  sys::Random random(7);
  std::vector<std::string> records(kRecordCount, std::string(kRecordSize, ' '));
  for (auto& record : records) {
    for (auto& c : record) c = static_cast<char>(random.Range(33, 127));
  }
  return records;
}

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() / ("plovix-bench-lines-" + std::to_string(::getpid()));
}

// The bare loop: one EVP context, the IV reset per record, OpenSSL's own padding.
class BareAes {
 public:
  explicit BareAes(bool encrypting) : context_(EVP_CIPHER_CTX_new()), encrypting_(encrypting) {
    const auto key = TovelGames::Framework::Core::Crypto::RijndaelConverter::FromHexString(kKey);
    EVP_CipherInit_ex(context_, EVP_aes_128_cbc(), nullptr, key.data(), nullptr, encrypting ? 1 : 0);
  }
  ~BareAes() { EVP_CIPHER_CTX_free(context_); }
  BareAes(const BareAes&) = delete;
  BareAes& operator=(const BareAes&) = delete;

  std::vector<std::uint8_t> Run(const std::uint8_t* in, std::size_t size) {
    std::vector<std::uint8_t> out(size + 16);
    int written = 0;
    int last = 0;
    EVP_CipherInit_ex(context_, nullptr, nullptr, nullptr, kIv.data(), encrypting_ ? 1 : 0);
    EVP_CipherUpdate(context_, out.data(), &written, in, static_cast<int>(size));
    EVP_CipherFinal_ex(context_, out.data() + written, &last);
    out.resize(static_cast<std::size_t>(written + last));
    return out;
  }

 private:
  EVP_CIPHER_CTX* context_;
  bool encrypting_;
};

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, double lines, double bare) {
  state.counters["bare_ms"] = benchmark::Counter(1000 * bare / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(lines / bare);
}

void EncryptedLineWriting(benchmark::State& state) {
  const std::vector<std::string> records = Records();
  const std::string path = BenchFile().string();
  double lines = 0;
  double bare = 0;
  for (auto _ : state) {
    bare += Seconds([&] {
      BareAes aes(true);
      for (const auto& record : records) {
        benchmark::DoNotOptimize(aes.Run(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
      }
    });
    const double time = Seconds([&] {
      File::EncryptedLocalWriter writer(path, kKey, kIv);
      for (const auto& record : records) writer.WriteLine(record);
      writer.Close();
    });
    lines += time;
    state.SetIterationTime(time);
  }
  Report(state, lines, bare);
  std::filesystem::remove(path);
}
BENCHMARK(EncryptedLineWriting)->UseManualTime()->Unit(benchmark::kMillisecond);

void EncryptedLineReading(benchmark::State& state) {
  const std::vector<std::string> records = Records();
  const std::string path = BenchFile().string();
  {
    File::EncryptedLocalWriter writer(path, kKey, kIv);
    for (const auto& record : records) writer.WriteLine(record);
  }
  std::vector<std::vector<std::uint8_t>> ciphers;
  {
    BareAes aes(true);
    for (const auto& record : records) {
      ciphers.push_back(aes.Run(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
    }
  }
  double lines = 0;
  double bare = 0;
  for (auto _ : state) {
    bare += Seconds([&] {
      BareAes aes(false);
      for (const auto& cipher : ciphers) benchmark::DoNotOptimize(aes.Run(cipher.data(), cipher.size()));
    });
    const double time = Seconds([&] {
      File::EncryptedLocalReader reader(path, kKey, kIv);
      std::size_t count = 0;
      while (const auto record = reader.ReadLine()) count += record->size();
      benchmark::DoNotOptimize(count);
    });
    lines += time;
    state.SetIterationTime(time);
  }
  Report(state, lines, bare);
  std::filesystem::remove(path);
}
BENCHMARK(EncryptedLineReading)->UseManualTime()->Unit(benchmark::kMillisecond);

// The records' own cost without the file: Encrypt and Decrypt of every record (Base64, padding and the
// checks on read) beside the bare loop's encryption and decryption.
void EncryptedRecordFormatting(benchmark::State& state) {
  const std::vector<std::string> records = Records();
  TovelGames::Framework::Core::Crypto::RijndaelConverter converter(kKey, kIv);
  double lines = 0;
  double bare = 0;
  for (auto _ : state) {
    bare += Seconds([&] {
      BareAes encryptor(true);
      BareAes decryptor(false);
      for (const auto& record : records) {
        const auto cipher = encryptor.Run(reinterpret_cast<const std::uint8_t*>(record.data()), record.size());
        benchmark::DoNotOptimize(decryptor.Run(cipher.data(), cipher.size()));
      }
    });
    const double time = Seconds([&] {
      for (const auto& record : records) benchmark::DoNotOptimize(converter.Decrypt(converter.Encrypt(record)));
    });
    lines += time;
    state.SetIterationTime(time);
  }
  Report(state, lines, bare);
}
BENCHMARK(EncryptedRecordFormatting)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
