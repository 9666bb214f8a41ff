#pragma once
// The calendars of Thai, Saudi and Hijri cultures, made once for the program wherever this header is
// used, so that a stripped build keeps their data; nothing reads them.

#include "Sdk/Core/Globalization/Calendar.h"

namespace Qalvi::Content::QLocalization {

struct CodeStrippedCalendars {
  static inline const Core::Util::Calendar ThaiBuddhist = Core::Util::Calendar::ThaiBuddhist();
  static inline const Core::Util::Calendar UmAlQura = Core::Util::Calendar::UmAlQura();
  static inline const Core::Util::Calendar Hijri = Core::Util::Calendar::Hijri();
};

}  // namespace Qalvi::Content::QLocalization
