#pragma once
// The CPU compositor: draws a draw list into its frame buffer, with pixman.
//
// Contract
// - compose(items) draws the items in order, each over the ones before it, on the clear
//   colour, using premultiplied "over" blending. The frame is opaque: the clear colour's
//   alpha is ignored.
// - Only what changed since the previous compose is redrawn. Each item is compared with the
//   item of the same key in the previous list (DrawItem::key; by position when 0): texture
//   and its revision, rectangles, transforms, tint, filter, mask and clip. Where an item
//   differs, its old and its new screen bounds are redrawn; where only its texture's content
//   changed, only what the texture uploaded. An item new to the list, gone from it, or now
//   drawn above an item it was below redraws its bounds. The pixels are exactly those of a
//   full redraw; invalidate() forces one (for example after someone else wrote into the frame).
// - compose() is record() then flush(). record() takes in a list (uploads its textures,
//   notes what changed) without drawing; flush() draws what the lists recorded since the
//   last flush changed, as the last one shows it. Several records then one flush give the
//   pixels of composing the last list; a run that looks at few frames records none of them
//   and catches up (catchUp) when it reads one. lastStats() is of the last flush.
// - Textures: the compositor keeps a premultiplied copy of each texture it draws, refreshed
//   through Texture2D::takePendingUpload(), so it must be the textures' one consumer.
//   Copies of textures not drawn for kKeepFrames composes are dropped.
// - A compositor made with `copiesOf` draws from the other's copies (updating them as it
//   draws) and drops none: a second picture of the same textures costs no second copy. The
//   other must outlive it, and the two take turns on one thread.
// - An item that cannot be drawn (no or empty texture, empty rectangle, a transform that is
//   not finite, not invertible or too extreme for pixman's 16.16 fixed point; the same for
//   its mask) draws nothing.
// - Cost: an item with a coloured tint, or a faded item with a mask, takes a second pass.
// - Threads: one thread at a time; textures are read during compose() only.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/frame_buffer.h"

namespace lq {

class Compositor {
public:
    static constexpr int kKeepFrames = 120;

    struct Stats {
        int itemsDrawn = 0;              // items that touched the redrawn area
        std::int64_t pixelsRedrawn = 0;  // size of the redrawn area
        // The redrawn area's extent in frame pixels, rows top-down as the buffer's; empty when
        // nothing was redrawn. A front end copies only this much out.
        RectI redrawnBounds{};
    };

    Compositor(int width, int height);
    Compositor(int width, int height, Compositor& copiesOf);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    void resize(int width, int height);  // the next compose redraws everything
    void setClearColor(Color color);
    void compose(std::span<const DrawItem> items);
    void record(std::span<const DrawItem> items);
    void flush();
    // The list after frames nobody recorded: everything is redrawn, and the copies of textures
    // it does not draw are dropped (the skipped frames' are gone, or come back with it).
    void catchUp(std::span<const DrawItem> items);
    bool pending() const;  // recorded, not yet flushed
    void invalidate();

    const FrameBuffer& frame() const;
    const Stats& lastStats() const;  // of the last flush

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lq
