#pragma once
// One of the platform's calendar systems other than the Gregorian one, made from ICU's calendar data
// and kept as it was made. Immutable; copies share the calendar.

#include <memory>
#include <string>

namespace Qalvi::Core::Util {

class Calendar {
 public:
  static Calendar ThaiBuddhist();
  static Calendar UmAlQura();
  static Calendar Hijri();

  // ICU's name of the calendar system made ("buddhist", "islamic-umalqura", "islamic").
  const std::string& Type() const { return type_; }

 private:
  struct Data;

  // sys::InvalidOperationException when ICU cannot make the calendar.
  explicit Calendar(const char* type);

  std::shared_ptr<const Data> data_;
  std::string type_;
};

}  // namespace Qalvi::Core::Util
