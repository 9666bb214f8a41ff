// Outside links: the engine hands them to its configured opener; the desktop's opener starts the
// system's opener program with the link as its one argument, never through a shell.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/SystemUrlOpener.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/FileContents.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class HostUrlOpenerTest : public EngineTest {};

TEST_F(HostUrlOpenerTest, OpenUrlGoesToTheConfiguredOpener) {
  // Shared with the configuration, so the test can still read the recorded links after the engine
  // has started.
  auto opener = std::make_shared<RecordingUrlOpener>();
  EngineConfig config = Config();
  config.urlOpener = opener;
  StartHost(std::move(config));
  Application::OpenURL("https://example.com/a");
  Application::OpenURL("mailto:someone@example.com");
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre("https://example.com/a", "mailto:someone@example.com"));
}

TEST_F(HostUrlOpenerTest, AnEngineNeedsAnOpener) {
  // With the fixture's engine still alive, the constructor would fail for that reason and not for
  // the missing opener.
  host_.reset();
  EngineConfig config = Config();
  config.urlOpener = nullptr;
  EXPECT_THROW(Engine engine(std::move(config)), sys::ArgumentNullException);
}

TEST(SystemUrlOpenerTest, AcceptsOnlyWebLinksWithoutSpacesOrControls) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.example", true},
      {"HTTP://example.com", true},
      {"mailto:support@example.com?subject=Plovix%20Support&body=User%20ID:%20abc%0A", true},
      {"MAILTO:support@example.com", true},
      {"mailto:", false},
      {"mailto:/etc/passwd", false},
      {"mailto:a@example.com?body=two words", false},
      {"http://example.com/a?b=1&c=$(id);`id`", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"market://details?id=com.example", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/\x7f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemUrlOpener::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(SystemUrlOpenerTest, HandsTheLinkOverAsOneArgumentWithoutAShell) {
  TemporaryFolder folder;
  const std::filesystem::path program = folder / "opener";
  // The script writes its argument count and then its arguments into this file. A link split into
  // pieces would therefore show a count other than 1.
  const std::filesystem::path received = folder / "received";
  // Written aside and renamed, so the file appears complete.
  WriteFile(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + (folder / "part").string() + "\" && mv \"" +
                         (folder / "part").string() + "\" \"" + received.string() + "\"\n");
  // The owner needs execute permission, or the script could not be started.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  // In a shell, the ampersand, semicolon and bar would split this link and the bracketed parts
  // would run as commands. Handed over as one argument, it arrives unchanged.
  const std::string url = "https://example.com/a?b=1&c=$(touch%20x);`id`|more";

  SystemUrlOpener(program.string()).Open(url);

  // The opener runs on its own; only a hung start fails here.
  for (int i = 0; i < 3000 && !std::filesystem::exists(received); ++i) {
    // Open returns without waiting for the program, so the test polls for the file: up to 3000
    // waits of 10 ms, about 30 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ReadFile(received), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

TEST(SystemUrlOpenerTest, RefusedLinksAndMissingProgramsOnlyWarnWithoutTheLink) {
  TemporaryFolder folder;
  ConsoleCapture console;
  // The link is acceptable but the program does not exist. The warning must not repeat the link,
  // because its query may hold a secret such as this token.
  SystemUrlOpener((folder / "missing").string()).Open("https://example.com/buy?token=secret-token");
  // Refused because of its scheme, so the warning names the allowed schemes and not a failed
  // start.
  SystemUrlOpener((folder / "missing").string()).Open("file:///etc/passwd");
  ASSERT_EQ(console.Lines().size(), 2U);
  EXPECT_EQ(console.Lines()[0].type, LogType::Warning);
  EXPECT_THAT(console.Lines()[0].text, HasSubstr("Could not start"));
  EXPECT_THAT(console.Lines()[0].text, Not(HasSubstr("secret-token")));
  EXPECT_THAT(console.Lines()[1].text, HasSubstr("not an http, https or mailto address"));
}

}  // namespace
}  // namespace stavo::testing
