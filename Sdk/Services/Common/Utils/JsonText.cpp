#include "Sdk/Services/Common/Utils/JsonText.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

namespace {

using Core::Util::LooseList;
using Core::Util::LooseListPtr;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;

// Builds the plain value without recursion; refuses to nest deeper than MaxJsonDepth.
class PlainValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::optional<sys::Object> Take() { return done_ ? std::optional<sys::Object>(std::move(root_)) : std::nullopt; }

  bool null() override { return Add(sys::Object()); }
  bool boolean(bool value) override { return Add(sys::Object(value)); }
  bool number_integer(number_integer_t value) override { return Add(sys::Object(static_cast<std::int64_t>(value))); }
  bool number_unsigned(number_unsigned_t value) override {
    if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      return Add(sys::Object(static_cast<std::int64_t>(value)));
    }
    return Add(sys::Object(static_cast<double>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override {
    return Add(sys::Object(static_cast<double>(value)));
  }
  bool string(string_t& value) override { return Add(sys::Object(std::move(value))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(std::make_shared<LooseMap>()); }
  bool key(string_t& value) override {
    key_ = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(std::make_shared<LooseList>()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  using Container = std::variant<LooseMapPtr, LooseListPtr>;

  bool Add(sys::Object value) {
    if (open_.empty()) {
      root_ = std::move(value);
      done_ = true;
      return true;
    }
    if (const auto* map = std::get_if<LooseMapPtr>(&open_.back())) {
      (*map)->Set(key_, std::move(value));
    } else {
      std::get<LooseListPtr>(open_.back())->push_back(std::move(value));
    }
    return true;
  }

  template <class Ptr>
  bool Open(Ptr container) {
    if (static_cast<int>(open_.size()) >= MaxJsonDepth) return false;
    Add(sys::Object(container));
    done_ = false;
    open_.emplace_back(std::move(container));
    return true;
  }

  bool Close() {
    open_.pop_back();
    done_ = open_.empty();
    return true;
  }

  std::vector<Container> open_;
  std::string key_;
  sys::Object root_;
  bool done_ = false;
};

}  // namespace

std::string ToJsonText(const sys::Object& value) { return Core::JsonUtil::PlainJson::Serialize(value, false); }

std::optional<sys::Object> ParseJson(std::string_view text) {
  PlainValueBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return builder.Take();
}

LooseMapPtr ParseJsonObject(std::string_view text) {
  const std::optional<sys::Object> value = ParseJson(text);
  if (!value) return nullptr;
  const LooseMapPtr* map = value->As<LooseMapPtr>();
  return map ? *map : nullptr;
}

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
