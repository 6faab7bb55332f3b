/*
 * Pairs a fixed vocabulary of event names with a small value that holds one of them. A sender puts
 * a name into a `CustomEvent` and passes it to `EventSource::dispatchEvent`, which looks up the
 * signal stored under that text and emits the event to it. Listeners register through
 * `EventSource::on`, so sender and listener meet only through equal text.
 */
#pragma once

#include "com/Platform.h"

namespace com::customEvents {

/// The app's own kind of event: a type and nothing more. It neither bubbles nor can be cancelled.
struct CustomEvent {
    // The text itself is the key, so each value must differ from the others: two constants with
    // the same text would share one signal in an `EventSource`. A misspelt literal raises no
    // error, because `on` creates an empty signal for a text it has not seen.
    static constexpr std::string_view START_DRAG = "start_drag";
    static constexpr std::string_view STOP_DRAG = "stop_drag";
    static constexpr std::string_view DRAG_RESET = "drag_reset";
    static constexpr std::string_view SELECT_EMAIL = "select_email";
    static constexpr std::string_view SELECT_BUTTON = "select_button";
    static constexpr std::string_view UPDATE_SAVE = "update_save";
    static constexpr std::string_view SHAPE_COMPLETE = "shape_complete";
    static constexpr std::string_view ACTIVITY_FINISHED = "activity_finished";
    static constexpr std::string_view START_REWARD = "start_reward";
    static constexpr std::string_view FINISH_REWARD = "finish_reward";
    static constexpr std::string_view SELECT_MENU = "select_menu";
    static constexpr std::string_view LEVEL_FINISHED = "level_finished";
    static constexpr std::string_view UPDATE_LEVEL = "update_level";
    static constexpr std::string_view TOUCH_UPDATE = "touch_update";
    static constexpr std::string_view IDLE_TIMEOUT = "idle_timeout";
    static constexpr std::string_view FINISH_ANIM = "finish_anim";
    static constexpr std::string_view HOLD_ANIM = "hold_anim";
    static constexpr std::string_view TURNING_UPSIDE_DOWN = "turning_upside_down";
    static constexpr std::string_view FINISH_RIGHT_WAY = "finish_right_way";
    static constexpr std::string_view TURNING_RIGHT_WAY = "turning_right_way";
    static constexpr std::string_view FINISH_UPSIDE_DOWN = "finish_upside_down";
    static constexpr std::string_view SWAP_ANIM = "swap_anim";
    static constexpr std::string_view TILT_HARD = "tilt_hard";
    static constexpr std::string_view TILT_MEDIUM = "tilt_medium";
    static constexpr std::string_view TILT_SOFT = "tilt_soft";
    static constexpr std::string_view FINISH_TILT = "finish_tilt";
    static constexpr std::string_view SHAKE = "shake";
    static constexpr std::string_view MIC_SOFT_START = "mic_soft_start";
    static constexpr std::string_view MIC_SOFT_STOP = "mic_soft_stop";
    static constexpr std::string_view MIC_LOUD_START = "mic_loud_start";
    static constexpr std::string_view MIC_LOUD_STOP = "mic_loud_stop";
    static constexpr std::string_view CAMERA_START = "camera_start";

    // A view, not a copy, so the characters must outlive the event. The constants above last for
    // the whole program; a type built in a temporary string would dangle.
    std::string_view type;
};

} // namespace com::customEvents
