#pragma once

#include "platform/stage/Leaves.h"
#include "platform/stage/Stage.h"

/// What a child can see of the stage.
namespace players {

using namespace platform;

/// It and all its parents are visible, and some of it is on the screen and inside their masks.
bool seen(const Node& node);
/// The pictures that show under a node, back to front.
std::vector<const Picture*> picturesIn(const Node& node, std::string_view namePrefix = {});
/// The names of those pictures.
std::vector<std::string> pictureNamesIn(const Node& node, std::string_view namePrefix = {});
/// The text that shows under a node, run together.
std::string textIn(const Node& node);
/// That text as a number. Throws when it is none.
int numberIn(const Node& node);
/// A point on the screen where a press lands on this clip, as near its middle as may be.
std::optional<Point> touchPoint(const Clip& clip);

} // namespace players
