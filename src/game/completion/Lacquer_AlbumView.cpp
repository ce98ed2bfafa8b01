/*
 * Turns the saved photos into a grid of items and fills in their pictures over later frames.
 * Enabling lists the photos, makes an item for each and lays them out; update then decodes one at
 * a time, with nextToLoad_ marking the first item not yet handled. photos_ and items_ are matched
 * by index, so a change to one must be made to the other as well.
 */
#include "game/completion/Lacquer_AlbumView.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "platform/texture.h"
#include "platform/ui.h"

namespace {

constexpr int kShrink = 4;

// A box-filtered copy `kShrink` times smaller on each side (at least one pixel).
std::shared_ptr<lq::Texture2D> thumbnail(const lq::Texture2D& photo) {
    // The division drops the remainder: a photo 1082 pixels wide gives 270, and its last 2 columns
    // stay out of the average.
    const int w = std::max(1, photo.width() / kShrink), h = std::max(1, photo.height() / kShrink);
    auto small = std::make_shared<lq::Texture2D>(w, h, lq::TextureFormat::RGBA32);
    const std::uint8_t* from = photo.rgba8();
    std::uint8_t* to = small->rgba8();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0, n = 0;
                // The bounds matter for a side shorter than kShrink. n counts the pixels really
                // read: 16 in a full block, 12 for a photo 3 wide and 4 high.
                for (int dy = 0; dy < kShrink && y * kShrink + dy < photo.height(); ++dy)
                    for (int dx = 0; dx < kShrink && x * kShrink + dx < photo.width(); ++dx, ++n)
                        sum += from[(static_cast<std::size_t>(y * kShrink + dy) * photo.width() + x * kShrink + dx) * 4 + c];
                to[(static_cast<std::size_t>(y) * w + x) * 4 + c] = static_cast<std::uint8_t>(sum / std::max(1, n));
            }
    // The pixels were written through the raw pointer, so the whole area is marked as changed
    // before apply.
    small->markDirty({0, 0, w, h});
    small->apply();
    return small;
}

// "Level 01 puppy · 25 Dec 2026"; the free hand's photos carry their own name.
std::string caption(const lq::AlbumPhoto& photo) {
    // A name counts as numbered when it has more than two characters and starts with a digit. The
    // cast keeps isdigit defined for bytes above 127, as in UTF-8 names.
    const bool numbered = photo.level.size() > 2 && std::isdigit(static_cast<unsigned char>(photo.level[0]));
    std::string out = numbered ? "Level " + photo.level : photo.level;
    const std::time_t when = static_cast<std::time_t>(photo.time);
    std::tm day{};
    // The day is taken in UTC; a time of 0 or less leaves the caption without a date line.
    if (photo.time > 0 && gmtime_r(&when, &day)) {
        char text[32];
        std::strftime(text, sizeof text, "%d %b %Y", &day);
        out += std::string("\n") + text;
    }
    return out;
}

}  // namespace

void Lacquer_AlbumView::describe(lq::TypeBuilder<Lacquer_AlbumView>& t) {
    using A = Lacquer_AlbumView;
    t.field("content", &A::content)
        .field("itemTemplate", &A::itemTemplate)
        .field("emptyNote", &A::emptyNote)
        .field("columns", &A::columns)
        .field("cellSize", &A::cellSize)
        .handler("Open", &A::Open);
}

void Lacquer_AlbumView::onEnable() {
    clear();
    photos_ = lq::PhotoAlbum::photos();
    for (const lq::AlbumPhoto& photo : photos_) {
        lq::GameObject item = lq::GameObject::instantiate(itemTemplate, content);
        item.setActive(true);
        if (auto* label = item.transform().find("Label").gameObject().getComponent<lq::Text>())
            label->text = caption(photo);
        items_.push_back(item);
    }
    emptyNote.setActive(photos_.empty());
    layOut();
}

void Lacquer_AlbumView::Open() { gameObject().setActive(true); }

void Lacquer_AlbumView::onDisable() { clear(); }

void Lacquer_AlbumView::clear() {
    for (lq::GameObject item : items_) lq::GameObject::destroy(item);
    items_.clear();
    photos_.clear();
    nextToLoad_ = 0;
}

void Lacquer_AlbumView::update() {
    if (nextToLoad_ >= photos_.size()) return;
    const lq::Texture2D picture = lq::PhotoAlbum::load(photos_[nextToLoad_]);
    // The index stays where it is after a removal, because the next photo has moved into it: with
    // index 2 damaged, the old index 3 becomes 2 and is decoded in the next frame.
    if (picture.empty()) {
        lq::GameObject::destroy(items_[nextToLoad_]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(nextToLoad_));
        photos_.erase(photos_.begin() + static_cast<std::ptrdiff_t>(nextToLoad_));
        emptyNote.setActive(photos_.empty());
        layOut();
        return;
    }
    if (auto* frame = items_[nextToLoad_].transform().find("Photo").gameObject().getComponent<lq::RawImage>())
        frame->texture = thumbnail(picture);
    ++nextToLoad_;
}

void Lacquer_AlbumView::layOut() {
    const int perRow = std::max(1, columns);
    // Rounds up so that a part-filled row counts: 5 items at 2 per row give (5 + 1) / 2 = 3 rows.
    const int rows = (static_cast<int>(items_.size()) + perRow - 1) / perRow;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
        // Centres the row on x = 0: two columns of 330 lie at -165 and 165. Downwards, rows 560
        // high have their centres at -280, -840 and so on.
        const float x = (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2) * cellSize.x;
        items_[i].transform().setAnchoredPosition({x, -(static_cast<float>(row) + 0.5f) * cellSize.y});
    }
    const lq::Vec2 size = content.sizeDelta();
    content.setSizeDelta({size.x, static_cast<float>(rows) * cellSize.y});
    content.setAnchoredPosition({content.anchoredPosition().x, 0});
}
