#pragma once

#include "platform/stage/Clip.h"
#include "platform/stage/Drawing.h"

#include <initializer_list>

namespace platform {

/// Anything that a symbol can place: a picture, a box, text or another symbol. Cheap to copy.
class Art {
public:
    /// A name with a slash is a picture ("cast/dog#head"); any other is a symbol of the library.
    Art(const char* name);
    Art(const std::string& name);
    Art(PictureName picture);
    Art(const Box& box);
    Art(std::string text, const TextStyle& style);
    Art(const Symbol& symbol);
    Art(const Art&);
    Art& operator=(const Art&);
    ~Art();

    std::shared_ptr<Node> create() const;
    /// As `create`, but a picture or a box comes inside a clip of its own.
    std::shared_ptr<Clip> createClip() const;
    bool isText() const;
    /// Null when it is something else.
    const PictureName* picture() const;
    const Symbol* symbol() const;
    /// Whether it is no more than drawing: it has no class of its own.
    bool isPlain() const;

private:
    struct Source;
    std::shared_ptr<const Source> source_;
};

/// How a placement departs from its pose on each frame of the symbol that places it.
using Move = std::function<Pose(int frame)>;

/// One thing that a symbol places: over which frames, where, and how it moves.
struct Placement {
    std::string name;
    Art art;
    int first = 1;
    /// 0 for the symbol's last frame.
    int last = 0;
    Pose pose;
    std::vector<Move> moves;
    ColourTransform colourTransform;
    bool visible = true;
    bool takesInput = true;
    bool isMask = false;
    /// Drawn as one picture: see `Node::drawnWhole`.
    bool drawnWhole = false;
    /// See `Node::tumbles`.
    bool tumbles = false;
    /// See `Node::alikeEvery`.
    double alikeEvery = 0;
    /// The frame on which the placed clip starts, and whether it is stopped there.
    int startFrame = 0;
    bool stopped = false;

    bool spans(int frame) const { return frame >= first && (last == 0 || frame <= last); }
    Pose poseOn(int frame) const;
};

/// One thing said of a placement: a pose, a move, or anything else that adjusts it.
class Option {
public:
    Option(const Pose& pose);
    Option(Move move);
    explicit Option(std::function<void(Placement&)> adjust);
    Option(const Option&);
    ~Option();

    void applyTo(Placement& placement) const { adjust_(placement); }

private:
    std::function<void(Placement&)> adjust_;
};

/// The plan of a clip: its class, its children frame by frame, its labels and its actions. It is as long as the
/// highest frame that anything in it names. Later placements lie in front of earlier ones.
class Symbol {
public:
    Symbol();
    Symbol(const Symbol&);
    Symbol& operator=(const Symbol&);
    ~Symbol();

    /// A symbol whose clips are of the class `Base`, which is constructed from the symbol and `arguments`.
    template <class Base, class... Arguments>
    static Symbol of(Arguments... arguments) {
        Symbol symbol;
        symbol.factory_ = [=](const Symbol& plan) -> std::shared_ptr<Clip> {
            return std::make_shared<Base>(plan, arguments...);
        };
        return symbol;
    }

    /// Adds unnamed drawing, which counts as the clip's own.
    template <class... Options>
    Symbol& place(const Art& art, const Options&... options) {
        return add({}, art, {Option(options)...});
    }

    /// Adds a child that code finds by name: a text field for text, otherwise a clip.
    template <class... Options>
    Symbol& child(std::string_view name, const Art& art, const Options&... options) {
        return add(name, art, {Option(options)...});
    }

    /// Calls `step` with this symbol and 0, 1, ... `count` - 1.
    Symbol& repeat(int count, const std::function<void(Symbol&, int)>& step);

    Symbol& lastFrame(int frame);
    Symbol& label(int frame, std::string_view name);
    /// Labels the first frame `name` and the last `name` followed by "_f".
    Symbol& segment(int first, int last, std::string_view name);
    /// While playing, `last` is shown and followed by `first`.
    Symbol& loop(int first, int last);

    // Actions run on entering a frame, before it is drawn.
    Symbol& stopAt(int frame);
    Symbol& gotoAndPlayAt(int frame, int target);
    Symbol& gotoAndStopAt(int frame, int target);
    Symbol& sound(int frame, std::string_view name, double volume = 1);
    Symbol& script(int frame, std::function<void(Clip&)> action);

    const std::string& name() const { return name_; }
    int totalFrames() const { return totalFrames_; }
    const std::vector<Label>& labels() const { return labels_; }
    const std::vector<Placement>& placements() const { return placements_; }
    /// The sounds that its frames start.
    const std::vector<std::string>& sounds() const { return sounds_; }
    bool hasClass() const { return factory_ != nullptr; }

private:
    friend class Art;
    friend class Library;
    friend class Timeline;

    struct Action {
        int frame;
        std::function<void(Clip&)> run;
    };
    struct Loop {
        int first, last;
    };

    Symbol& add(std::string_view name, const Art& art, std::initializer_list<Option> options);
    int frameAfter(int frame) const;

    std::string name_;
    std::function<std::shared_ptr<Clip>(const Symbol&)> factory_;
    int totalFrames_ = 1;
    std::vector<Placement> placements_;
    std::vector<Label> labels_;
    std::vector<Action> actions_;
    std::vector<Loop> loops_;
    std::vector<std::string> sounds_;
};

} // namespace platform
