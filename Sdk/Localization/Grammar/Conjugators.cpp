/*
 * Joins a preposition, the antecedent, to a phrase that may open with an article, and contracts
 * the two where the language has a form for them: German "zu" and "der Bahnhof" become "zum
 * Bahnhof". Each public method keeps one plug-in for its language and passes it with a culture to
 * Conjugate, which does the shared work. When the plug-in finds no article or no form, the plain
 * joined text is the result.
 */
#include "Sdk/Localization/Grammar/Conjugators.h"

#include "Base/WhiteSpace.h"
#include "Sdk/Core/Globalization/CultureUtil.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Localization/Grammar/FrenchConjugatorPlugin.h"
#include "Sdk/Localization/Grammar/SimpleConjugatorPlugin.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Core::Util::CultureUtil::GetCultureInfo;

// The outer key is the article, and each pair leads from a preposition to the contracted form.
// Keys are lower-case because Conjugate lowers both words before the lookup.
ConjugationTable GermanTable() {
  ConjugationTable table;
  table.Add("der", {{"an", "am"}, {"bei", "beim"}, {"in", "im"}, {"von", "vom"}, {"zu", "zum"}});
  // Only "zu" contracts with "die"; a pair not listed, such as "in die", stays two words.
  table.Add("die", {{"zu", "zur"}});
  table.Add("das", {{"an", "ans"}, {"in", "ins"}, {"zu", "zum"}, {"von", "vom"}, {"bei", "beim"}});
  table.Add("den", {{"an", "am"}, {"bei", "beim"}, {"in", "im"}, {"von", "vom"}, {"zu", "zum"}});
  // The dative of masculine and neuter words, which a message's slot asks for after these prepositions.
  table.Add("dem", {{"an", "am"}, {"bei", "beim"}, {"in", "im"}, {"von", "vom"}, {"zu", "zum"}});
  return table;
}

ConjugationTable SpanishTable() {
  ConjugationTable table;
  table.Add("el", {{"de", "del"}, {"a", "al"}});
  return table;
}

// Each Italian article contracts with the same six prepositions; the forms follow the article.
ConjugationTable ItalianTable() {
  ConjugationTable table;
  table.Add("le", {{"a", "alle"}, {"su", "sulle"}, {"con", "colle"}, {"in", "nelle"}, {"di", "delle"}, {"da", "dalle"}});
  table.Add("lo", {{"a", "allo"}, {"su", "sullo"}, {"con", "collo"}, {"in", "nello"}, {"di", "dello"}, {"da", "dallo"}});
  table.Add("il", {{"a", "al"}, {"su", "sul"}, {"con", "col"}, {"in", "nel"}, {"di", "del"}, {"da", "dal"}});
  table.Add("gli", {{"a", "agli"}, {"su", "sugli"}, {"con", "cogli"}, {"in", "negli"}, {"di", "degli"}, {"da", "dagli"}});
  // The forms keep the apostrophe of the key, which tells Conjugate to put no space before the
  // noun.
  table.Add("l'", {{"a", "all'"}, {"su", "sull'"}, {"con", "coll'"}, {"in", "nell'"}, {"di", "dell'"}, {"da", "dall'"}});
  table.Add("i", {{"a", "ai"}, {"su", "sui"}, {"con", "coi"}, {"in", "nei"}, {"di", "dei"}, {"da", "dai"}});
  table.Add("la", {{"a", "alla"}, {"su", "sulla"}, {"con", "colla"}, {"in", "nella"}, {"di", "della"}, {"da", "dalla"}});
  return table;
}

ConjugationTable PortugueseTable() {
  ConjugationTable table;
  table.Add("o", {{"de", "do"}, {"em", "no"}, {"por", "pelo"}, {"a", "ao"}});
  // "a" is both article and preposition here: "a" before "a casa" gives "à casa".
  table.Add("a", {{"de", "da"}, {"em", "na"}, {"por", "pela"}, {"a", "à"}});
  table.Add("os", {{"de", "dos"}, {"em", "nos"}, {"por", "pelos"}, {"a", "aos"}});
  table.Add("as", {{"de", "das"}, {"em", "nas"}, {"por", "pelas"}, {"a", "às"}});
  return table;
}

}  // namespace

std::string Conjugators::De(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace) {
  // A static local is built at the first call and reused, so the table and its pattern are made
  // once; C++ guards that initialization between threads.
  static const SimpleConjugatorPlugin deConjugator(GermanTable());
  return Conjugate(antecedent, replacement, useSpace, GetCultureInfo("de-DE"), deConjugator);
}

std::string Conjugators::Es(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace) {
  static const SimpleConjugatorPlugin esConjugator(SpanishTable());
  return Conjugate(antecedent, replacement, useSpace, GetCultureInfo("es-ES"), esConjugator);
}

std::string Conjugators::Fr(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace) {
  static const FrenchConjugatorPlugin frConjugator;
  return Conjugate(antecedent, replacement, useSpace, GetCultureInfo("fr-FR"), frConjugator);
}

std::string Conjugators::It(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace) {
  static const SimpleConjugatorPlugin itConjugator(ItalianTable());
  return Conjugate(antecedent, replacement, useSpace, GetCultureInfo("it-IT"), itConjugator);
}

std::string Conjugators::Pt(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace) {
  static const SimpleConjugatorPlugin ptConjugator(PortugueseTable());
  return Conjugate(antecedent, replacement, useSpace, GetCultureInfo("pt-BR"), ptConjugator);
}

std::string Conjugators::Conjugate(std::string_view antecedent, std::optional<std::string_view> replacement,
                                   bool useSpace, const Core::Util::CultureInfo& culture,
                                   const IConjugatorPlugin& plugin) {
  // Built first because each fallback below returns it, with the caller's letter case intact.
  // `useSpace` affects this text only, not a contracted form.
  const std::string joined = std::string(antecedent) + (useSpace ? " " : "") + std::string(replacement.value_or(""));
  // Null is not the same as empty: null logs a warning and yields the antecedent alone, plus the
  // space if asked for, while an empty phrase goes on to the plug-in.
  if (!replacement) {
    Core::QLogger::Log<Conjugators>::Warn("Replacement is null. antecedent: " + std::string(antecedent) +
                                          "; culture: " + culture.Name());
    return joined;
  }
  const auto conjunction = plugin.GetConjunction(*replacement);
  if (!conjunction) return joined;
  // The article stands at the start of the phrase, so its length is where the rest begins: "der
  // Bahnhof" splits into "der " and "Bahnhof".
  const std::string_view rest = replacement->substr(conjunction->size());
  // The article keys open with a letter, so trimming both ends only drops the trailing space.
  const std::string article(sys::Trim(culture.ToLower(*conjunction)));
  // The lookup ignores the caller's capitals, and a table form comes back as the table spells it.
  const auto form = plugin.Conjugate(article, culture.ToLower(antecedent), rest);
  if (!form) return joined;
  // "dell'" and "acqua" join to "dell'acqua", while "zum" and "Bahnhof" need the space that was
  // cut off with the article.
  return form->ends_with('\'') ? *form + std::string(rest) : *form + " " + std::string(rest);
}

}  // namespace Qalvi::Content::QLocalization
