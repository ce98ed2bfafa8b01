#pragma once
// The free-painting undo history: snapshots of a working copy, oldest first, at most six, so
// at most five strokes can be undone. The undo labels always read count() - 1.
//
// Contract
// - Snapshots are stored as 64 x 64 tiles shared between snapshots while unchanged, so a
//   stroke costs only the tiles it touched; what reset/record/undo observably do is the same
//   as with whole copies.
// - reset(copy): the history becomes one snapshot of `copy`. Labels are not touched. Given the
//   shared copy, it also holds that copy's strokes from then on (holds(copy)): the surfaces of
//   a kind share one history.
// - record(copy), after a stroke: with six snapshots the oldest is dropped and `copy` appended,
//   labels unchanged (nullopt); otherwise `copy` is appended and the labels' new value,
//   count() - 1, is returned.
// - undo(copy): with no snapshot, nothing happens (Empty). With one there is nothing to
//   restore (NothingToRestore; the caller logs its failure line). With a snapshot of another
//   size than `copy`, SizeMismatch. Otherwise the next-to-last snapshot is written into `copy`
//   (only the tiles that differ are written and marked dirty; the caller uploads), the last
//   one is removed, and the labels read the new count() - 1.
// - Main thread only; the history owns its tiles, nothing points into the texture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/texture.h"

namespace painting {

class UndoHistory {
public:
    static constexpr int kMaxSnapshots = 6;
    static constexpr int kTileSide = 64;

    enum class UndoResult { Restored, Empty, NothingToRestore, SizeMismatch };

    void reset(const lq::Texture2D& copy);
    void reset(const std::shared_ptr<lq::Texture2D>& copy);
    // True when the snapshots are of this working copy (the last one reset).
    bool holds(const std::shared_ptr<lq::Texture2D>& copy) const { return copy && of_.lock() == copy; }
    std::optional<int> record(const lq::Texture2D& copy);
    UndoResult undo(lq::Texture2D& copy);

    int count() const { return static_cast<int>(snapshots_.size()); }
    int label() const { return count() - 1; }
    // Memory held: every distinct tile once, plus the per-snapshot tile tables.
    std::size_t bytes() const;

private:
    using Tile = std::shared_ptr<const std::vector<std::uint8_t>>;
    struct Snapshot {
        int width = 0, height = 0;
        std::vector<Tile> tiles;  // row by row from the bottom, kTileSide pixels a side (less at the edges)
    };
    Snapshot take(const lq::Texture2D& copy) const;

    std::vector<Snapshot> snapshots_;
    std::weak_ptr<lq::Texture2D> of_;
};

}  // namespace painting
