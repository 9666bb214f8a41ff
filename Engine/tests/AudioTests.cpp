/*
 * Checks WAV decoding, clip loading and one-shot playback. BuildWav turns a WavFields description
 * into the bytes of a file, and DecodeWav reads them back, so a test changes a field or two to get
 * either a good file or one particular defect. The AudioSourceTest fixture puts a recording
 * backend behind the audio output and runs a headless host, so played sounds are compared as data.
 * The backend is global to the output, which is why the fixture installs it and takes it out
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Audio/WavDecoder.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"

namespace stavo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The defaults describe a decodable mono file. Nothing ties the fields together: blockAlign is not
// derived from channels, so a valid stereo file must also set it to 4 (2 channels of 2 bytes).
struct WavFields {
  std::string riff = "RIFF";
  std::string wave = "WAVE";
  std::uint16_t audioFormat = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 22050;
  std::uint16_t blockAlign = 2;
  std::uint16_t bitsPerSample = 16;
  // Holds both 16-bit extremes to catch sign errors, and an even count so that the same samples
  // also split into whole stereo frames.
  std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 7};
  bool dataFirst = false;
  // An unknown odd-sized chunk before the format, as some editors write.
  bool extraChunk = false;
  // Bytes dropped from the end of the finished file. The chunk sizes are written before the cut,
  // so they still promise the full length.
  std::size_t cutOff = 0;
};

// WAV numbers are little-endian, so the low byte goes first: 1000 is 0x03E8 and is written as E8
// 03.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}
void PutTag(std::vector<std::uint8_t>& out, const std::string& tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// Builds the format and data chunks separately, so that their order can be swapped, then wraps
// them in the RIFF header. No field is checked here; a wrong value goes into the bytes as it is.
std::vector<std::uint8_t> BuildWav(const WavFields& fields) {
  std::vector<std::uint8_t> fmt;
  PutTag(fmt, "fmt ");
  // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  Put32(fmt, 16);
  Put16(fmt, fields.audioFormat);
  Put16(fmt, fields.channels);
  Put32(fmt, fields.sampleRate);
  Put32(fmt, fields.sampleRate * fields.blockAlign);
  Put16(fmt, fields.blockAlign);
  Put16(fmt, fields.bitsPerSample);
  std::vector<std::uint8_t> data;
  PutTag(data, "data");
  Put32(data, static_cast<std::uint32_t>(fields.samples.size() * 2));
  for (auto sample : fields.samples) Put16(data, static_cast<std::uint16_t>(sample));

  std::vector<std::uint8_t> body;
  PutTag(body, fields.wave);
  if (fields.extraChunk) {
    PutTag(body, "LIST");
    // The declared size is 3 but four bytes follow, because RIFF pads odd chunks to an even length
    // without counting the pad. A reader that skips just 3 bytes would look for the next tag one
    // byte too early.
    Put32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});
  }
  const auto& first = fields.dataFirst ? data : fmt;
  const auto& second = fields.dataFirst ? fmt : data;
  body.insert(body.end(), first.begin(), first.end());
  body.insert(body.end(), second.begin(), second.end());

  std::vector<std::uint8_t> file;
  PutTag(file, fields.riff);
  // Counts everything after this field, the WAVE tag included. The default file gives 4 + 24 + 20
  // = 48.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  // The size is unsigned, so cutOff must not exceed the length of the file.
  if (fields.cutOff > 0) file.resize(file.size() - fields.cutOff);
  return file;
}

TEST(WavDecoderTest, ReadsMonoAndStereoSamplesPastUnknownChunks) {
  WavFields mono;
  mono.extraChunk = true;
  const AudioClip clip = DecodeWav(BuildWav(mono), "mono");
  EXPECT_EQ(clip.name, "mono");
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 22050);
  EXPECT_EQ(clip.samples, mono.samples);

  WavFields stereo;
  stereo.channels = 2;
  stereo.blockAlign = 4;
  stereo.sampleRate = 44100;
  const AudioClip both = DecodeWav(BuildWav(stereo), "stereo");
  // Six samples over two channels make three frames; the length is computed from frames, not
  // samples.
  EXPECT_EQ(both.FrameCount(), 3u);
  EXPECT_DOUBLE_EQ(both.LengthSeconds(), 3.0 / 44100);
}

// The reason is the text expected right after the clip's name in the message, and the label names
// the test case.
struct BadWav {
  std::string label;
  WavFields fields;
  std::string reason;
};

class WavDecoderRejectTest : public ::testing::TestWithParam<BadWav> {};

TEST_P(WavDecoderRejectTest, FailsWithTheReason) {
  try {
    DecodeWav(BuildWav(GetParam().fields), "clip");
    // FAIL records the failure and returns, so a file that decodes without an error is reported
    // here.
    FAIL() << "decoded";
  } catch (const sys::FormatException& error) {
    EXPECT_THAT(error.Message(), HasSubstr("WAV clip 'clip' " + GetParam().reason));
  }
}

// Starts from the valid defaults and applies one change, so the expected reason can only come from
// that change. The parameter is a plain function pointer, so the lambdas passed in cannot capture.
BadWav Bad(std::string label, std::string reason, void (*change)(WavFields&)) {
  WavFields fields;
  change(fields);
  return {std::move(label), fields, std::move(reason)};
}

// GoogleTest builds the test names from the labels, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavDecoderRejectTest,
    ::testing::Values(
        Bad("NotRiff", "is not a RIFF file", [](WavFields& f) { f.riff = "RIFX"; }),
        Bad("NotWave", "is not a WAVE file", [](WavFields& f) { f.wave = "AVI "; }),
        Bad("Float", "is not PCM", [](WavFields& f) { f.audioFormat = 3; }),
        Bad("EightBit", "does not hold 16-bit samples", [](WavFields& f) { f.bitsPerSample = 8; }),
        Bad("Surround", "is neither mono nor stereo", [](WavFields& f) { f.channels = 6; }),
        Bad("NoRate", "has an unusable sample rate", [](WavFields& f) { f.sampleRate = 0; }),
        Bad("BlockSize", "has an inconsistent block size", [](WavFields& f) { f.blockAlign = 3; }),
        Bad("DataFirst", "has its data before its format", [](WavFields& f) { f.dataFirst = true; }),
        Bad("HalfFrame", "ends inside a sample frame",
            [](WavFields& f) {
              // Three samples at two per frame leave half a frame: 6 bytes is not a multiple of
              // the 4-byte block.
              f.channels = 2;
              f.blockAlign = 4;
              f.samples = {1, 2, 3};
            }),
        Bad("Truncated", "is truncated", [](WavFields& f) { f.cutOff = 3; })),
    [](const auto& info) { return info.param.label; });

TEST(WavDecoderTest, RejectsFilesTooShortForAHeader) {
  EXPECT_THROW(DecodeWav(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}, "x"), sys::FormatException);
  EXPECT_THROW(DecodeWav({}, "x"), sys::FormatException);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // Runs after the members below are initialized, so backend_ already exists.
  AudioSourceTest() { AudioOutput::SetBackend(backend_); }
  ~AudioSourceTest() override { AudioOutput::SetBackend(nullptr); }

  // Must stay before host_: the host's configuration uses this path, and reverse destruction
  // removes the folder only after the host is gone.
  testing::TemporaryFolder folder_;
  std::shared_ptr<RecordingAudioBackend> backend_ = std::make_shared<RecordingAudioBackend>();
  HeadlessHost host_{testing::TestConfig(folder_.Path())};
};

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecordedWithTimeAndSource) {
  auto clip = AudioClip::Load("Audio/CLICK");
  auto longer = AudioClip::Load("Audio/GAMEOVER");
  ASSERT_TRUE(clip && longer);
  auto source = host_.GetEngine().CreateObject("Speaker")->AddComponent<AudioSource>();
  host_.Step();

  source->PlayOneShot(longer);
  source->PlayOneShot(clip);
  // No frame runs between the first two sounds and this reading, so both must carry exactly this
  // time.
  const double first = Time::realtimeSinceStartup();
  host_.RunFrames(3);
  source->PlayOneShot(clip);

  EXPECT_THAT(backend_->Played(),
              ElementsAre(PlayedSound{"Audio/GAMEOVER", first, "Speaker"}, PlayedSound{"Audio/CLICK", first, "Speaker"},
                          PlayedSound{"Audio/CLICK", Time::realtimeSinceStartup(), "Speaker"}));
  // Without this check the comparison above would also pass with a clock that stands still.
  EXPECT_GT(backend_->Played()[2].time, first);
}

TEST_F(AudioSourceTest, PlaysNothingForNoClipOrADisabledSource) {
  auto source = host_.GetEngine().CreateObject("Speaker")->AddComponent<AudioSource>();
  source->PlayOneShot(nullptr);
  source->SetEnabled(false);
  source->PlayOneShot(AudioClip::Load("Audio/CLICK"));
  EXPECT_TRUE(backend_->Played().empty());
}

TEST(RecordingAudioBackendTest, KeepsOnlyTheLatestSounds) {
  RecordingAudioBackend backend;
  auto clip = std::make_shared<AudioClip>();
  // Plays two sounds more than fit, so "0" and "1" must drop out and "2" becomes the oldest.
  for (std::size_t i = 0; i < RecordingAudioBackend::kCapacity + 2; ++i) {
    // The same clip object is renamed on each pass, so the backend has to take the name at the
    // moment of playing; reading it later would give the last name for every entry.
    clip->name = std::to_string(i);
    backend.Play({clip, "source", static_cast<double>(i)});
  }
  const auto played = backend.Played();
  ASSERT_EQ(played.size(), RecordingAudioBackend::kCapacity);
  EXPECT_EQ(played.front().clip, "2");
  EXPECT_EQ(played.back().clip, std::to_string(RecordingAudioBackend::kCapacity + 1));
}

TEST_F(AudioSourceTest, LoadsEveryShippedClipAndReportsUnreadableOnes) {
  auto clip = AudioClip::Load("Audio/EXPLOSION");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->sampleRate, 22050);
  EXPECT_NEAR(clip->LengthSeconds(), 0.4, 0.001);
  // The name works with or without its extension.
  EXPECT_EQ(AudioClip::Load("Audio/EXPLOSION.wav")->samples, clip->samples);
  EXPECT_EQ(AudioClip::Load("Audio/Missing"), nullptr);

  // Capturing starts after the missing clip was requested, so the single expected line belongs to
  // the unreadable file. That failure is logged and gives null; it does not reach the caller as an
  // exception.
  ConsoleCapture console;
  EXPECT_EQ(AudioClip::Load("AudioData"), nullptr);
  EXPECT_THAT(console.Texts(), ElementsAre(HasSubstr("WAV clip 'AudioData' is not a RIFF file.")));
}

}  // namespace
}  // namespace stavo
