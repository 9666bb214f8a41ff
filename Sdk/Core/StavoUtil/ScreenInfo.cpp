#include "Sdk/Core/StavoUtil/ScreenInfo.h"

#include <exception>
#include <string_view>

#include "Engine/Host/Screen.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::StavoUtil {

namespace {

template <class Read>
auto ReadOrZero(Read read, std::string_view failure) -> decltype(read()) {
  try {
    return read();
  } catch (...) {
    QLogger::Log<ScreenInfoLog>::Error(std::current_exception(), failure);
    return 0;
  }
}

}  // namespace

std::int32_t ScreenInfo::Width() { return ReadOrZero(stavo::Screen::width, "ScreenInfo.Width threw an exception."); }

std::int32_t ScreenInfo::Height() {
  return ReadOrZero(stavo::Screen::height, "ScreenInfo.Height threw an exception.");
}

float ScreenInfo::Dpi() { return ReadOrZero(stavo::Screen::dpi, "ScreenInfo.Dpi threw an exception."); }

}  // namespace Qalvi::Core::StavoUtil
