/*
 * Collects pictures as finished cells, with the caption already drawn under each, and lays them
 * out row by row in one PNG. The first cell sets the spacing for the whole grid, so pictures
 * should share one size and either all have captions or all go without.
 */
#include "lab/ContactSheet.h"

#include "art/Palette.h"
#include "platform/graphics/Renderer.h"
#include "platform/stage/Leaves.h"

namespace lab {

using namespace platform;

void ContactSheet::add(Bitmap picture, const std::string& caption) {
    constexpr int captionHeight = 22;
    Bitmap& cell = cells_.emplace_back(picture.width(), picture.height() + (caption.empty() ? 0 : captionHeight));
    const TextField words(caption, {.size = 15, .colour = art::colour::white});
    Renderer().draw(words, cell, at(cell.width() / 2.0, cell.height() - 6).matrix(),
                    {0, 0, cell.width(), cell.height()});
    cell.draw(picture, 0, 0);
}

void ContactSheet::save(const std::string& path, int columns) const {
    constexpr int gap = 4;
    const int count = static_cast<int>(cells_.size());
    // Throws std::out_of_range when no picture was added.
    const int across = cells_.at(0).width() + gap;
    const int down = cells_.at(0).height() + gap;
    columns = std::min(columns, count);
    // The division rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    Bitmap sheet(columns * across + gap, (count + columns - 1) / columns * down + gap);
    sheet.fill(art::colour::ink);
    for (int i = 0; i < count; ++i) sheet.draw(cells_[i], gap + i % columns * across, gap + i / columns * down);
    sheet.savePng(path);
}

} // namespace lab
