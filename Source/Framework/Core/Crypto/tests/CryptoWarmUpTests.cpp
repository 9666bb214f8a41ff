/*
 * Checks that the crypto functions give correct results while CryptoWarmUp is active, and that its
 * thread is gone after Finish or destruction. Leftover threads are found by counting those that
 * carry the warm-up's thread name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Testing/ThreadsNamed.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/CryptoWarmUp.h"
#include "Source/Framework/Core/Crypto/RandomHex.h"

namespace TovelGames::Framework::Core::Crypto {
namespace {

std::size_t WarmUpThreads() { return stavo::testing::ThreadsNamed(CryptoWarmUp::ThreadName); }

// The main thread's first uses may run while the warm-up does: they give what they give without it.
TEST(CryptoWarmUp, UsesDuringTheWarmUpGiveTheSameResults) {
  CryptoWarmUp warmUp;
  EXPECT_EQ(CryptoExtensions::ToMD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(CryptoExtensions::ToHMACSHA1("The quick brown fox jumps over the lazy dog", "key"),
            "3nybhbi3iqa8ino29wqQcBydtNk=");
  // Random output has no fixed value to compare, so only its length is checked: 16 bytes give 32
  // digits.
  EXPECT_EQ(RandomHex(16).size(), 32u);
  warmUp.Finish();
  EXPECT_EQ(CryptoExtensions::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CryptoWarmUp, FinishAndTheDestructorLeaveNoThreadBehind) {
  std::optional<CryptoWarmUp> finished(std::in_place);
  finished->Finish();
  EXPECT_EQ(WarmUpThreads(), 0u);
  // A second Finish, and destruction after it, must both be harmless.
  finished->Finish();
  finished.reset();
  { const CryptoWarmUp destroyedAtOnce; }
  // The count is taken right after the destructor returns, so the thread must have ended by then.
  EXPECT_EQ(WarmUpThreads(), 0u);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Crypto
