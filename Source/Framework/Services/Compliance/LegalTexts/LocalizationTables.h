/*
 * Declares one final class per language, each adding only its constructor to
 * BuiltInLocalizationTable. The classes are created through the entries in LocalizationConfig.cpp,
 * which pair each with its enumeration value.
 */
#pragma once
// The ten built-in language tables of the compliance texts.

#include "Source/Framework/Services/Compliance/LegalTexts/BuiltInLocalizationTable.h"

namespace TovelGames::Framework::Services::Compliance {

// English.
class ENLocalization final : public BuiltInLocalizationTable {
 public:
  // Like the other constructors here, it must stay public and callable without arguments, because
  // the entry's creator calls std::make_unique with none.
  ENLocalization();
};

// German.
class DELocalization final : public BuiltInLocalizationTable {
 public:
  DELocalization();
};

// Spanish.
class ESLocalization final : public BuiltInLocalizationTable {
 public:
  ESLocalization();
};

// French.
class FRLocalization final : public BuiltInLocalizationTable {
 public:
  FRLocalization();
};

// Italian.
class ITLocalization final : public BuiltInLocalizationTable {
 public:
  ITLocalization();
};

// Simplified Chinese.
class CHLocalization final : public BuiltInLocalizationTable {
 public:
  CHLocalization();
};

// Japanese.
class JPLocalization final : public BuiltInLocalizationTable {
 public:
  JPLocalization();
};

// Korean.
class KRLocalization final : public BuiltInLocalizationTable {
 public:
  KRLocalization();
};

// Russian.
class RULocalization final : public BuiltInLocalizationTable {
 public:
  RULocalization();
};

// Traditional Chinese.
class CHTWLocalization final : public BuiltInLocalizationTable {
 public:
  // Paired with LocalizationNames::CH_TW, while CHLocalization belongs to CH.
  CHTWLocalization();
};

}  // namespace TovelGames::Framework::Services::Compliance
