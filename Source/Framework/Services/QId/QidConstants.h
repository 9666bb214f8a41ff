#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::QId {

struct QidConstants {
  static constexpr std::string_view PersistencyQidKey = "qalvi_qid";
  struct Analytics {
    static constexpr std::string_view EventNameLinkId = "link_id";
    static constexpr std::string_view EventDataKeyType = "type";
    static constexpr std::string_view EventDataKeyLinkedId = "linked_id";
    static constexpr std::string_view EventDataValueType = "qalvi_qid";
  };
};

}  // namespace TovelGames::Framework::Services::QId
