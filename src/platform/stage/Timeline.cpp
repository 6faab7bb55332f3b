/*
 * Moves a clip's playhead and adds, poses and removes children to match the symbol's placements.
 * `goTo` enters a frame and runs its actions at once, whereas the stage's tick calls `advance` and
 * leaves `runDueActions` to a later pass, once the other clips have moved too.
 */
#include "platform/stage/Timeline.h"

#include "platform/stage/Runtime.h"

#include <algorithm>
#include <utility>

namespace platform {

// The slots are counted once and share their index with the placements, so the symbol must gain no
// placements after this.
Timeline::Timeline(Clip& clip, const Symbol& symbol)
    : clip_(clip), symbol_(symbol), instances_(symbol.placements().size()) {}

void Timeline::begin() {
    if (symbol_.totalFrames() > 1) stage().enrol(clip_);
    goTo(1);
}

// Going to the current frame does nothing, so its actions do not run again.
void Timeline::goTo(int frame) {
    frame = std::clamp(frame, 1, symbol_.totalFrames());
    if (frame == frame_) return;
    enter(frame);
    runDueActions();
}

void Timeline::advance() {
    if (playing_) enter(symbol_.frameAfter(frame_));
}

void Timeline::runDueActions() {
    // The flag is cleared first so that an action that enters another frame can set it anew. The
    // check of `frame_` below then skips the remaining actions of the frame left behind.
    if (!std::exchange(actionsDue_, false)) return;
    const int entered = frame_;
    for (const auto& action : symbol_.actions_)
        if (action.frame == entered && frame_ == entered) action.run(clip_);
}

void Timeline::halt() {
    playing_ = false;
    actionsDue_ = false;
}

void Timeline::forget(const Node& child) {
    for (Node*& instance : instances_)
        if (instance == &child) instance = nullptr;
}

// Compares each span on the old and new frames. For a span of 3 to 5, going from 2 to 3 brings the
// child in, from 5 back to 3 keeps the same node, and from 5 to 6 takes it out.
void Timeline::enter(int frame) {
    const int previous = std::exchange(frame_, frame);
    actionsDue_ = true;
    const auto& placements = symbol_.placements();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& placement = placements[i];
        if (!placement.spans(frame))
            takeOut(i);
        else if (!placement.spans(previous))
            bringIn(i);
        else if (Node* node = instances_[i]; node && !node->steered_ && !placement.moves.empty())
            node->pose_ = placement.poseOn(frame);
    }
}

void Timeline::bringIn(std::size_t index) {
    const Placement& placement = symbol_.placements()[index];
    const bool asLeaf = placement.name.empty() || placement.art.isText() || placement.isMask;
    std::shared_ptr<Node> node = asLeaf ? placement.art.create() : placement.art.createClip();
    node->name_ = placement.name;
    node->pose_ = placement.poseOn(frame_);
    node->steered_ = false;
    // What the node set for itself while being built is combined with the placement, so a node
    // that hid itself stays hidden.
    node->colourTransform_ = placement.colourTransform * node->colourTransform_;
    node->visible_ = node->visible_ && placement.visible;
    node->takesInput_ = node->takesInput_ && placement.takesInput;
    node->drawnWhole_ = node->drawnWhole_ || placement.drawnWhole;
    node->tumbles_ = node->tumbles_ || placement.tumbles;
    if (placement.alikeEvery > 0) node->alikeEvery_ = placement.alikeEvery;
    node->depth_ = static_cast<int>(index);
    if (Clip* clip = node->asClip()) {
        clip->mereDrawing_ = placement.name.empty() && placement.art.isPlain();
        if (placement.stopped)
            clip->gotoAndStop(placement.startFrame);
        else if (placement.startFrame > 0)
            clip->gotoAndPlay((placement.startFrame - 1) % clip->totalFrames() + 1);
    }
    if (placement.isMask) clip_.setMask(node.get());
    // Filled before the insertion, so that `forget` can already find the node.
    instances_[index] = node.get();

    const auto& siblings = clip_.children();
    // With siblings at depths 0, 2 and 5, a node of depth 3 goes in at index 2.
    const auto inFront = std::ranges::find_if(siblings, [&](const auto& each) { return each->depth_ > node->depth_; });
    clip_.insert(std::move(node), static_cast<int>(inFront - siblings.begin()));
}

void Timeline::takeOut(std::size_t index) {
    Node* node = instances_[index];
    if (!node) return;
    if (Clip* clip = node->asClip()) clip->stopTree();
    clip_.removeChild(*node);
}

} // namespace platform
