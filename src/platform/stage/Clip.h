#pragma once

#include "platform/stage/Node.h"

#include <string_view>
#include <vector>

namespace platform {

class Symbol;
class Timeline;

struct PointerEvent {
    /// The innermost clip under the pointer, and the clip whose listener is running as the event bubbles.
    Clip& target;
    Clip* currentTarget;
    /// On the stage.
    Point position;
    bool shiftKey = false;
    bool consumed = false;

    /// No later listener gets the event, on this clip or above it.
    void consume() { consumed = true; }
};

struct Label {
    int frame;
    std::string name;
};

/// `numbered("item", 3)` is "item3".
std::string numbered(std::string_view stem, int number);

/// A node with children and a timeline of frames numbered from 1, both laid out by its symbol. The children exist
/// before a subclass's members are initialised, so `Clip& door_ = child("door");` is the usual way to keep one.
class Clip : public Node {
public:
    /// An empty container.
    Clip();
    explicit Clip(const Symbol& symbol);
    ~Clip() override;

    int currentFrame() const;
    int totalFrames() const;
    /// Symbols are never streamed, so this is every frame.
    int framesLoaded() const { return totalFrames(); }
    bool playing() const;
    /// The label at or nearest before the current frame; empty when there is none.
    const std::string& currentLabel() const;
    /// In frame order.
    const std::vector<Label>& labels() const;
    bool hasLabel(std::string_view label) const;
    /// Throws when the label is missing.
    int frameOf(std::string_view label) const;

    void play();
    void stop();
    /// A go-to takes effect before it returns, children and actions included. A frame out of range is clamped.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void nextFrame() { gotoAndStop(currentFrame() + 1); }
    void prevFrame() { gotoAndStop(currentFrame() - 1); }
    /// Stops this clip and every clip under it.
    void stopTree();
    /// A muted clip's timeline starts no sounds, nor do those of the clips under it.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const;

    /// The child at a path such as "robot.mouth", looking through unnamed groups; null when absent or of another type.
    template <class T = Clip>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }

    /// As `find`, but throws, naming the symbol and the child. The reference lasts only while the timeline keeps the
    /// child: look one that comes and goes up again each time, or `hold` it.
    template <class T = Clip>
    T& child(std::string_view path) const {
        if (T* found = find<T>(path)) return *found;
        failToFind(path);
    }

    template <class T = Clip>
    std::shared_ptr<T> hold(std::string_view path) const {
        T& found = child<T>(path);
        return {found.shared_from_this(), &found};
    }

    /// The children named `stem` and a number, from `first` for as long as there are any.
    template <class T = Clip>
    std::vector<T*> series(std::string_view stem, int first = 0) const {
        std::vector<T*> all;
        while (T* next = find<T>(numbered(stem, first++))) all.push_back(next);
        return all;
    }

    /// Back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    int indexOf(const Node& child) const;

    /// Puts a node in front of all the children, taking it from wherever it was. It outlasts go-tos.
    template <class T>
    T& addChild(std::shared_ptr<T> child) {
        T& added = *child;
        addChildAt(std::move(child), static_cast<int>(children_.size()));
        return added;
    }
    void addChildAt(std::shared_ptr<Node> child, int index);
    void placeInFrontOf(Node& child, const Node& sibling);
    void placeBehind(Node& child, const Node& sibling);
    /// The child lives on until the current event is over, so any handler may remove any clip, its own included.
    void removeChild(Node& child);
    void removeAllChildren();

    /// The child, a single picture or shape, through which all the others are seen and touched; or null.
    const Node* mask() const { return mask_; }
    void setMask(const Node* child) { mask_ = child; }

    /// When set, the clip is the target of all input on its children.
    void setTakesChildrenInput(bool takes) { takesChildrenInput_ = takes; }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool hand) { handCursor_ = hand; }
    /// The clip that the pointer goes to at a point in this clip's space; null when nothing here takes it.
    Clip* pick(Point local);
    /// Removes all the pointer and select listeners that `owner` added to this clip.
    void removeListeners(const Listener* owner);

    using PointerSignal = Signal<PointerEvent&>;
    PointerSignal pointerDown, pointerUp, pointerMove, pointerOver, pointerOut;
    /// A press and a release on the same clip.
    PointerSignal click;
    /// What a button emits, with itself, when it is chosen.
    Signal<Clip&> select;
    Signal<> addedToStage;

    Clip* asClip() override { return this; }
    const Clip* asClip() const override { return this; }

private:
    friend class Timeline;

    Rect boundsUnder(const Matrix& matrix) const override;
    bool covers(Point local) const override;
    Node* findNode(std::string_view path) const;
    Node* findDirect(std::string_view name) const;
    [[noreturn]] void failToFind(std::string_view path) const;
    std::string description() const;
    void insert(std::shared_ptr<Node> child, int index);
    void announceOnStage();

    std::vector<std::shared_ptr<Node>> children_;
    std::unique_ptr<Timeline> timeline_;
    const Node* mask_ = nullptr;
    bool takesChildrenInput_ = false;
    bool handCursor_ = false;
    bool muted_ = false;
    /// An unnamed clip without a class is only a piece of its parent's drawing.
    bool mereDrawing_ = false;
};

} // namespace platform
