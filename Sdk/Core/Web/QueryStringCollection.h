#pragma once
// Names to values as a query string carries them: several values per name, in order; names compare
// ignoring ASCII letter case; a value may have no name.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qalvi::Core::Util {

class QueryStringCollection {
 public:
  void Add(std::optional<std::string> name, std::string value);

  // The names in order of first appearance (none for values without a name).
  std::vector<std::optional<std::string>> AllKeys() const;
  // Empty when the name has no value.
  std::vector<std::string> GetValues(const std::optional<std::string>& name) const;
  // The values joined by ","; none when the name has no value.
  std::optional<std::string> Get(const std::optional<std::string>& name) const;
  // The number of distinct names.
  std::size_t Count() const { return entries_.size(); }

  // name=value for each pair, joined by "&", each value URL-encoded; a value without name alone.
  std::string ToString() const;

 private:
  struct Entry {
    std::optional<std::string> name;
    std::vector<std::string> values;
  };
  std::optional<std::size_t> IndexOf(const std::optional<std::string>& name) const;

  std::vector<Entry> entries_;
};

}  // namespace Qalvi::Core::Util
