/*
 * Supplies fixed string packages for a handful of locales and can write them below an asset root
 * as files. Helpers shorten the attribute words and specs, the three package functions pick the
 * content by locale code, and the asset writer serializes their builders next to a manifest. A
 * locale without a fixture raises ArgumentException instead of giving an empty package. The
 * functions return builders, so a caller can add or replace strings before building.
 */
#include "Sdk/Localization/Testing/LocalizationFixtures.h"

#include <fstream>
#include <map>

#include "Base/Exception.h"

namespace Qalvi::Content::QLocalization::Testing {

namespace {

// The parameters differ in type, so two swapped values do not compile, but a nullopt in the wrong
// place does.
LocStringAttributes WordOf(std::optional<Gender> gender, std::optional<Article> article,
                           std::optional<Case> grammaticalCase, std::optional<Plural> plural) {
  LocStringAttributes word;
  word.Gender(gender);
  word.Article(article);
  word.Case(grammaticalCase);
  word.Plural(plural);
  return word;
}

// Takes the setter as a member pointer, so one helper serves every yes/no mark that has a setter
// of this shape.
LocStringAttributes Marked(void (LocStringAttributes::*mark)(bool)) {
  LocStringAttributes word;
  (word.*mark)(true);
  return word;
}

// The attribute list holds exactly one word, and the text is always present, so these variations
// never fall back on the base text.
VariationSpec Variation(LocStringAttributes word, std::string text) {
  return {std::vector<LocStringAttributes>{word}, std::move(text)};
}

// The slot is the number in the text's braces: with receiver 0 and giver 1, "{1} gave {0} a gift"
// names the giver first.
sys::OrderedMap<std::string, std::int32_t> Parameters(
    std::initializer_list<std::pair<std::string, std::int32_t>> slots) {
  sys::OrderedMap<std::string, std::int32_t> parameters;
  for (const auto& [name, slot] : slots) parameters.Set(name, slot);
  return parameters;
}

LocStringAttributes PluralWord(Plural plural) { return WordOf(std::nullopt, std::nullopt, std::nullopt, plural); }

void AddEnglishMain(LocPackageBuilder& builder) {
  builder.Add("Main", "greeting", {.text = "Hello {0}!"});
  builder.Add("Main", "apple", {.text = "apple", .variations = std::vector<VariationSpec>{Variation(PluralWord(Plural::Plural), "apples")}});
  // The reverse of "apple": the base text is the plural and the variation supplies the singular.
  builder.Add("Main", "apples",
              {.text = "{0} apples",
               .variations = std::vector<VariationSpec>{Variation(PluralWord(Plural::Singular), "{0} apple")},
               .namedParameters = Parameters({{"count", 0}})});
  builder.Add("Main", "gift",
              {.text = "{0} gift",
               .replacementAttributes = std::vector<LocStringAttributes>{Marked(&LocStringAttributes::IsPossessive)}});
  // The one Main string with both replacement attributes and variations. Its base text differs
  // from both variation texts, so a result shows which of the three was chosen.
  builder.Add("Main", "messages",
              {.text = "You have messages{0}",
               .replacementAttributes = std::vector<LocStringAttributes>{Marked(&LocStringAttributes::IsSilent)},
               .variations = std::vector<VariationSpec>{Variation(PluralWord(Plural::Singular), "You have one message{0}"),
                                                        Variation(PluralWord(Plural::Plural), "You have many messages{0}")}});
  builder.Add("Main", "gave",
              {.text = "{1} gave {0} a gift",
               .namedParameters = Parameters({{"receiver", 0}, {"giver", 1}})});
}

// Shares just the key "greeting" with the English Main, so the other English keys have no German
// string here.
void AddGermanMain(LocPackageBuilder& builder) {
  const auto masculine = [](std::optional<Case> grammaticalCase, Plural plural) {
    return WordOf(Gender::Masculine, Article::Definite, grammaticalCase, plural);
  };
  builder.Add("Main", "greeting", {.text = "Hallo {0}!"});
  // The base word leaves case and number open, and the nominative singular variation repeats the
  // base text. There is a dative for the singular but none for the plural.
  builder.Add("Main", "tree",
              {.text = "der Baum",
               .attributes = WordOf(Gender::Masculine, Article::Definite, std::nullopt, std::nullopt),
               .variations = std::vector<VariationSpec>{Variation(masculine(Case::Nominative, Plural::Singular), "der Baum"),
                                                        Variation(masculine(Case::Dative, Plural::Singular), "dem Baum"),
                                                        Variation(masculine(Case::Nominative, Plural::Plural), "die Bäume")}});
  builder.Add("Main", "go_to",
              {.text = "Geh zu {0}",
               .variations = std::vector<VariationSpec>{
                   Variation(WordOf(std::nullopt, std::nullopt, Case::Dative, std::nullopt), "Geh zu {0}")}});
}

// Unit words by unit name: the definition of the blank and "in" frames.
using UnitWords = std::map<std::string, std::string>;

// Each unit yields three strings with the same words: DAY gives RELTIME_BLANK_DAY, RELTIME_IN_DAY
// and RELTIME_AGO_DAY. The frames without a unit, such as RELTIME_AGO, come in through `texts`.
void AddFormats(LocPackageBuilder& builder, const std::map<std::string, std::string>& texts, const UnitWords& units) {
  for (const auto& [key, text] : texts) builder.Add("QLocDateTimeFormats", key, {.text = text});
  for (const auto& [unit, words] : units) {
    for (const char* style : {"BLANK", "IN", "AGO"}) {
      builder.Add("QLocDateTimeFormats", std::string("RELTIME_") + style + "_" + unit, {.text = words});
    }
  }
}

// Each text lists its forms separated by bars, with the form's name before the colon and {n} where
// the number goes.
UnitWords EnglishUnits() {
  return {{"YRS", "singular:{n} year|plural:{n} years"},    {"MTH", "singular:{n} month|plural:{n} months"},
          {"WKS", "singular:{n} week|plural:{n} weeks"},    {"DAY", "singular:{n} day|plural:{n} days"},
          {"HRS", "singular:{n} hour|plural:{n} hours"},    {"MIN", "singular:{n} minute|plural:{n} minutes"},
          {"SEC", "singular:{n} second|plural:{n} seconds"}};
}

}  // namespace

LocPackageBuilder MainPackage(const std::string& localeCode) {
  LocPackageBuilder builder;
  if (localeCode == "en_US") {
    AddEnglishMain(builder);
  } else if (localeCode == "de_DE") {
    AddGermanMain(builder);
  } else {
    throw sys::ArgumentException("No fixture package Main for " + localeCode);
  }
  return builder;
}

LocPackageBuilder ShopPackage(const std::string& localeCode) {
  LocPackageBuilder builder;
  const bool english = localeCode == "en_US";
  // Past this check, not English means German, which the two-way choices below rely on.
  if (!english && localeCode != "de_DE") throw sys::ArgumentException("No fixture package Shop for " + localeCode);
  builder.Add("Shop", "buy", {.text = english ? "Buy" : "Kaufen"});
  builder.Add("Shop", "price", {.text = english ? "Price: {0}" : "Preis: {0}"});
  return builder;
}

LocPackageBuilder DateTimeFormatsPackage(const std::string& localeCode) {
  LocPackageBuilder builder;
  // Hebrew, Arabic and Japanese use these frames unchanged, English wording included; German
  // replaces the "ago" frame.
  const std::map<std::string, std::string> frames = {
      {"RELTIME_BLANK", "{time}"}, {"RELTIME_IN", "in {time}"}, {"RELTIME_AGO", "{time} ago"}};
  if (localeCode == "en_US" || localeCode == "de_DE") {
    const bool english = localeCode == "en_US";
    auto texts = frames;
    // Commas part the entries of the short number texts and bars part their fields. The
    // shortFormat entries carry a fourth field that those of shortNumber lack.
    texts.insert({{"shortNumber", "1000000|1000000|{n}M,1000|1000|{n}K"},
                  {"shortFormat", "1000000|1000000|{n}M|2,1000|1000|{n}K|1"},
                  {"shortFormatTooPrecise", "1000|1000|{n}K|16"},
                  {"currency", english ? "${n}" : "{n} €"},
                  {"date", english ? "{M} {d}, {yyyy}" : "{d}. {M} {yyyy}"},
                  {"shortDate", english ? "{m}/{d}/{yyyy}" : "{dd}.{mm}.{yyyy}"},
                  {"time", english ? "{g}:{i} {A}" : "{H}:{i}"}});
    if (!english) {
      texts["RELTIME_IN"] = "in {time}";
      // Assigned by key because the frame already exists in the copy, and an insert would leave
      // "{time} ago" in place.
      texts["RELTIME_AGO"] = "vor {time}";
    }
    UnitWords units = english ? EnglishUnits()
                              : UnitWords{{"YRS", "singular:{n} Jahr|plural:{n} Jahre"},
                                          {"MTH", "singular:{n} Monat|plural:{n} Monate"},
                                          {"WKS", "singular:{n} Woche|plural:{n} Wochen"},
                                          {"DAY", "singular:{n} Tag|plural:{n} Tage"},
                                          {"HRS", "singular:{n} Stunde|plural:{n} Stunden"},
                                          {"MIN", "singular:{n} Minute|plural:{n} Minuten"},
                                          {"SEC", "singular:{n} Sekunde|plural:{n} Sekunden"}};
    AddFormats(builder, texts, units);
    // The short and medium styles exist for English minutes alone, so other units and locales have
    // no such key.
    if (english) {
      builder.Add("QLocDateTimeFormats", "RELTIME_SHORT_MIN", {.text = "singular:{n}m|plural:{n}m"});
      builder.Add("QLocDateTimeFormats", "RELTIME_MEDIUM_MIN", {.text = "singular:{n} min|plural:{n} mins"});
    }
  } else if (localeCode == "he_IL") {
    // Four units instead of seven. The singular and two forms spell out their count and hold no
    // {n}.
    AddFormats(builder, frames,
               {{"DAY", "singular:יום אחד|two:יומיים|plural:{n} ימים"},
                {"HRS", "singular:שעה אחת|two:שעתיים|plural:{n} שעות"},
                {"MIN", "singular:דקה אחת|two:שתי דקות|plural:{n} דקות"},
                {"SEC", "singular:שנייה אחת|two:שתי שניות|plural:{n} שניות"}});
  } else if (localeCode == "ar_EG") {
    // Here "one" stands beside "singular": the first spells out its count, the second carries {n}.
    AddFormats(builder, frames,
               {{"DAY", "one:يوم واحد|singular:{n} يوم|two:يومان|plural:{n} أيام"},
                {"HRS", "one:ساعة واحدة|singular:{n} ساعة|two:ساعتان|plural:{n} ساعات"},
                {"MIN", "one:دقيقة واحدة|singular:{n} دقيقة|two:دقيقتان|plural:{n} دقائق"},
                {"SEC", "one:ثانية واحدة|singular:{n} ثانية|two:ثانيتان|plural:{n} ثوان"}});
  } else if (localeCode == "ja_JP") {
    // Both forms are the same text in each unit, so the choice between them does not show.
    AddFormats(builder, frames,
               {{"DAY", "singular:{n}日|plural:{n}日"},
                {"HRS", "singular:{n}時間|plural:{n}時間"},
                {"MIN", "singular:{n}分|plural:{n}分"},
                {"SEC", "singular:{n}秒|plural:{n}秒"}});
  } else {
    throw sys::ArgumentException("No fixture format strings for " + localeCode);
  }
  return builder;
}

// The two empty lines are part of the fixture: they put Shop at index 3 and QLocDateTimeFormats at
// index 4, counted from 0. The names match the folders that WriteFixtureAssets fills.
std::vector<std::string> FixtureManifestLines() {
  return {"Localization/Main", "", "", "Localization/Shop", "Localization/QLocDateTimeFormats"};
}

void WriteFixtureAssets(const std::filesystem::path& assetRoot) {
  const auto write = [](const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // An existing file is replaced. Binary mode matters because newline translation on Windows
    // would alter package bytes equal to a line feed.
    std::ofstream(path, std::ios::binary) << bytes;
  };
  const std::filesystem::path folder = assetRoot / "Localization";
  std::string manifest;
  // Empty lines become bare newlines, so positions in the file match those in the list.
  for (const std::string& line : FixtureManifestLines()) manifest += line + "\n";
  write(folder / "manifest", manifest);
  // Files are named by the bare locale code, as in Localization/Main/en_US. A code added here
  // needs a fixture in both functions, or the exception ends the run with the earlier files
  // already written.
  for (const char* code : {"en_US", "de_DE"}) {
    write(folder / "Main" / code, MainPackage(code).Serialize());
    write(folder / "Shop" / code, ShopPackage(code).Serialize());
  }
  // Three of these locales have date and time formats but no Main or Shop file.
  for (const char* code : {"en_US", "de_DE", "he_IL", "ar_EG", "ja_JP"}) {
    write(folder / "QLocDateTimeFormats" / code, DateTimeFormatsPackage(code).Serialize());
  }
}

}  // namespace Qalvi::Content::QLocalization::Testing
