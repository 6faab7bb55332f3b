/*
 * Moves pieces with the pointer and sends missed ones home. `arm` puts a press handler on each
 * handle, `take` records the piece and its grab offset, `release` asks `dropped_` for the verdict,
 * and `update` does the moving. `currentDrag_` names the carried piece and `moveBack` marks the
 * gliding ones, so both stand still unless `update` runs each frame.
 */
#include "com/games/GlideBackDrag.h"

#include <cmath>
#include <utility>

namespace com::games {

GlideBackDrag::GlideBackDrag(std::function<bool(int)> dropped, Retake retake)
    : dropped_(std::move(dropped)), retake_(retake) {}

void GlideBackDrag::add(Clip& piece, Clip* handle) {
    tiles_.push_back({&piece, handle ? handle : &piece, piece.position()});
}

void GlideBackDrag::arm(bool handCursor) {
    disarm();
    for (int i = 0; i < std::ssize(tiles_); ++i) {
        tiles_[i].handle->pointerDown.add(this, [this, i] { take(i); });
        tiles_[i].handle->setHandCursor(handCursor);
    }
}

void GlideBackDrag::disarm() {
    // `moveBack` is left alone, so pieces already gliding still reach home if `update` goes on
    // being called.
    for (int i = 0; i < std::ssize(tiles_); ++i) retire(i);
    stage().pointerUp.remove(this);
    currentDrag_.reset();
}

void GlideBackDrag::retire(int piece) {
    tiles_.at(piece).handle->pointerDown.remove(this);
    tiles_.at(piece).handle->setHandCursor(false);
}

void GlideBackDrag::take(int piece) {
    // A button may have swallowed the release of the piece before.
    if (currentDrag_) tiles_[*currentDrag_].moveBack = true;
    Tile& tile = tiles_[piece];
    currentDrag_ = piece;
    if (retake_ == Retake::StopsGliding) tile.moveBack = false;
    const Point origin = retake_ == Retake::KeepsGlidingFromThere ? tile.clip->position() : tile.home;
    // With home at x 100, a piece caught at 140 and the pointer at 150, the offset is 50 and the
    // piece jumps to 100. Measured from where it was caught, the offset is 10 and it stays at 140.
    grabOffset_ = tile.clip->parent()->stageToLocal(stage().pointer()) - origin;
    tile.clip->raise();
    stage().pointerUp.add(this, &GlideBackDrag::release);
    taken.emit(piece);
}

void GlideBackDrag::release() {
    stage().pointerUp.remove(this);
    // Emptied before `dropped_` runs, so the callback finds nothing carried.
    const int piece = std::exchange(currentDrag_, {}).value();
    const bool hit = dropped_(piece);
    tiles_[piece].moveBack = !hit;
}

void GlideBackDrag::update() {
    if (currentDrag_) {
        Clip& clip = piece(*currentDrag_);
        clip.setPosition(clip.parent()->stageToLocal(stage().pointer()) - grabOffset_);
    }
    for (Tile& tile : tiles_)
        if (tile.moveBack) tile.moveBack = !glideHome(*tile.clip, tile.home);
}

bool glideHome(Node& piece, Point home) {
    // From 10 away the distances are 5, 2.5, 1.25 and then 0, as 0.625 is within 1. Without the
    // snap the piece would creep on for many more frames.
    const auto halved = [](double away) { return std::abs(away / 2) <= 1 ? 0 : away / 2; };
    const Point away = piece.position() - home;
    piece.setPosition(home + Point{halved(away.x), halved(away.y)});
    return piece.position() == home;
}

std::optional<int> firstWithin(const std::vector<Clip*>& targets, Point point, Point reach) {
    for (int i = 0; i < std::ssize(targets); ++i)
        if (std::abs(targets[i]->x() - point.x) < reach.x && std::abs(targets[i]->y() - point.y) < reach.y) return i;
    return std::nullopt;
}

} // namespace com::games
