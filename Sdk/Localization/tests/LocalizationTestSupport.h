#pragma once
// Attribute words and package reading for the localisation tests.

#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Sdk/Localization/Attributes/LocStringAttributes.h"
#include "Sdk/Localization/Serialization/StringBinarySerializer.h"

namespace Qalvi::Content::QLocalization::Testing {

// A word of the fields given; the others unset.
struct Word {
  std::optional<Gender> gender = std::nullopt;
  std::optional<Article> article = std::nullopt;
  std::optional<Case> grammaticalCase = std::nullopt;
  std::optional<Plural> plural = std::nullopt;

  // Implicit: tests write a word wherever attributes are expected.
  operator LocStringAttributes() const {
    LocStringAttributes word;
    word.Gender(gender);
    word.Article(article);
    word.Case(grammaticalCase);
    word.Plural(plural);
    return word;
  }
};

inline DeserializeResult Read(const std::string& bytes, std::shared_ptr<LocPackage> into = nullptr) {
  std::istringstream stream(bytes);
  return StringBinarySerializer().Deserialize(&stream, std::nullopt, std::move(into), ExportVariant::Basic);
}

}  // namespace Qalvi::Content::QLocalization::Testing
