// The built game under a virtual X display: a bounded run opens its window and leaves the last frame as
// a PNG of the window's size. Its data goes to a temporary folder; the run reaches no other machine.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace App {
namespace {

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Mesa's GL stack, which an accelerated renderer loads, leaks as it unloads; the sanitizer builds run this
// test too and are to find our leaks.
constexpr const char* kSoftwareDrawing = " SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0";

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(ExecutableTest, UnderAVirtualDisplayABoundedRunLeavesItsLastFrameAsAPng) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  stavo::testing::TemporaryFolder folder;
  const auto screenshot = folder / "last frame.png";
  const std::string command = "env -u SDL_VIDEODRIVER STAVO_DATA_DIR=" + Quoted(folder / "data") +
                              " STAVO_TEMP_DIR=" + Quoted(folder / "temp") + " SDL_AUDIODRIVER=dummy" + kSoftwareDrawing + " xvfb-run -a " +
                              Quoted(PLOVIX_EXECUTABLE) + " --frames 30 --screenshot " + Quoted(screenshot) + " > " +
                              Quoted(folder / "log") + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << stavo::testing::ReadFile(folder / "log");

  const std::string png = stavo::testing::ReadFile(screenshot);
  ASSERT_GE(png.size(), 24U);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndianAt(png, 16), 540U);
  EXPECT_EQ(BigEndianAt(png, 20), 960U);
}

}  // namespace
}  // namespace App
