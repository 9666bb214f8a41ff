#pragma once
// Which flavour of a package an export tool meant; handed to the serializers and read by neither.

namespace Qalvi::Content::QLocalization {

enum class ExportVariant { Basic = 0, Neutral = 1, Gendered = 2, Neuter = 3, Common = 4, Russian = 5, Polish = 6, Arabic = 7, Hindi = 8 };

}  // namespace Qalvi::Content::QLocalization
