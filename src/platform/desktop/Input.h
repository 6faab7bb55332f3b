#pragma once

#include "platform/desktop/Sdl.h"

namespace platform {

class Stage;
class Window;

/// Hands a mouse, touch or key event to the stage, in the stage's own units. Other events are ignored.
void deliverInput(const SDL_Event& event, const Window& window, Stage& stage);

} // namespace platform
