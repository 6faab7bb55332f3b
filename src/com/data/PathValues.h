#pragma once

#include <string_view>

namespace com::data {

/// Where the app keeps things.
struct PathValues {
    static constexpr std::string_view SAVE_NAME = "CorvaldineMobile";
};

} // namespace com::data
