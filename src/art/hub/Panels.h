#pragma once

#include "art/hub/Shell.h"

/// What the menu's panels and albums are made of.
namespace art::hub {

/// Art that keeps its pace when the menu changes its frame rate.
Symbol steady(const Art& art);

/// A rounded board with an ink outline, standing on its own thickness.
Symbol board(const Rect& rect, Colour colour = colour::paper, double radius = 28);
/// A heading on a small board of its own, centred on the origin.
Symbol titleBoard(const std::string& words, double width, Colour colour = colour::yellow);
/// White letters with an ink outline.
TextStyle outlined(double size);

/// Where a panel's close button stands at 4:3. On a wide screen code moves it out to the edge.
Pose closeButtonPose();

Symbol tickButton();
Symbol crossButton();
/// Points right for 1 and left for -1.
Symbol arrowButton(int direction, Colour colour);
/// A green disc with a tick, or a grey one with a cross.
Symbol verdict(bool ticked);
/// The twinkling star on an album that is complete.
Symbol honourStar();

} // namespace art::hub
