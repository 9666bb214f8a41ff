// Sound through SDL: a played effect reaches the device as samples (SDL's disk driver writes them into a
// file), and a machine without a sound device stays silent with one warning.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "Engine/Audio/WavDecoder.h"
#include "Engine/Core/Console.h"
#include "Engine/Desktop/SdlAudioOutput.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace stavo::testing {
namespace {

using ::testing::HasSubstr;

std::shared_ptr<const AudioClip> ShippedClip(const char* name) {
  const std::string bytes = ReadFile(DefaultAssetRoot() / "Audio" / (std::string(name) + ".wav"));
  const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  return std::make_shared<const AudioClip>(DecodeWav(data, name));
}

int LoudestSample(const std::string& raw) {
  int loudest = 0;
  for (std::size_t at = 0; at + 1 < raw.size(); at += 2) {
    std::int16_t sample = 0;
    std::memcpy(&sample, raw.data() + at, sizeof sample);
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  return loudest;
}

TEST(SdlAudioOutputTest, APlayedEffectReachesTheDeviceAsSound) {
  TemporaryFolder folder;
  const auto file = folder / "device.raw";
  ScopedVariable driver("SDL_AUDIODRIVER", "disk");
  ScopedVariable output("SDL_DISKAUDIOFILE", file.string());
  auto device = SdlAudioOutput::Open();
  ASSERT_NE(device, nullptr);
  const auto clip = ShippedClip("CLICK");
  device->Play({clip, "button", 0, 1.0f, 1.0f});

  // The disk driver writes in real time; the click lasts a fraction of a second.
  const auto wanted = static_cast<std::uintmax_t>(clip->LengthSeconds() * 44100 * 4) + 44100;
  // The guard only turns a hang into a failure: a loaded machine gives the driver's thread less time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while ((!std::filesystem::exists(file) || std::filesystem::file_size(file) < wanted) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  device.reset();
  EXPECT_GT(LoudestSample(ReadFile(file)), 1000);
}

TEST(SdlAudioOutputTest, WithoutASoundDeviceTheGameStaysSilentAfterOneWarning) {
  ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  ConsoleCapture console;
  EXPECT_EQ(SdlAudioOutput::Open(), nullptr);
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_EQ(console.Lines()[0].type, LogType::Warning);
  EXPECT_THAT(console.Lines()[0].text, HasSubstr("plays no sound"));
}

}  // namespace
}  // namespace stavo::testing
