#pragma once
// The album: a scroll view of the photos the player kept of their designs, newest first,
// two to a row, each with its level and day.
//
// Contract
// - Every enable lists the album afresh (lq::PhotoAlbum::photos(): missing files are skipped
//   there with one warning each): one copy of `itemTemplate` per photo under `content`, laid
//   out in rows of `columns` from the top, `content` sized to hold them and scrolled to the
//   top. `emptyNote` shows while the album is empty. The item's child "Label" (a Text) reads
//   the level's number and name and the day it was kept; its child "Photo" (a RawImage)
//   gets the picture.
// - Pictures are decoded one per frame, so opening the album never waits for all of them,
//   and kept as thumbnails of a quarter of the size. A damaged file (the decoder logs one
//   warning) loses its item and the items after it move up.
// - Disabling it drops the items and their pictures. Open() activates its object (the menu's
//   album button; the panel's pop-in and close are the dialog's own).
// - Main thread only.
//
// Scene fields: "content" (the scroll view's content, a rect transform anchored to its top),
// "itemTemplate" (an inactive object), "emptyNote", "columns", "cellSize" (reference
// pixels of one item with its margin). Handlers: "Open".
#include <cstddef>
#include <vector>

#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/photos.h"
#include "platform/scene.h"

class Lacquer_AlbumView : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AlbumView>& t);
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void Open();

    lq::Transform content;
    lq::GameObject itemTemplate;
    lq::GameObject emptyNote;
    int columns = 2;
    lq::Vec2 cellSize{330, 560};

    // The photos listed, newest first, and the items shown for them (same order).
    const std::vector<lq::AlbumPhoto>& listed() const { return photos_; }
    const std::vector<lq::GameObject>& items() const { return items_; }

private:
    void layOut();
    void clear();

    std::vector<lq::AlbumPhoto> photos_;
    std::vector<lq::GameObject> items_;
    std::size_t nextToLoad_ = 0;
};
