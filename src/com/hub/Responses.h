#pragma once

#include "com/Platform.h"
#include "com/hub/RunRules.h"

namespace com::hub {

/// The sounds with which the hub answers a turn. Each kind has several, and none follows itself.
class Responses {
public:
    void playPraise() { play("GlimmetRight", nextRight_); }
    void playIncorrect() { play("GlimmetWrong", nextWrong_); }
    void playStar() { play("GlimmetStar", nextStar_); }

private:
    static void play(std::string_view kind, FreshDraw& draw) { mixer().play(numbered(kind, draw.next()) + "Sound"); }

    FreshDraw nextRight_{9};
    FreshDraw nextWrong_{5};
    FreshDraw nextStar_{9};
};

} // namespace com::hub
