/*
 * Reads named secrets from a dedicated context and checks the forms in which they are given out:
 * as text, as hexadecimal text, and as a block of 16 bytes. A secret that is missing or malformed
 * reads as an empty optional and leaves a console line with its name. The fixture fills the
 * context with valid and faulty entries, and a console capture shows what was logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Context/ContextBuilder.h"
#include "Source/Framework/Core/Context/DeploymentSecrets.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class DeploymentSecretsTest : public ::testing::Test {
 protected:
  DeploymentSecretsTest() {
    Context::Destroy();
    // "short" has 31 digits, one too few. "notHex" has the right length of 32 but ends in g, so
    // length and alphabet are tested separately.
    ContextBuilder::Create()
        .BeginContext(DeploymentSecrets::ContextName)
        .PutData("salt", sys::Object(std::string("pepper-and-salt")))
        .PutData("empty", sys::Object(std::string()))
        .PutData("number", sys::Object(std::int32_t{7}))
        .PutData("key", sys::Object(std::string("00112233445566778899aabbccddEEFF")))
        .PutData("short", sys::Object(std::string("00112233445566778899aabbccddeef")))
        .PutData("notHex", sys::Object(std::string("00112233445566778899aabbccddeefg")));
  }
  ~DeploymentSecretsTest() override { Context::Destroy(); }
};

// A value is given only in its form; anything else is an error line that names it without its value.
TEST_F(DeploymentSecretsTest, AMissingOrMalformedSecretIsLoggedByNameAndReadsAsNone) {
  stavo::ConsoleCapture console;
  EXPECT_EQ(DeploymentSecrets::Text("salt"), "pepper-and-salt");
  // BlockHex returns the text with its mixed case unchanged, while Block accepts both cases and
  // turns each pair into a byte: the last pair, FF, becomes 0xff.
  EXPECT_EQ(DeploymentSecrets::BlockHex("key"), "00112233445566778899aabbccddEEFF");
  EXPECT_EQ(DeploymentSecrets::Block("key"),
            (std::array<std::uint8_t, 16>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb,
                                          0xcc, 0xdd, 0xee, 0xff}));
  EXPECT_THAT(console.Texts(), IsEmpty());

  struct Case {
    const char* name;
    const char* logged;
  };
  // An empty string and a value of another type count as missing, not as malformed; only non-empty
  // text gets as far as the digit check.
  for (const Case& c : {Case{"absent", "The deployment secret 'absent' is missing."},
                        Case{"empty", "The deployment secret 'empty' is missing."},
                        Case{"number", "The deployment secret 'number' is missing."},
                        Case{"short", "The deployment secret 'short' is not 32 hexadecimal digits."},
                        Case{"notHex", "The deployment secret 'notHex' is not 32 hexadecimal digits."}}) {
    // Starts each case with an empty capture, so a line from the case before cannot satisfy the
    // check.
    console.Clear();
    EXPECT_EQ(DeploymentSecrets::Block(c.name), std::nullopt) << c.name;
    EXPECT_THAT(console.Texts(), Contains(HasSubstr(c.logged))) << c.name;
    // These 30 digits begin both malformed values, so the check would catch either of them if it
    // leaked into a line.
    EXPECT_THAT(console.Texts(), Each(Not(HasSubstr("00112233445566778899aabbccddee")))) << c.name;
  }
  Context::Destroy();
  EXPECT_EQ(DeploymentSecrets::Text("salt"), std::nullopt);
}

}  // namespace
}  // namespace TovelGames::Framework::Core
