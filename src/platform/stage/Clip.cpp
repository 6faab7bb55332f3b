/*
 * A node that holds other nodes, ordered from back to front, and plays a timeline. Frame questions
 * and commands are passed to the timeline, while the child list, the parent links and the mask are
 * kept here and must change together. Nodes enter the list through `addChildAt` or `insert` and
 * leave through `removeChild`, which also tells the timeline. Picking, bounds and hit tests walk
 * the same list and treat the mask as a limit, not as a drawing.
 */
#include "platform/stage/Clip.h"

#include "platform/base/Trace.h"
#include "platform/stage/Runtime.h"
#include "platform/stage/Timeline.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {

const Symbol& emptySymbol() {
    static const Symbol empty;
    return empty;
}

} // namespace

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

Clip::Clip() : Clip(emptySymbol()) {}

Clip::Clip(const Symbol& symbol) : timeline_(std::make_unique<Timeline>(*this, symbol)) {
    // Begun here rather than in the timeline's constructor, where this clip's `timeline_` would
    // not be set yet.
    timeline_->begin();
}

Clip::~Clip() {
    // Children are shared and may outlive the clip, so their plain pointers back to it are
    // cleared.
    for (const auto& child : children_) child->parent_ = nullptr;
}

int Clip::currentFrame() const {
    return timeline_->frame();
}

int Clip::totalFrames() const {
    return timeline_->symbol().totalFrames();
}

bool Clip::playing() const {
    return timeline_->playing();
}

const std::vector<Label>& Clip::labels() const {
    return timeline_->symbol().labels();
}

const std::string& Clip::currentLabel() const {
    static const std::string none;
    // Finds the first label past the current frame and steps back one, so with labels on 1 and 10,
    // frame 7 has the first. Labels must be in frame order.
    const auto after = std::ranges::upper_bound(labels(), currentFrame(), {}, &Label::frame);
    return after == labels().begin() ? none : std::prev(after)->name;
}

bool Clip::hasLabel(std::string_view label) const {
    return std::ranges::find(labels(), label, &Label::name) != labels().end();
}

int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels(), label, &Label::name);
    if (found == labels().end()) throw Error(description() + " has no label \"" + std::string(label) + '"');
    return found->frame;
}

void Clip::play() {
    timeline_->setPlaying(true);
}

void Clip::stop() {
    timeline_->setPlaying(false);
}

void Clip::gotoAndPlay(int frame) {
    // The state is set before the jump, so `goTo` already finds the clip playing.
    play();
    timeline_->goTo(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    timeline_->goTo(frame);
}

void Clip::stopTree() {
    timeline_->halt();
    for (const auto& child : children_)
        if (Clip* clip = child->asClip()) clip->stopTree();
}

bool Clip::muted() const {
    return muted_ || (parent() && parent()->muted());
}

// Follows a dotted path one name at a time: "arm.hand" finds "arm" here, then "hand" inside it. A
// step through something that is not a clip finds nothing.
Node* Clip::findNode(std::string_view path) const {
    const auto dot = path.find('.');
    Node* first = findDirect(path.substr(0, dot));
    if (!first || dot == std::string_view::npos) return first;
    return first->asClip() ? first->asClip()->findNode(path.substr(dot + 1)) : nullptr;
}

Node* Clip::findDirect(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    // Groups that are mere drawings are looked through as if their children were ours, but a
    // direct child of that name wins.
    for (const auto& child : children_)
        if (const Clip* group = child->asClip(); group && group->mereDrawing_)
            if (Node* found = group->findDirect(name)) return found;
    return nullptr;
}

void Clip::failToFind(std::string_view path) const {
    throw Error(description() + " on frame " + std::to_string(currentFrame()) + ": the child \"" + std::string(path) +
                (findNode(path) ? "\" is of another class" : "\" is missing"));
}

// A clip whose symbol has no name is described through its parent, as in "Head.eye".
std::string Clip::description() const {
    const std::string& symbol = timeline_->symbol().name();
    if (!symbol.empty()) return symbol;
    return (parent() ? parent()->description() : "a clip") + (name().empty() ? "" : "." + name());
}

int Clip::indexOf(const Node& child) const {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    if (found == children_.end()) throw Error(description() + " is not the parent of \"" + child.name() + '"');
    return static_cast<int>(found - children_.begin());
}

void Clip::addChildAt(std::shared_ptr<Node> child, int index) {
    if (isWithin(*child)) throw Error(description() + " cannot be put inside itself");
    // A child that merely changes place keeps its parent, mask role and timeline link, so it is
    // not removed in full. The index counts the list without it: in A B C, moving A to 2 gives B C
    // A.
    if (child->parent_ == this)
        children_.erase(children_.begin() + indexOf(*child));
    else
        child->removeFromParent();
    const int count = static_cast<int>(children_.size());
    index = std::clamp(index, 0, count);
    // Goes just below the neighbour in front: between depths 3 and 8 it gets 7. At the very front
    // it gets the highest depth there is.
    child->depth_ = index == count ? INT_MAX : children_[index]->depth_ - 1;
    insert(std::move(child), index);
}

void Clip::insert(std::shared_ptr<Node> child, int index) {
    // Must be read before the parent is set, or every child would look like an old one and never
    // be announced.
    Clip* newcomer = child->parent_ == this ? nullptr : child->asClip();
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
    if (newcomer && onStage()) newcomer->announceOnStage();
}

void Clip::announceOnStage() {
    // Listeners may add or remove children. The copy keeps the walk valid and the nodes alive;
    // those added meanwhile are announced by `insert`, and those removed are skipped by the parent
    // check.
    const auto alreadyHere = children_;
    addedToStage.emit();
    for (const auto& child : alreadyHere)
        if (child->asClip() && child->parent_ == this) child->asClip()->announceOnStage();
}

void Clip::placeInFrontOf(Node& child, const Node& sibling) {
    // `indexOf` counts the child but `addChildAt` does not, so the child must first stand in front
    // of its sibling. Otherwise, putting A in front of B in A B C would ask for index 2 and give B
    // C A.
    child.raise();
    addChildAt(child.shared_from_this(), indexOf(sibling) + 1);
}

void Clip::placeBehind(Node& child, const Node& sibling) {
    child.raise();
    addChildAt(child.shared_from_this(), indexOf(sibling));
}

void Clip::removeChild(Node& child) {
    const auto place = children_.begin() + indexOf(child);
    // Handed over before the erase, since this list may hold the last reference and the child is
    // still used below.
    stage().keepUntilSettled(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    timeline_->forget(child);
    if (mask_ == &child) mask_ = nullptr;
}

void Clip::removeAllChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

void Clip::removeListeners(const Listener* owner) {
    for (PointerSignal* signal : {&pointerDown, &pointerUp, &pointerMove, &pointerOver, &pointerOut, &click})
        signal->remove(owner);
    select.remove(owner);
}

// Tries children from the front. A hit on a plain drawing counts as this clip, and so does one on
// a mere drawing group, or on any descendant when this clip takes its children's input.
Clip* Clip::pick(Point local) {
    if (mask_ && !mask_->coversInParent(local)) return nullptr;
    for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
        Node& child = **each;
        if (!child.visible() || !child.takesInput() || &child == mask_) continue;
        Clip* clip = child.asClip();
        if (!clip && child.coversInParent(local)) return this;
        // A clip squashed flat has no inverse and cannot be hit.
        const auto toChild = clip ? clip->pose().matrix().inverse() : std::nullopt;
        if (Clip* hit = toChild ? clip->pick(toChild->map(local)) : nullptr)
            return takesChildrenInput_ || hit->mereDrawing_ ? this : hit;
    }
    return nullptr;
}

Rect Clip::boundsUnder(const Matrix& matrix) const {
    // Children are boxed under the combined matrix, for turning a finished box and boxing it again
    // would enlarge it.
    const auto boxOf = [&](const Node& child) { return child.boundsUnder(matrix * child.pose().matrix()); };
    // With no children, this leaves a box of no size at the clip's own origin.
    Rect all{matrix.tx, matrix.ty, 0, 0};
    for (const auto& child : children_)
        if (child.get() != mask_) all = all.united(boxOf(*child));
    return mask_ ? all.intersected(boxOf(*mask_)) : all;
}

// Unlike `pick`, this does not ask whether a child is visible or takes input.
bool Clip::covers(Point local) const {
    if (mask_ && !mask_->coversInParent(local)) return false;
    return std::ranges::any_of(children_,
                               [&](const auto& child) { return child.get() != mask_ && child->coversInParent(local); });
}

} // namespace platform
