#pragma once
// Text and byte assets loaded by name from the asset folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavo {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  // `name` is a path below the root, usually without extension: it is tried as given, then with
  // ".json", ".txt" and ".bytes" appended. Names that leave the root ("..", absolute paths,
  // symbolic links pointing outside) find nothing.
  std::optional<std::string> LoadText(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name) const;
  bool Exists(std::string_view name) const;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::optional<std::filesystem::path> Find(std::string_view name) const;

  std::filesystem::path root_;
  // The root with its links resolved, when it existed as the resources were made: every name is found
  // below it, and it is resolved again on each lookup only while it is none.
  std::optional<std::filesystem::path> resolvedRoot_;
};

}  // namespace stavo
