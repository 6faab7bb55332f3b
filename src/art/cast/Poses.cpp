/*
 * Answers what posture a build takes on a given frame of an act. The movements are tables of key
 * postures: `routine` picks a table, preferring one made for the build, and `Routine::at` finds
 * the keys on either side of the frame and blends them, running from the last key back into the
 * first so that the loop closes. Angles and distances glide between keys, while hands, eyes and
 * mouth switch on the key's own frame. The tables are constant and shared by all figures; what
 * sets one figure apart is applied later, by the caller.
 */
#include "art/cast/Poses.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art::cast {
namespace {

// These pairs are written left then right, left being the side on our left in the front view. A
// key is a complete posture and inherits nothing from the key before it, so a run of keys with
// open hands has to name them each time; one that leaves `.hands` out falls back to the default of
// `Posture`.
constexpr Pair<Hand> open{Hand::Open, Hand::Open};
// Eat shows how a change of hands is timed. Its keys have open hands up to frame 4 and these from
// `biteFrame`, so the hands close exactly on frame 5. That constant, like `throwFrame`, must stay
// between the frames of the neighbouring keys, since the keys are searched as a sorted list.
constexpr Pair<Hand> holding{Hand::Hold, Hand::Hold};
// Used by ArmsUp alone. Its keys give no lift, stretch, lean or arm angle, only bow, tilt and
// tail, because something placed at `Anchors::overhead` does not follow the figure. A key that
// moved the whole body would part the hands from their load.
constexpr Pair<Hand> overhead{Hand::Overhead, Hand::Overhead};
// The other hand is at rest, not open. Rummage uses this on frame 1, with the left arm out at 75,
// and its mirror image on frame 5.
constexpr Pair<Hand> leftOpen{Hand::Open, Hand::Rest};
// For acts of one arm, such as Talk and Wave: their keys leave the left arm at 0 and put the whole
// gesture into the right.
constexpr Pair<Hand> rightOpen{Hand::Rest, Hand::Open};
// Named for the hand that is held in front; the other is open, where `leftOpen` leaves it at rest.
// In Dance the open arm is the raised one, so the arms {0, 100} go with this pair.
constexpr Pair<Hand> leftHeld{Hand::Hold, Hand::Open};
// Drum swaps between the two: the left hand is held, and strikes, from frame 1, and the right from
// frame 4, while the open arm is up at 105 or more.
constexpr Pair<Hand> rightHeld{Hand::Open, Hand::Hold};

// clang-format off
const std::map<Act, Routine> everyone{
    {Act::Still, {.length = 1, .keys = {{}}}},
    {Act::Idle, {.length = 48, .keys = {
        {.frame = 1,  .tilt = -3, .tail = -6},
        {.frame = 13, .stretch = .025, .bow = -1, .tilt = -3, .tail = 10, .ears = 3},
        {.frame = 25, .tilt = 3, .tail = -6},
        {.frame = 37, .stretch = .025, .bow = -1, .tilt = 3, .tail = 10, .ears = 3},
    }, .blink = 21}},
    {Act::Walk, {.length = 8, .keys = {
        {.frame = 1, .stretch = -.03, .lean = 2, .bow = 2, .tilt = 2, .arms = {-28, 28}, .legs = {28, -28}, .tail = -8},
        {.frame = 3, .lift = 6, .stretch = .03, .lean = 1, .tilt = -2, .tail = 10, .ears = 10},
        {.frame = 5, .stretch = -.03, .lean = 2, .bow = 2, .tilt = 2, .arms = {28, -28}, .legs = {-28, 28}, .tail = -8},
        {.frame = 7, .lift = 6, .stretch = .03, .lean = 1, .tilt = -2, .tail = 10, .ears = 10},
    }, .sideView = true}},
    {Act::Run, {.length = 6, .keys = {
        {.frame = 1, .lift = 10, .stretch = .04, .lean = 10, .arms = {-65, 70}, .legs = {55, -55}, .ears = 30, .mouth = Mouth::Open},
        {.frame = 2, .lift = 14, .stretch = .04, .lean = 9, .arms = {-45, 50}, .legs = {40, -60}, .tail = 12, .ears = 40, .mouth = Mouth::Open},
        {.frame = 3, .stretch = -.07, .lean = 8, .bow = 3, .legs = {-8, 8}, .tail = -10, .ears = 20, .mouth = Mouth::Open},
        {.frame = 4, .lift = 10, .stretch = .04, .lean = 10, .arms = {70, -65}, .legs = {-55, 55}, .ears = 30, .mouth = Mouth::Open},
        {.frame = 5, .lift = 14, .stretch = .04, .lean = 9, .arms = {50, -45}, .legs = {-60, 40}, .tail = 12, .ears = 40, .mouth = Mouth::Open},
        {.frame = 6, .stretch = -.07, .lean = 8, .bow = 3, .legs = {8, -8}, .tail = -10, .ears = 20, .mouth = Mouth::Open},
    }, .sideView = true}},
    {Act::Hop, {.length = 8, .keys = {
        {.frame = 1},
        {.frame = 2, .stretch = -.14, .bow = 6, .tail = -10},
        {.frame = 3, .lift = 26, .stretch = .12, .arms = {8, 8}, .tail = -15, .ears = -6, .mouth = Mouth::Open},
        {.frame = 4, .lift = 46, .stretch = .04, .arms = {55, 55}, .legs = {18, 18}, .ears = 14, .hands = open, .mouth = Mouth::Open},
        {.frame = 5, .lift = 48, .arms = {78, 78}, .legs = {25, 25}, .tail = 12, .ears = 38, .hands = open, .mouth = Mouth::Open},
        {.frame = 6, .lift = 24, .stretch = .07, .arms = {85, 85}, .legs = {8, 8}, .tail = 20, .ears = 55, .hands = open, .mouth = Mouth::Open},
        {.frame = 7, .stretch = -.13, .bow = 7, .arms = {8, 8}, .ears = 12, .eyes = Eyes::Happy},
        {.frame = 8, .stretch = .02, .ears = -4},
    }}},
    {Act::Cheer, {.length = 10, .keys = {
        {.frame = 1,  .stretch = -.06, .bow = 3, .hands = holding, .eyes = Eyes::Happy, .mouth = Mouth::Open},
        {.frame = 2,  .stretch = -.15, .bow = 8, .tail = -12, .hands = holding, .eyes = Eyes::Happy},
        {.frame = 3,  .lift = 24, .stretch = .13, .arms = {110, 110}, .tail = 18, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 4,  .lift = 44, .stretch = .06, .tilt = -4, .arms = {126, 126}, .legs = {22, 22}, .tail = -10, .ears = 25, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 5,  .lift = 52, .lean = -3, .tilt = -6, .arms = {122, 122}, .legs = {34, 34}, .tail = 18, .ears = 50, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 6,  .lift = 46, .lean = -2, .tilt = -3, .arms = {130, 130}, .legs = {28, 28}, .tail = -10, .ears = 65, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 7,  .lift = 22, .stretch = .08, .arms = {128, 128}, .legs = {8, 8}, .tail = 18, .ears = 75, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 8,  .stretch = -.13, .bow = 5, .arms = {100, 100}, .tail = -10, .ears = 20, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 9,  .stretch = .03, .tilt = 5, .arms = {122, 122}, .tail = 18, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 10, .tilt = 3, .arms = {105, 105}, .hands = open, .eyes = Eyes::Happy, .mouth = Mouth::Open},
    }}},
    {Act::Dance, {.length = 12, .keys = {
        {.frame = 1,  .stretch = -.1, .bow = 4, .hands = holding, .eyes = Eyes::Happy},
        {.frame = 2,  .shift = -6, .lift = 8, .stretch = .03, .lean = -5, .tilt = -3, .arms = {100, 0}, .legs = {0, 20}, .tail = 12, .ears = 8, .hands = rightHeld, .eyes = Eyes::Happy, .mouth = Mouth::Open},
        {.frame = 4,  .shift = -12, .lift = 10, .stretch = .06, .lean = -10, .tilt = -8, .arms = {126, 20}, .legs = {0, 42}, .tail = 20, .ears = 30, .hands = rightHeld, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 6,  .shift = -5, .lift = 3, .lean = -4, .tilt = -6, .arms = {105, 0}, .legs = {0, 12}, .ears = 20, .hands = rightHeld, .eyes = Eyes::Happy, .mouth = Mouth::Open},
        {.frame = 7,  .stretch = -.1, .bow = 4, .hands = holding, .eyes = Eyes::Happy},
        {.frame = 8,  .shift = 6, .lift = 8, .stretch = .03, .lean = 5, .tilt = 3, .arms = {0, 100}, .legs = {20, 0}, .tail = -8, .ears = 8, .hands = leftHeld, .eyes = Eyes::Happy, .mouth = Mouth::Open},
        {.frame = 10, .shift = 12, .lift = 10, .stretch = .06, .lean = 10, .tilt = 8, .arms = {20, 126}, .legs = {42, 0}, .tail = -14, .ears = 30, .hands = leftHeld, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 12, .shift = 5, .lift = 3, .lean = 4, .tilt = 6, .arms = {0, 105}, .legs = {12, 0}, .ears = 20, .hands = leftHeld, .eyes = Eyes::Happy, .mouth = Mouth::Open},
    }}},
    {Act::Throw, {.length = 12, .keys = {
        {.frame = 1, .hands = holding},
        {.frame = 2, .shift = -3, .stretch = -.06, .lean = -4, .tilt = -3, .arms = {10, 10}, .hands = holding},
        {.frame = 4, .shift = -8, .lift = 4, .stretch = -.12, .lean = -12, .bow = 4, .tilt = -8, .arms = {70, 0}, .legs = {0, 26}, .tail = -12, .hands = rightHeld, .eyes = Eyes::Closed, .mouth = Mouth::Chew},
        {.frame = 5, .lift = 6, .stretch = .06, .lean = -3, .tilt = -8, .arms = {55, 65}, .legs = {0, 12}, .hands = open, .mouth = Mouth::Oh},
        {.frame = throwFrame, .shift = 8, .lift = 16, .stretch = .13, .lean = 10, .tilt = -4, .arms = {40, 132}, .legs = {30, 0}, .tail = 20, .ears = 30, .hands = open, .mouth = Mouth::Wide},
        {.frame = 8, .shift = 10, .lift = 6, .stretch = .03, .lean = 12, .tilt = 4, .arms = {55, 118}, .legs = {38, 0}, .tail = 10, .ears = 20, .hands = open, .mouth = Mouth::Open},
        {.frame = 10, .shift = 2, .stretch = -.05, .tilt = 4, .arms = {0, 60}, .hands = rightOpen, .eyes = Eyes::Happy},
        {.frame = 11, .tilt = 2, .eyes = Eyes::Happy},
    }}},
    {Act::Eat, {.length = 16, .keys = {
        {.frame = 1,  .arms = {65, 65}, .hands = open, .mouth = Mouth::Open},
        {.frame = 2,  .stretch = .06, .bow = -3, .arms = {95, 95}, .ears = 15, .hands = open, .eyes = Eyes::Wide, .mouth = Mouth::Wide},
        {.frame = 4,  .stretch = .11, .bow = -5, .arms = {115, 115}, .ears = 28, .hands = open, .eyes = Eyes::Wide, .mouth = Mouth::Wide},
        {.frame = biteFrame, .stretch = -.13, .bow = 8, .hands = holding, .eyes = Eyes::Closed, .mouth = Mouth::Chew},
        {.frame = 7,  .stretch = .02, .tilt = -5, .arms = {8, 8}, .tail = 15, .ears = 8, .hands = holding, .eyes = Eyes::Happy},
        {.frame = 8,  .stretch = -.07, .bow = 4, .tilt = -3, .hands = holding, .eyes = Eyes::Happy, .mouth = Mouth::Chew},
        {.frame = 10, .stretch = .02, .tilt = 5, .arms = {8, 8}, .tail = 15, .ears = 8, .hands = holding, .eyes = Eyes::Happy},
        {.frame = 11, .stretch = -.07, .bow = 4, .tilt = 3, .hands = holding, .eyes = Eyes::Happy, .mouth = Mouth::Chew},
        {.frame = 13, .stretch = .08, .bow = -4, .tail = 15, .ears = 18, .hands = holding, .eyes = Eyes::Closed, .mouth = Mouth::Oh},
        {.frame = 14, .stretch = -.04, .arms = {-10, 10}, .hands = holding, .eyes = Eyes::Happy, .mouth = Mouth::Open},
        {.frame = 16, .tilt = -3, .arms = {10, -10}, .tail = 15, .hands = holding, .eyes = Eyes::Happy, .mouth = Mouth::Open},
    }}},
    {Act::Hungry, {.length = 16, .keys = {
        {.frame = 1,  .stretch = -.02, .tilt = -2, .arms = {102, 102}, .tail = -8, .hands = open, .mouth = Mouth::Wide},
        {.frame = 5,  .stretch = .03, .bow = -2, .arms = {120, 112}, .tail = 16, .ears = 10, .hands = open, .mouth = Mouth::Wide},
        {.frame = 9,  .stretch = -.02, .tilt = 2, .arms = {102, 102}, .tail = -8, .hands = open, .mouth = Mouth::Wide},
        {.frame = 13, .stretch = .03, .bow = -2, .arms = {112, 120}, .tail = 16, .ears = 10, .hands = open, .mouth = Mouth::Wide},
    }}},
    {Act::Talk, {.length = 12, .keys = {
        {.frame = 1,  .tilt = -3, .arms = {0, 62}, .hands = rightOpen, .mouth = Mouth::Open},
        {.frame = 2,  .stretch = .02, .bow = -2, .tilt = -4, .arms = {0, 72}, .ears = 6, .hands = rightOpen, .mouth = Mouth::Wide},
        {.frame = 4,  .tilt = -2, .arms = {0, 80}, .tail = 10, .hands = rightOpen},
        {.frame = 5,  .bow = 2, .arms = {0, 76}, .tail = 10, .hands = rightOpen, .mouth = Mouth::Oh},
        {.frame = 7,  .stretch = .02, .bow = -2, .tilt = 3, .arms = {0, 66}, .ears = 6, .hands = rightOpen, .mouth = Mouth::Open},
        {.frame = 9,  .tilt = 3, .arms = {0, 74}, .tail = -5, .hands = rightOpen, .mouth = Mouth::Wide},
        {.frame = 10, .tilt = 2, .arms = {0, 72}, .tail = -5, .hands = rightOpen, .mouth = Mouth::Open},
        {.frame = 11, .bow = 2, .arms = {0, 64}, .hands = rightOpen},
    }}},
    {Act::Wave, {.length = 12, .keys = {
        {.frame = 1,  .lean = -2, .tilt = -5, .arms = {0, 96}, .tail = -8, .hands = rightOpen, .mouth = Mouth::Open},
        {.frame = 4,  .stretch = .03, .lean = -3, .tilt = -9, .arms = {0, 128}, .tail = 16, .ears = 8, .hands = rightOpen, .mouth = Mouth::Open},
        {.frame = 7,  .lean = -2, .tilt = -5, .arms = {0, 96}, .tail = -8, .hands = rightOpen, .mouth = Mouth::Open},
        {.frame = 10, .stretch = .03, .lean = -3, .tilt = -9, .arms = {0, 128}, .tail = 16, .ears = 8, .hands = rightOpen, .mouth = Mouth::Open},
    }}},
    {Act::ArmsUp, {.length = 36, .keys = {
        {.frame = 1,  .bow = 1, .tilt = -3, .tail = -6, .hands = overhead},
        {.frame = 10, .bow = 4, .tail = 12, .hands = overhead},
        {.frame = 19, .bow = 1, .tilt = 3, .tail = -6, .hands = overhead},
        {.frame = 28, .bow = 4, .tail = 12, .hands = overhead},
    }, .blink = 15}},
    {Act::Hold, {.length = 36, .keys = {
        {.frame = 1,  .bow = -2, .tilt = -4, .tail = -6, .hands = holding},
        {.frame = 10, .bow = 1, .tail = 12, .ears = 4, .hands = holding},
        {.frame = 19, .bow = -2, .tilt = 4, .tail = -6, .hands = holding},
        {.frame = 28, .bow = 1, .tail = 12, .ears = 4, .hands = holding},
    }, .blink = 15}},
    {Act::Sleep, {.length = 36, .keys = {
        {.frame = 1,  .stretch = -.09, .bow = 15, .tilt = 15, .tail = -22, .ears = -8, .eyes = Eyes::Closed},
        {.frame = 17, .stretch = -.01, .bow = 7, .tilt = 9, .tail = -14, .eyes = Eyes::Closed, .mouth = Mouth::Oh},
        {.frame = 31, .stretch = -.09, .bow = 15, .tilt = 15, .tail = -22, .ears = -8, .eyes = Eyes::Closed},
    }}},
    {Act::Sad, {.length = 24, .keys = {
        {.frame = 1,  .stretch = -.05, .bow = 9, .tilt = -6, .arms = {-4, -4}, .tail = -28, .ears = -12, .eyes = Eyes::Sad, .mouth = Mouth::Sad},
        {.frame = 10, .stretch = -.01, .bow = 5, .tilt = -2, .tail = -22, .ears = -8, .eyes = Eyes::Sad, .mouth = Mouth::Sad},
        {.frame = 15, .stretch = -.07, .bow = 12, .tilt = 4, .arms = {-4, -4}, .tail = -30, .ears = -14, .eyes = Eyes::Sad, .mouth = Mouth::Sad},
    }, .blink = 15}},
    {Act::Surprised, {.length = 12, .keys = {
        {.frame = 1,  .stretch = -.06, .hands = holding, .eyes = Eyes::Wide, .mouth = Mouth::Oh},
        {.frame = 2,  .lift = 20, .stretch = .16, .bow = -6, .arms = {110, 110}, .legs = {24, 24}, .tail = 24, .ears = 70, .hands = open, .eyes = Eyes::Wide, .mouth = Mouth::Oh},
        {.frame = 3,  .lift = 24, .stretch = .08, .bow = -5, .arms = {100, 100}, .legs = {30, 30}, .tail = 24, .ears = 85, .hands = open, .eyes = Eyes::Wide, .mouth = Mouth::Oh},
        {.frame = 5,  .stretch = -.05, .arms = {78, 78}, .tail = 18, .ears = 40, .hands = open, .eyes = Eyes::Wide, .mouth = Mouth::Oh},
        {.frame = 6,  .stretch = .05, .bow = -3, .arms = {88, 88}, .tail = 20, .ears = 48, .hands = open, .eyes = Eyes::Wide, .mouth = Mouth::Oh},
        {.frame = 11, .stretch = .03, .bow = -2, .arms = {76, 76}, .tail = 14, .ears = 30, .hands = open, .eyes = Eyes::Wide, .mouth = Mouth::Oh},
    }}},
    {Act::Dizzy, {.length = 12, .keys = {
        {.frame = 1,  .lean = -6, .bow = 3, .tilt = -4, .arms = {62, 35}, .legs = {0, 14}, .tail = -15, .ears = 12, .hands = open, .eyes = Eyes::Dizzy, .mouth = Mouth::Chew},
        {.frame = 4,  .stretch = -.06, .bow = 8, .tilt = -11, .arms = {45, 45}, .hands = open, .eyes = Eyes::Dizzy, .mouth = Mouth::Chew},
        {.frame = 7,  .lean = 6, .bow = 3, .tilt = 4, .arms = {35, 62}, .legs = {14, 0}, .tail = -15, .ears = 12, .hands = open, .eyes = Eyes::Dizzy, .mouth = Mouth::Oh},
        {.frame = 10, .stretch = .02, .tilt = 11, .arms = {45, 45}, .hands = open, .eyes = Eyes::Dizzy, .mouth = Mouth::Oh},
    }}},
    {Act::Fly, {.length = 6, .keys = {
        {.frame = 1, .lift = 4, .stretch = .05, .lean = -2, .arms = {125, 125}, .legs = {32, 0}, .tail = -12, .ears = 45, .hands = open, .mouth = Mouth::Open},
        {.frame = 4, .lift = 10, .stretch = .02, .lean = 2, .arms = {62, 62}, .legs = {0, 32}, .tail = 16, .ears = 15, .hands = open, .mouth = Mouth::Open},
    }}},
    {Act::Rummage, {.length = 8, .keys = {
        {.frame = 1, .stretch = -.1, .lean = -4, .bow = 20, .tilt = -9, .arms = {75, -8}, .tail = 20, .ears = 22, .hands = leftOpen, .eyes = Eyes::Closed, .mouth = Mouth::Chew},
        {.frame = 3, .stretch = -.16, .bow = 27, .arms = {-10, -10}, .tail = -8, .hands = holding, .eyes = Eyes::Closed, .mouth = Mouth::Chew},
        {.frame = 5, .stretch = -.1, .lean = 4, .bow = 20, .tilt = 9, .arms = {-8, 75}, .tail = 20, .ears = 22, .hands = rightOpen, .eyes = Eyes::Closed, .mouth = Mouth::Chew},
        {.frame = 7, .stretch = -.16, .bow = 27, .arms = {-10, -10}, .tail = -8, .hands = holding, .eyes = Eyes::Closed, .mouth = Mouth::Chew},
    }}},
    {Act::Drum, {.length = 6, .keys = {
        {.frame = 1, .stretch = -.07, .bow = 5, .tilt = -6, .arms = {-14, 105}, .tail = 14, .hands = leftHeld, .eyes = Eyes::Happy, .mouth = Mouth::Open},
        {.frame = 3, .stretch = .03, .arms = {15, 128}, .ears = 16, .hands = leftHeld, .eyes = Eyes::Happy},
        {.frame = 4, .stretch = -.07, .bow = 5, .tilt = 6, .arms = {105, -14}, .tail = -8, .hands = rightHeld, .eyes = Eyes::Happy, .mouth = Mouth::Open},
        {.frame = 6, .stretch = .03, .arms = {128, 15}, .ears = 16, .hands = rightHeld, .eyes = Eyes::Happy},
    }}},
};

/// Where a build has a way of its own. Each lasts as long as the act that it stands in for.
const std::map<std::pair<Build, Act>, Routine> ownWays{
    {{Build::FourLegs, Act::Run}, {.length = 6, .keys = {
        {.frame = 1, .stretch = -.04, .lean = -7, .arms = {40, 20}, .legs = {-10, 10}, .tail = -15, .ears = 20, .mouth = Mouth::Wide},
        {.frame = 2, .lift = 18, .stretch = -.07, .lean = -5, .arms = {75, 58}, .legs = {-65, -48}, .tail = -25, .ears = 35, .mouth = Mouth::Wide},
        {.frame = 3, .lift = 20, .stretch = -.07, .lean = 3, .arms = {55, 70}, .legs = {-78, -62}, .tail = -15, .ears = 65, .mouth = Mouth::Wide},
        {.frame = 4, .lift = 7, .lean = 9, .tilt = -5, .arms = {0, 22}, .legs = {-35, -50}, .ears = 75, .mouth = Mouth::Wide},
        {.frame = 5, .lift = 3, .stretch = .04, .lean = 3, .bow = 5, .arms = {-45, -25}, .legs = {35, 15}, .tail = 10, .ears = 45, .mouth = Mouth::Open},
        {.frame = 6, .stretch = .02, .lean = -3, .bow = 4, .arms = {-15, -35}, .legs = {28, 42}, .ears = 20, .mouth = Mouth::Open},
    }, .sideView = true}},
    {{Build::Bird, Act::Fly}, {.length = 6, .keys = {
        {.frame = 1, .lean = 12, .arms = {150, 150}, .legs = {-55, -45}, .tail = -16, .hands = open},
        {.frame = 2, .lift = 6, .stretch = -.04, .lean = 12, .arms = {95, 95}, .legs = {-50, -40}, .tail = -8, .hands = open},
        {.frame = 3, .lift = 18, .stretch = .03, .lean = 9, .arms = {15, 15}, .legs = {-45, -35}, .hands = open},
        {.frame = 4, .lift = 22, .stretch = .03, .lean = 8, .arms = {30, 30}, .legs = {-45, -35}, .tail = -10, .hands = open},
        {.frame = 6, .lift = 6, .lean = 11, .arms = {130, 130}, .legs = {-60, -50}, .tail = -22, .hands = open},
    }, .sideView = true}},
    {{Build::Worm, Act::Idle}, {.length = 48, .keys = {
        {.frame = 1,  .lean = -5, .tilt = -8, .tail = -8},
        {.frame = 7,  .stretch = .07, .lean = 4, .tilt = 8, .tail = 14},
        {.frame = 13, .stretch = -.04, .lean = -4, .tilt = -6, .tail = -8},
        {.frame = 21, .stretch = .04, .lean = 6, .tilt = 12, .tail = 14},
        {.frame = 29, .lean = -3, .tilt = -10, .tail = -8},
        {.frame = 35, .stretch = -.06, .tilt = 3, .tail = 10},
        {.frame = 41, .stretch = .08, .lean = 3, .tilt = 6, .tail = -4},
    }, .blink = 27}},
    {{Build::Worm, Act::Dance}, {.length = 12, .keys = {
        {.frame = 1,  .stretch = -.2, .tail = -10, .eyes = Eyes::Happy},
        {.frame = 4,  .shift = -12, .lift = 16, .stretch = .18, .lean = -12, .tilt = -24, .tail = 45, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
        {.frame = 7,  .stretch = -.2, .tail = -10, .eyes = Eyes::Happy},
        {.frame = 10, .shift = 12, .stretch = .18, .lean = 16, .tilt = 24, .tail = 30, .eyes = Eyes::Happy, .mouth = Mouth::Wide},
    }}},
    {{Build::Worm, Act::Walk}, {.length = 8, .keys = {
        {.frame = 1, .shift = 8, .stretch = -.18, .tilt = 10},
        {.frame = 5, .shift = -8, .stretch = .2, .tilt = -8},
    }, .sideView = true}},
    {{Build::Worm, Act::Run}, {.length = 6, .keys = {
        {.frame = 1, .shift = 12, .stretch = -.22, .tilt = 14, .mouth = Mouth::Open},
        {.frame = 4, .shift = -12, .lift = 14, .stretch = .25, .tilt = -10, .mouth = Mouth::Open},
    }, .sideView = true}},
};
// clang-format on

Posture between(Posture posture, const Posture& next, double part) {
    // Eases in and out: 0, .25, .5 and 1 become 0, .156, .5 and 1. The speed is zero at both ends,
    // so a movement settles on each key and sets off gently from it. In Idle the tail goes from -6
    // on frame 1 to 10 on frame 13; on frame 4 it has reached only -3.5.
    const double eased = part * part * (3 - 2 * part);
    // A number added to `Posture` has to be added here too, or it will stand still between keys
    // and jump on the next one. The list takes plain numbers only, as its members must share one
    // type; the pairs are dealt with below.
    for (auto joint : {&Posture::shift, &Posture::lift, &Posture::stretch, &Posture::lean, &Posture::bow,
                       &Posture::tilt, &Posture::tail, &Posture::ears}) {
        // With a part of 0 `std::lerp` returns its first argument exactly, so a frame that has a
        // key shows that key's numbers unchanged.
        posture.*joint = std::lerp(posture.*joint, next.*joint, eased);
    }
    // Each side is blended by itself, so the two limbs can move by different amounts. Between
    // frames 2 and 4 of Dance the arms go from {100, 0} to {126, 20}, which makes {113, 10} on
    // frame 3.
    for (auto limbs : {&Posture::arms, &Posture::legs}) {
        (posture.*limbs).left = std::lerp((posture.*limbs).left, (next.*limbs).left, eased);
        (posture.*limbs).right = std::lerp((posture.*limbs).right, (next.*limbs).right, eased);
    }
    // The rest is still as the earlier key had it: hands, eyes and mouth, which name pictures and
    // have no halfway state. In Sleep the mouth is Oh from frame 17 to frame 30. `frame` is also
    // that of the earlier key, not the one asked for.
    return posture;
}

} // namespace

// Needs keys in rising order of frame, the first of them on frame 1, and a `frame` from 1 to
// `length`. It does not wrap the frame itself; `posturesOf` does so before it calls.
Posture Routine::at(int frame) const {
    // Finds the first key strictly later than `frame`, so a frame with a key of its own starts
    // from that key. In Walk, with keys on 1, 3, 5 and 7, frame 4 finds the key on 5, and so does
    // frame 3.
    const auto after = std::ranges::upper_bound(keys, frame, {}, &Posture::frame);
    // Stepping back is possible only because a key on frame 1 precedes or matches any frame asked
    // for. In a table that began on frame 2, frame 1 would have nothing before it.
    const Posture& from = *std::prev(after);
    const bool wraps = after == keys.end();
    // When the keys run out, the first one is taken to come round again on `length + 1`. In Walk
    // the span from key 7 is 9 - 7 = 2, so frame 8 is halfway back to key 1 and its tail, between
    // 10 and -8, is at 1. The span cannot be 0, as the later key lies beyond `frame`. In Sleep the
    // last key equals the first, which gives a pause from frame 31 to the end.
    const int span = (wraps ? length + 1 : after->frame) - from.frame;
    // The cast comes before the division, as whole numbers would give 0 on each frame. On frame 21
    // of Idle the part is 8/12, eased to .741, and the tilt on its way from -3 to 3 is 1.44.
    Posture posture = between(from, wraps ? keys.front() : *after, static_cast<double>(frame - from.frame) / span);
    // Done after blending, so that the lids close over whatever eyes the key has, for two frames:
    // 21 and 22 in Idle. Frames count from 1, which leaves 0 free to mean no blink. The second
    // frame does not wrap, so `blink` should stay below `length`. Eyes set through `Acting`
    // replace the result, blink included.
    if (blink != 0 && (frame == blink || frame == blink + 1)) posture.eyes = Eyes::Closed;
    return posture;
}

// The result refers to an entry in a constant table, so a caller may keep it while the program
// runs. The tables are filled during start-up, so a global in another source file must not call
// this from its initialiser.
const Routine& routine(Act act, Build build) {
    // A build's own routine replaces the shared one whole, with nothing merged. It must therefore
    // state `sideView` and `blink` for itself, as the worm's Walk and Idle do. Acts without an
    // entry are shared: a worm hops by the same keys as a dog.
    const auto own = ownWays.find({build, act});
    // `at` throws for an act that has no shared routine, so a new `Act` needs an entry in
    // `everyone` even if one build has its own way. `length` also relies on that entry, as it asks
    // for the Upright build, which has no ways of its own.
    return own != ownWays.end() ? own->second : everyone.at(act);
}

} // namespace art::cast
