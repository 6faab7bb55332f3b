/*
 * Builds the plans that clips are made from and turns them into live nodes. Copies of an `Art`
 * share one unchanging source, and each creation makes new nodes from it. A library name is looked
 * up only on use, so building a plan does not consult the library. The `Symbol` builders append to
 * lists and stretch the length to cover the frames they are given; `Timeline` reads those lists as
 * the clip plays.
 */
#include "platform/stage/Symbol.h"

#include "platform/base/Trace.h"
#include "platform/stage/Leaves.h"
#include "platform/stage/Library.h"
#include "platform/stage/Runtime.h"
#include "platform/stage/Timeline.h"

#include <algorithm>
#include <variant>

namespace platform {
namespace {

struct SymbolName {
    std::string name;
};

struct Text {
    std::string text;
    TextStyle style;
};

} // namespace

// Holds a symbol by value, so changing the original later does not alter the art made from it.
struct Art::Source {
    std::variant<PictureName, Box, Text, SymbolName, Symbol> what;
};

Art::Art(const char* name) : Art(std::string(name)) {}

Art::Art(const std::string& name)
    : source_(name.find('/') == std::string::npos ? std::make_shared<Source>(Source{SymbolName{name}})
                                                  : std::make_shared<Source>(Source{PictureName{name}})) {}

Art::Art(PictureName picture) : source_(std::make_shared<Source>(Source{std::move(picture)})) {}
Art::Art(const Box& box) : source_(std::make_shared<Source>(Source{box})) {}
Art::Art(std::string text, const TextStyle& style)
    : source_(std::make_shared<Source>(Source{Text{std::move(text), style}})) {}
Art::Art(const Symbol& symbol) : source_(std::make_shared<Source>(Source{symbol})) {}
Art::Art(const Art&) = default;
Art& Art::operator=(const Art&) = default;
Art::~Art() = default;

// Names and symbols go on to `createClip`, which calls back here only for pictures, boxes and
// text, so the two cannot call each other endlessly.
std::shared_ptr<Node> Art::create() const {
    const auto& what = source_->what;
    if (const auto* picture = std::get_if<PictureName>(&what)) return std::make_shared<Picture>(*picture);
    if (const auto* box = std::get_if<Box>(&what)) return std::make_shared<Shape>(*box);
    if (const auto* text = std::get_if<Text>(&what)) return std::make_shared<TextField>(text->text, text->style);
    return createClip();
}

std::shared_ptr<Clip> Art::createClip() const {
    if (const auto* named = std::get_if<SymbolName>(&source_->what))
        return runtime().library().art(named->name).createClip();
    if (const auto* symbol = std::get_if<Symbol>(&source_->what)) {
        auto clip = symbol->factory_ ? symbol->factory_(*symbol) : std::make_shared<Clip>(*symbol);
        // The timeline keeps only a reference to its symbol, which here lives inside `source_`.
        // Sharing ownership lets the clip outlive the `Art` that made it.
        Timeline::of(*clip).keepAlive(source_);
        return clip;
    }
    auto holder = std::make_shared<Clip>();
    holder->addChild(create());
    return holder;
}

bool Art::isText() const {
    return std::holds_alternative<Text>(source_->what);
}

// A library name is not followed here, as it is in `symbol`: a name that stands for a picture
// still gives null.
const PictureName* Art::picture() const {
    return std::get_if<PictureName>(&source_->what);
}

const Symbol* Art::symbol() const {
    if (const auto* named = std::get_if<SymbolName>(&source_->what))
        return runtime().library().art(named->name).symbol();
    return std::get_if<Symbol>(&source_->what);
}

// Pictures, boxes and text have no symbol and so count as plain.
bool Art::isPlain() const {
    return !symbol() || !symbol()->hasClass();
}

// Starts from the resting pose on each call and accumulates nothing, so a jump to a frame needs no
// replay of the frames before it.
Pose Placement::poseOn(int frame) const {
    Pose moved = pose;
    for (const Move& move : moves) moved = moved + move(frame);
    return moved;
}

// Adds to the pose instead of replacing it, so several poses given to one placement combine.
Option::Option(const Pose& pose) : adjust_([pose](Placement& placement) { placement.pose = placement.pose + pose; }) {}
Option::Option(Move move)
    : adjust_([move = std::move(move)](Placement& placement) { placement.moves.push_back(move); }) {}
Option::Option(std::function<void(Placement&)> adjust) : adjust_(std::move(adjust)) {}
Option::Option(const Option&) = default;
Option::~Option() = default;

Symbol::Symbol() = default;
Symbol::Symbol(const Symbol&) = default;
Symbol& Symbol::operator=(const Symbol&) = default;
Symbol::~Symbol() = default;

// Options apply in the order written. An open-ended placement (`last` 0) still stretches the
// symbol to its first frame: first 5 and last 0 give at least 5 frames.
Symbol& Symbol::add(std::string_view name, const Art& art, std::initializer_list<Option> options) {
    Placement& placement = placements_.emplace_back(Placement{std::string(name), art});
    for (const Option& option : options) option.applyTo(placement);
    return lastFrame(std::max(placement.first, placement.last));
}

Symbol& Symbol::repeat(int count, const std::function<void(Symbol&, int)>& step) {
    for (int i = 0; i < count; ++i) step(*this, i);
    return *this;
}

// Only ever lengthens: after 20, a call with 5 leaves 20.
Symbol& Symbol::lastFrame(int frame) {
    totalFrames_ = std::max(totalFrames_, frame);
    return *this;
}

// Keeps labels sorted by frame, and those on one frame in the order added.
Symbol& Symbol::label(int frame, std::string_view name) {
    labels_.insert(std::ranges::upper_bound(labels_, frame, {}, &Label::frame), {frame, std::string(name)});
    return lastFrame(frame);
}

Symbol& Symbol::segment(int first, int last, std::string_view name) {
    return label(first, name).label(last, std::string(name) + "_f");
}

Symbol& Symbol::loop(int first, int last) {
    loops_.push_back({first, last});
    return lastFrame(last);
}

Symbol& Symbol::stopAt(int frame) {
    return script(frame, [](Clip& clip) { clip.stop(); });
}

// Only `frame` counts towards the symbol's length, not `target`.
Symbol& Symbol::gotoAndPlayAt(int frame, int target) {
    return script(frame, [target](Clip& clip) { clip.gotoAndPlay(target); });
}

Symbol& Symbol::gotoAndStopAt(int frame, int target) {
    return script(frame, [target](Clip& clip) { clip.gotoAndStop(target); });
}

Symbol& Symbol::sound(int frame, std::string_view name, double volume) {
    // The action owns a copy of the name, since `sounds_` may move its strings as it grows. Muting
    // is checked when the frame's actions run, not when the plan is built.
    return script(frame, [name = sounds_.emplace_back(name), volume](Clip& clip) {
        if (!clip.muted()) mixer().play(name, {.volume = volume});
    });
}

Symbol& Symbol::script(int frame, std::function<void(Clip&)> action) {
    actions_.push_back({frame, std::move(action)});
    return lastFrame(frame);
}

// A loop's end goes back to its start; otherwise the last frame wraps to 1. With 10 frames and a
// loop from 3 to 7, 7 gives 3, 8 gives 9 and 10 gives 10 % 10 + 1 = 1.
int Symbol::frameAfter(int frame) const {
    const auto loop = std::ranges::find(loops_, frame, &Loop::last);
    return loop != loops_.end() ? loop->first : frame % totalFrames_ + 1;
}

} // namespace platform
