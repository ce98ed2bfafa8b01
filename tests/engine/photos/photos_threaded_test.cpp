// Photos written on the photo thread: whole files or none, and an album index that only ever
// names whole files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "../temp_dir.h"
#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "engine/photos/Photos.h"
#include "platform/log.h"
#include "platform/photos.h"

namespace lq::test {
namespace {

namespace fs = std::filesystem;

// Makes a tightly packed RGB image, three bytes a pixel with no row padding: 12 x 8 gives 288
// bytes. Red alone is set, so one channel identifies the picture after it has been through a PNG.
// The cast widens the product to size_t before it can overflow an int.
CapturedImage image(int w, int h, std::uint8_t red) {
    CapturedImage c;
    c.width = w;
    c.height = h;
    c.pixels.assign(static_cast<size_t>(w) * h * 3, 0);
    for (size_t i = 0; i < c.pixels.size(); i += 3) c.pixels[i] = red;
    return c;
}

// Bare names of the folder's entries, in no fixed order. The error code overload turns a folder
// that cannot be opened into an empty list instead of an exception.
std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path().filename());
    return out;
}

// Gives each test an album of its own. The data folder must be set before installPhotos. The
// destructor body resets photos first, while the engine and the folder still exist, since members
// are destroyed after it: the engine, then the folder.
struct PhotosThreaded : ::testing::Test {
    PhotosThreaded() {
        engine::resetDevice();
        engine::deviceSettings().dataDir = dir.path();
        engine::installPhotos(engine);
    }
    ~PhotosThreaded() override {
        engine::resetPhotos();
        engine::resetDevice();
    }
    fs::path album() const { return dir.path() / "album"; }

    TempDir dir;
    engine::Engine engine;
};

TEST_F(PhotosThreaded, KeptPhotosAreWholePngsListedNewestFirst) {
    std::vector<std::optional<AlbumPhoto>> kept;
    // The callbacks capture `kept` by reference, so the test must step the engine until nothing is
    // busy before it leaves this scope.
    for (const char* level : {"01 puppy", "02 gradienttwo", "03 curves"})
        PhotoAlbum::keep(level, image(12, 8, 200), [&](std::optional<AlbumPhoto> p) { kept.push_back(p); });
    EXPECT_TRUE(kept.empty()) << "callbacks wait for a frame on the main thread";
    while (Photos::busy()) engine.step();
    ASSERT_EQ(kept.size(), 3u);

    const std::vector<AlbumPhoto> photos = PhotoAlbum::photos();
    ASSERT_EQ(photos.size(), 3u);
    EXPECT_EQ(photos[0].level, "03 curves");
    EXPECT_EQ(photos[2].level, "01 puppy");
    // Callbacks arrive in the order of the keep calls, the list newest first: the third callback's
    // file is the first entry.
    EXPECT_EQ(photos[0].file, kept[2]->file);
    // Photos kept moments apart still need file names of their own.
    EXPECT_NE(photos[0].file, photos[1].file);
    const Texture2D first = PhotoAlbum::load(photos[2]);
    EXPECT_EQ(first.width(), 12);
    EXPECT_EQ(first.height(), 8);
    // 200 / 255 is about 0.784. The tolerance is below one byte step (1 / 255, about 0.004), so a
    // stored 199 or 201 would fail.
    EXPECT_NEAR(first.getPixel(3, 3).r, 200 / 255.0f, 1e-3f);
    for (const fs::path& f : filesIn(album())) EXPECT_NE(f.extension(), ".tmp") << f;

    // Nothing in this test creates the cache folder, so the write has to, and the name has a space
    // in it. After flush the file can be read back without stepping a frame.
    Photos::writePng((dir.path() / "cache" / "shared img.png").string(), image(4, 4, 9));
    Photos::flush();
    EXPECT_EQ(loadPngFile((dir.path() / "cache" / "shared img.png").string()).width(), 4);
}

// The photo taken from the game's capture: the photo thread reads the texture itself, which
// the frame thread keeps showing meanwhile.
TEST_F(PhotosThreaded, APhotoOfATextureIsReadWhereItIs) {
    auto shot = std::make_shared<Texture2D>(6, 4, TextureFormat::RGBA32);
    // The left three columns are red, and blue climbs from 0 in row 0 to 1 in row 3, so a mirrored
    // or upside-down copy fails the checks below.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) shot->setPixel(x, y, {x < 3 ? 1.0f : 0.0f, 0, y / 3.0f, 1});
    // The byte list is empty: the pixels come from the shared texture. With no callback to
    // deliver, flush is enough and no frame is stepped.
    PhotoAlbum::keep("01 puppy", {{}, 6, 4, PixelLayout::RGBA8, shot, {}});
    Photos::flush();
    const std::vector<AlbumPhoto> photos = PhotoAlbum::photos();
    ASSERT_EQ(photos.size(), 1u);
    const Texture2D kept = PhotoAlbum::load(photos[0]);
    ASSERT_EQ(kept.width(), 6);
    EXPECT_EQ(kept.getPixel(1, 3).r, 1.0f);
    EXPECT_EQ(kept.getPixel(4, 3).r, 0.0f);
    EXPECT_EQ(kept.getPixel(4, 3).b, 1.0f) << "rows keep their order";
    EXPECT_EQ(kept.getPixel(4, 0).b, 0.0f);
}

// What a kill in the middle of a write leaves, a photo deleted by hand, a damaged index.
TEST_F(PhotosThreaded, ReadingTheAlbumSkipsWhatIsNotWhole) {
    PhotoAlbum::keep("01 puppy", image(4, 4, 1));
    PhotoAlbum::keep("02 gradienttwo", image(4, 4, 2));
    while (Photos::busy()) engine.step();
    // Half-written files lie beside the whole ones under their temporary names. The single log
    // line expected below shows that the listing passes over them silently.
    std::ofstream(album() / "20270101-000000-1.png.tmp") << "half a photo";
    std::ofstream(album() / "index.json.tmp") << "[{\"level\": \"03 cur";
    // Entry 1 is the older photo, "01 puppy", so "02 gradienttwo" is the one that must remain.
    fs::remove(PhotoAlbum::photos()[1].file);

    log::Capture log_(true);
    const std::vector<AlbumPhoto> photos = PhotoAlbum::photos();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].level, "02 gradienttwo");
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains("is missing; skipped"));

    // The file exists but does not decode: load answers with a texture of width 0.
    std::ofstream(photos[0].file, std::ios::trunc) << "not a png";
    EXPECT_EQ(PhotoAlbum::load(photos[0]).width(), 0);
    std::ofstream(album() / "index.json", std::ios::trunc) << "{broken";
    EXPECT_TRUE(PhotoAlbum::photos().empty());
    EXPECT_TRUE(log_.contains("album index"));
}

TEST_F(PhotosThreaded, AnUnwritableAlbumLogsOneLineAndLeavesNothing) {
    if (geteuid() == 0) {
        // Root writes anywhere: a file where the album folder should be stands in.
        std::ofstream(album()) << "a file, not a folder";
    } else {
        // Without the owner's write permission the folder can be listed but no file can be created
        // in it.
        fs::create_directories(album());
        fs::permissions(album(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    // Starts with a value, so that an empty result proves the callback ran and reported the
    // failure.
    std::optional<AlbumPhoto> kept = AlbumPhoto{};
    log::Capture log_(true);
    PhotoAlbum::keep("01 puppy", image(4, 4, 1), [&](std::optional<AlbumPhoto> p) { kept = p; });
    while (Photos::busy()) engine.step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains("photos: cannot write"));
    std::error_code ec;
    // Write permission comes back so that anything left inside can be deleted. The error code
    // keeps a failure here from throwing.
    fs::permissions(album(), fs::perms::owner_all, ec);
    EXPECT_TRUE(PhotoAlbum::photos().empty());
    // When run as root the album is a plain file, and there is nothing to list.
    if (fs::is_directory(album())) {
        for (const fs::path& f : filesIn(album())) ADD_FAILURE() << "left behind: " << f;
    }
}

}  // namespace
}  // namespace lq::test
