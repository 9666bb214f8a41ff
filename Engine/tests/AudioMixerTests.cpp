// The mixer of overlapping one-shots: voices add up, the sum is clipped to 16 bits, clips are read at
// their own rate and pitch, and the oldest voice gives way when too many play.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

namespace stavo {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Samples of several channels are interleaved. The default rate equals the output rate of most
// mixers here, so one sample frame then gives one output frame.
std::shared_ptr<const AudioClip> Clip(std::vector<std::int16_t> samples, int channels = 1, int rate = 100) {
  auto clip = std::make_shared<AudioClip>();
  clip->channels = channels;
  clip->sampleRate = rate;
  clip->samples = std::move(samples);
  return clip;
}

std::vector<std::int16_t> Mix(AudioMixer& mixer, std::size_t frames) {
  // The output is stereo, two samples a frame. It starts filled with a value other than 0, so a
  // mixer that added to the buffer or left part of it unwritten would be noticed.
  std::vector<std::int16_t> out(frames * 2, 1234);
  mixer.Mix(out);
  return out;
}

TEST(AudioMixerTest, OverlappingVoicesAddUpScaledByTheirVolumeAndTheSumIsClippedToSixteenBits) {
  AudioMixer mixer(100);
  mixer.Start(Clip({1000, 1000, 30000}), 1.0f, 1.0f);
  mixer.Start(Clip({-200, 400, 400, -30000, -30000, 100, -100}, 2), 0.5f, 1.0f);
  mixer.Start(Clip({1000, 1000, 30000}), 1.0f, 1.0f);
  // At half volume the stereo frames are (-100, 200), (200, -15000) and (-15000, 50). The first
  // output is 1000 + 1000 - 100 = 1900 on the left. The third would be 45000 and is clipped to
  // 32767.
  EXPECT_THAT(Mix(mixer, 4), ElementsAre(1900, 2200, 2200, -13000, 32767, 32767, 0, 0))
      << "mono on both channels; the stereo clip's odd last sample is no frame";
  EXPECT_EQ(mixer.PlayingVoices(), 0U);
  EXPECT_THAT(Mix(mixer, 2), Each(0)) << "silence once every voice has ended";

  mixer.Start(Clip({-30000}), 1.0f, 1.0f);
  mixer.Start(Clip({-30000}), 1.0f, 1.0f);
  EXPECT_THAT(Mix(mixer, 1), ElementsAre(-32768, -32768));
}

TEST(AudioMixerTest, AClipPlaysAtItsOwnRateTimesItsPitchAgainstTheOutputs) {
  AudioMixer mixer(200);
  mixer.Start(Clip({0, 1000}), 1.0f, 1.0f);  // half the output's rate: twice as many frames, interpolated
  // Each output frame moves 100 / 200 = 0.5 through the clip. Position 0.5 gives 500, and at 1.5
  // there is no next sample, so the last one is held.
  EXPECT_THAT(Mix(mixer, 5), ElementsAre(0, 0, 500, 500, 1000, 1000, 1000, 1000, 0, 0));

  mixer.Start(Clip({0, 1000, 2000, 3000}), 1.0f, 4.0f);  // twice the output's rate
  EXPECT_THAT(Mix(mixer, 3), ElementsAre(0, 0, 2000, 2000, 0, 0));
}

TEST(AudioMixerTest, VoicesThatCouldNeverEndOrOnlyPoisonTheMixAreNotStarted) {
  AudioMixer mixer(100);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  mixer.Start(nullptr, 1.0f, 1.0f);
  mixer.Start(Clip({}), 1.0f, 1.0f);
  // At pitch 0 the position would not advance, so the voice could not end.
  mixer.Start(Clip({100}), 1.0f, 0.0f);
  mixer.Start(Clip({100}), 1.0f, nan);
  mixer.Start(Clip({100}), nan, 1.0f);
  mixer.Start(Clip({100}), -1.0f, 1.0f);
  EXPECT_THAT(Mix(mixer, 1), Each(0));
  EXPECT_EQ(mixer.PlayingVoices(), 0U);
}

TEST(AudioMixerTest, BeyondTheVoiceLimitTheOldestVoiceGivesWay) {
  AudioMixer mixer(100);
  mixer.Start(Clip({10000, 10000}), 1.0f, 1.0f);
  for (std::size_t i = 0; i < AudioMixer::kMaxVoices; ++i) mixer.Start(Clip({1, 1}), 1.0f, 1.0f);
  // Had the first voice stayed, the sum would be above 10000. The clips have two frames, so the
  // voices still count as playing after one is mixed.
  EXPECT_THAT(Mix(mixer, 1), Each(static_cast<std::int16_t>(AudioMixer::kMaxVoices)));
  EXPECT_EQ(mixer.PlayingVoices(), AudioMixer::kMaxVoices);
}

}  // namespace
}  // namespace stavo
