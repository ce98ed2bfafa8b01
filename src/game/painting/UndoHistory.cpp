/*
 * Keeps a picture's past states as lists of read-only tiles, where a tile that is equal in two
 * neighbouring states is one shared allocation. Both reset() and record() build a state through
 * take(), which compares the texture with the newest state, and undo() goes the other way, writing
 * the state before the newest into the texture. The newest state stands for the picture after its
 * last stroke, so record() has to run once that stroke's pixels are in the texture.
 */
#include "game/painting/UndoHistory.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace painting {
namespace {

// The divisions round up so that a partial tile covers the remainder: a width of 130 gives (130 +
// 63) / 64 = 3 columns, the last one 2 pixels wide. A zero side gives no tiles.
struct TileGrid {
    int width, height, cols, rows;
    TileGrid(int w, int h)
        : width(w),
          height(h),
          cols((w + UndoHistory::kTileSide - 1) / UndoHistory::kTileSide),
          rows((h + UndoHistory::kTileSide - 1) / UndoHistory::kTileSide) {}
    lq::RectI rect(int index) const {
        const int x = index % cols * UndoHistory::kTileSide, y = index / cols * UndoHistory::kTileSide;
        return {x, y, std::min(UndoHistory::kTileSide, width - x),
                std::min(UndoHistory::kTileSide, height - y)};
    }
};

std::size_t rowBytes(const lq::RectI& r) { return static_cast<std::size_t>(r.width) * 4; }

const std::uint8_t* at(const lq::Texture2D& t, int x, int y) {
    return t.rgba8() + (static_cast<std::size_t>(y) * t.width() + x) * 4;
}

// Goes row by row because a tile's rows are packed end to end, while the texture's rows lie a full
// texture width apart.
bool sameAsTexture(const std::vector<std::uint8_t>& tile, const lq::Texture2D& t, const lq::RectI& r) {
    for (int row = 0; row < r.height; ++row)
        if (std::memcmp(tile.data() + row * rowBytes(r), at(t, r.x, r.y + row), rowBytes(r)) != 0)
            return false;
    return true;
}

}  // namespace

// A tile equal to the same tile of the latest snapshot is shared rather than copied: a
// stroke only pays for the tiles it touched.
UndoHistory::Snapshot UndoHistory::take(const lq::Texture2D& copy) const {
    const TileGrid grid(copy.width(), copy.height());
    const Snapshot* previous = snapshots_.empty() ? nullptr : &snapshots_.back();
    // With another size the same index would name a different rectangle, so nothing is shared and
    // every tile is copied.
    if (previous && (previous->width != copy.width() || previous->height != copy.height()))
        previous = nullptr;
    Snapshot snap{copy.width(), copy.height(), {}};
    snap.tiles.reserve(static_cast<std::size_t>(grid.cols) * grid.rows);
    for (int i = 0; i < grid.cols * grid.rows; ++i) {
        const lq::RectI r = grid.rect(i);
        if (previous && sameAsTexture(*previous->tiles[i], copy, r)) {
            snap.tiles.push_back(previous->tiles[i]);
            continue;
        }
        auto tile = std::make_shared<std::vector<std::uint8_t>>(rowBytes(r) * r.height);
        for (int row = 0; row < r.height; ++row)
            std::memcpy(tile->data() + row * rowBytes(r), at(copy, r.x, r.y + row), rowBytes(r));
        snap.tiles.push_back(std::move(tile));
    }
    return snap;
}

void UndoHistory::reset(const lq::Texture2D& copy) {
    // Emptied before take(), which then finds no earlier state and copies the whole picture.
    snapshots_.clear();
    snapshots_.push_back(take(copy));
    of_.reset();
}

void UndoHistory::reset(const std::shared_ptr<lq::Texture2D>& copy) {
    reset(*copy);
    // Set after the call above, since that overload clears of_.
    of_ = copy;
}

std::optional<int> UndoHistory::record(const lq::Texture2D& copy) {
    Snapshot snap = take(copy);
    if (count() >= kMaxSnapshots) {
        // This frees only the tiles that no later snapshot shares.
        snapshots_.erase(snapshots_.begin());
        snapshots_.push_back(std::move(snap));
        return std::nullopt;
    }
    snapshots_.push_back(std::move(snap));
    return label();
}

UndoHistory::UndoResult UndoHistory::undo(lq::Texture2D& copy) {
    if (snapshots_.empty()) return UndoResult::Empty;
    if (count() == 1) return UndoResult::NothingToRestore;
    const Snapshot& target = snapshots_[snapshots_.size() - 2];
    if (target.width != copy.width() || target.height != copy.height()) return UndoResult::SizeMismatch;
    const TileGrid grid(copy.width(), copy.height());
    for (int i = 0; i < grid.cols * grid.rows; ++i) {
        const lq::RectI r = grid.rect(i);
        // Compared with the texture itself, not with the newest snapshot, so pixels changed since
        // the last record() are put back too.
        if (sameAsTexture(*target.tiles[i], copy, r)) continue;
        for (int row = 0; row < r.height; ++row)
            std::memcpy(copy.rgba8() + (static_cast<std::size_t>(r.y + row) * copy.width() + r.x) * 4,
                        target.tiles[i]->data() + row * rowBytes(r), rowBytes(r));
        copy.markDirty(r);
    }
    snapshots_.pop_back();
    return UndoResult::Restored;
}

std::size_t UndoHistory::bytes() const {
    std::unordered_set<const void*> seen;
    std::size_t total = 0;
    for (const Snapshot& snap : snapshots_) {
        total += sizeof(Snapshot) + snap.tiles.capacity() * sizeof(Tile);
        // Shared tiles are recognised by address, so one held by six snapshots is counted once.
        for (const Tile& tile : snap.tiles)
            if (seen.insert(tile.get()).second) total += tile->capacity() + sizeof(*tile);
    }
    return total;
}

}  // namespace painting
