#pragma once

#include "com/Platform.h"

namespace com::game {

/// The ids of the letter settings that `GlimmetInterface::getSetting` answers, and their defaults.
struct GlimmetSettings final {
    /// One digit an id.
    static constexpr std::string_view DEFAULTSETTINGS = "0000000000000000000";

    /// Its value is `PRINT`, `PRECURSIVE` or `CURSIVE`.
    static constexpr int LETTERSTYLE = 0;

    // Which variant of a letter's glyph is shown in each style.
    static constexpr int PRE_F = 1;
    static constexpr int PRE_K = 2;
    static constexpr int PRE_O = 3;
    static constexpr int PRE_V = 4;
    static constexpr int PRE_W = 5;
    static constexpr int PRE_X = 6;
    static constexpr int CURSIVE_B = 7;
    static constexpr int CURSIVE_F = 8;
    static constexpr int CURSIVE_G = 9;
    static constexpr int CURSIVE_J = 10;
    static constexpr int CURSIVE_K = 11;
    static constexpr int CURSIVE_P = 12;
    static constexpr int CURSIVE_S = 13;
    static constexpr int CURSIVE_V = 14;
    static constexpr int CURSIVE_W = 15;
    static constexpr int CURSIVE_X = 16;
    static constexpr int CURSIVE_Y = 17;
    static constexpr int CURSIVE_Z = 18;

    static constexpr int COUNT = 19;

    static constexpr int PRINT = 0;
    static constexpr int PRECURSIVE = 1;
    static constexpr int CURSIVE = 2;
};

} // namespace com::game
