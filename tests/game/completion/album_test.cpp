// The album view lists the kept photos newest first, two to a row, and drops what cannot be
// shown: a missing file (skipped by the album) or a damaged one (dropped once decoded).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../engine/temp_dir.h"
#include "../state/GameFixture.h"
#include "engine/device/DeviceSettings.h"
#include "engine/photos/Photos.h"
#include "game/completion/Lacquer_AlbumView.h"
#include "platform/log.h"
#include "platform/photos.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

namespace fs = std::filesystem;

// Three bytes make a pixel, and the loop steps by three, so just the red byte is set while green
// and blue stay 0. A test can then tell one photo from another by its red value.
CapturedImage picture(std::uint8_t red) {
    CapturedImage c{std::vector<std::uint8_t>(40 * 80 * 3, 0), 40, 80, PixelLayout::RGB8, {}, {}};
    for (size_t i = 0; i < c.pixels.size(); i += 3) c.pixels[i] = red;
    return c;
}

// The data directory is pointed at the temporary one before the photo system is installed, so the
// kept pictures land in a directory that belongs to this one test.
struct Album : GameFixture {
    Album() {
        engine::deviceSettings().dataDir = dir.path();
        engine::installPhotos(engine);
    }
    // The resets run in the destructor's body, before the members go, so the photo system is shut
    // down while its directory still exists.
    ~Album() override {
        engine::resetPhotos();
        engine::resetDevice();
    }
    void SetUp() override { open("Lacquer_05 MatchingPlay"); }

    // Keeps the photos of `levels`, oldest first, and returns where they went.
    static std::vector<AlbumPhoto> keep(std::initializer_list<const char*> levels) {
        std::vector<AlbumPhoto> kept;
        // The shade is raised before use, so the first photo gets red 80, the second 120 and the
        // third 160. A byte holds five such steps up to 240; a sixth level in one call would wrap
        // round to 24.
        std::uint8_t red = 40;
        for (const char* level : levels)
            PhotoAlbum::keep(level, picture(red += 40), [&](std::optional<AlbumPhoto> p) { kept.push_back(*p); });
        // The callbacks add to the local list by reference, so they have to be finished before the
        // function returns. The callers index the result straight away.
        Photos::flush();
        return kept;
    }
    // The album panel, inactive: a content rect with an item template of a photo and a label.
    Lacquer_AlbumView* view() {
        // The panel is switched off before the view is added, which leaves time to set the
        // content, template and note before it first becomes active. Tests open it themselves with
        // Open().
        GameObject panel = GameObject::create("Album");
        panel.setActive(false);
        GameObject content = GameObject::create("Content");
        content.transform().setParent(panel.transform(), false);
        content.transform().setSizeDelta({0, 0});
        GameObject item = GameObject::create("Item");
        item.transform().setParent(content.transform(), false);
        item.transform().setSizeDelta({300, 540});
        item.setActive(false);
        GameObject photo = GameObject::create("Photo");
        photo.transform().setParent(item.transform(), false);
        photo.addComponent<RawImage>();
        GameObject label = GameObject::create("Label");
        label.transform().setParent(item.transform(), false);
        label.addComponent<Text>();
        empty = GameObject::create("Empty");
        auto* v = panel.addComponent<Lacquer_AlbumView>();
        v->content = content.transform();
        v->itemTemplate = item;
        v->emptyNote = empty;
        // The cell is 40 larger than the 300 by 540 template in both directions, which leaves the
        // gap between items. The position checks count in cells, not in item sizes.
        v->cellSize = {340, 580};
        return v;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    static std::string caption(GameObject item) {
        return item.transform().find("Label").gameObject().getComponent<Text>()->text;
    }

    TempDir dir;
    GameObject empty;
    // Captures from the fixture's construction on, so a test that counts warnings also counts
    // those logged while the scene opens.
    log::Capture log_;
};

TEST_F(Album, KeptPhotosShowNewestFirstAsThumbnailsInRowsOfTwo) {
    keep({"01 puppy", "02 gradienttwo", "Free hand"});
    Lacquer_AlbumView* v = view();
    v->Open();
    ASSERT_EQ(v->items().size(), 3u);
    EXPECT_FALSE(empty.activeSelf());
    // rfind with position 0 tests for a prefix, so the rest of the caption is left open. A
    // numbered level is captioned "Level 02 ..." with a second line after it, while "Free hand"
    // has no number and gets no "Level".
    EXPECT_EQ(caption(v->items()[0]).rfind("Free hand", 0), 0u);
    EXPECT_EQ(caption(v->items()[1]).rfind("Level 02 gradienttwo\n", 0), 0u) << caption(v->items()[1]);
    EXPECT_EQ(caption(v->items()[2]).rfind("Level 01 puppy\n", 0), 0u);
    // Two to a row from the top; the content holds both rows.
    const Vec2 first = v->items()[0].transform().anchoredPosition();
    const Vec2 second = v->items()[1].transform().anchoredPosition();
    const Vec2 third = v->items()[2].transform().anchoredPosition();
    EXPECT_EQ(first.y, second.y);
    EXPECT_LT(first.x, second.x);
    // Places run downwards from the top, so the second row lies one cell height lower. Three items
    // need two rows, which makes the content 1160 high.
    EXPECT_EQ(third.y, first.y - 580);
    EXPECT_EQ(v->content.sizeDelta().y, 2 * 580);

    // One picture a frame, shrunk to a quarter.
    engine.step();
    const auto* newest = v->items()[0].transform().find("Photo").gameObject().getComponent<RawImage>();
    const auto* oldest = v->items()[2].transform().find("Photo").gameObject().getComponent<RawImage>();
    ASSERT_TRUE(newest->texture);
    EXPECT_FALSE(oldest->texture) << "not all in one frame";
    // Three more frames are enough for the two pictures still waiting.
    frames(3);
    ASSERT_TRUE(oldest->texture);
    // A 40 by 80 picture at a quarter of its size is 10 by 20. The oldest photo was kept first,
    // with red 80, so its middle pixel reads about 0.31; this also shows that the picture belongs
    // to its caption.
    EXPECT_EQ(oldest->texture->width(), 10);
    EXPECT_EQ(oldest->texture->height(), 20);
    EXPECT_NEAR(oldest->texture->getPixel(5, 5).r, 80 / 255.0, 0.01);

    // Closed and opened again: listed afresh, nothing left over.
    v->gameObject().setActive(false);
    // Closing empties the list, so the next Open() starts from nothing and finds the three old
    // photos and the new one: 4 items, not 7.
    EXPECT_TRUE(v->items().empty());
    keep({"03 curves"});
    v->Open();
    EXPECT_EQ(v->items().size(), 4u);
    EXPECT_EQ(caption(v->items()[0]).rfind("Level 03 curves", 0), 0u);
}

TEST_F(Album, MissingAndDamagedPhotosAreLeftOutWithOneWarningEach) {
    const std::vector<AlbumPhoto> kept = keep({"01 puppy", "02 gradienttwo", "03 curves", "04 colorfullsix"});
    // The kept list runs oldest first, so index 1 is "02 gradienttwo" and index 2 is "03 curves".
    // The first is gone from the disk; the second still exists but cannot be decoded.
    fs::remove(kept[1].file);
    std::ofstream(kept[2].file, std::ios::trunc) << "not a picture";
    Lacquer_AlbumView* v = view();
    v->Open();
    EXPECT_EQ(v->items().size(), 3u) << "the missing one is not listed";
    frames(5);
    ASSERT_EQ(v->items().size(), 2u) << "the damaged one is dropped once read";
    EXPECT_EQ(caption(v->items()[0]).rfind("Level 04", 0), 0u);
    EXPECT_EQ(caption(v->items()[1]).rfind("Level 01", 0), 0u);
    // Before the drop the order was 04, 03, 01, with 01 alone in the second row. Without 03 it is
    // the second item and must share the first row with 04.
    EXPECT_EQ(v->items()[1].transform().anchoredPosition().y, v->items()[0].transform().anchoredPosition().y)
        << "the items after it move up";
    int warnings = 0;
    for (const auto& line : log_.lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 2);
    // The one file gone is the one the test removed itself; the damaged file is dropped from the
    // view but stays on the disk.
    for (const AlbumPhoto& p : kept) EXPECT_EQ(fs::exists(p.file), p.file != kept[1].file) << "nothing deleted";
}

TEST_F(Album, AnEmptyAlbumSaysSo) {
    Lacquer_AlbumView* v = view();
    v->Open();
    EXPECT_TRUE(v->items().empty());
    EXPECT_TRUE(empty.activeSelf());
    keep({"01 puppy"});
    // The note is settled when the album opens, so the view is closed and opened again after the
    // photo is kept.
    v->gameObject().setActive(false);
    v->Open();
    EXPECT_FALSE(empty.activeSelf());
}

}  // namespace
}  // namespace lq::test
