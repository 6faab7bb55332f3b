#pragma once

#include "com/Platform.h"

/// Writes PNG images of the app for the stores, into the documents folder. Only the developer modes use it.
namespace com::app {

/// The first frame without the splash and its controls, upright and on its side.
void writeLaunchImages(Clip& root);
/// What the screen shows, at the sizes of the devices that have its shape. No earlier screenshot is replaced.
void writeScreenshots(const Clip& root, double stageWidth);

} // namespace com::app
