// The contact sheet's picture: each level's finished hand under its name, a level the bot
// did not finish (with or without a picture) marked in red.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/ContactSheet.h"
#include "platform/texture.h"
#include "temp_dir.h"

namespace lq::app {
namespace {

// Tallies of sheet pixels by colour. The two tests in inks exclude each other, since green needs r
// below 0.1 and red needs r above 0.7, so no pixel adds to both.
struct Count {
    int green = 0, red = 0;
};

Count inks(const Texture2D& sheet) {
    Count n;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const Color c = sheet.getPixel(x, y);
            // Each comparison adds 0 or 1. The margins leave room for slightly changed colours:
            // (0, 0.95, 0.05) still counts as green.
            n.green += c.g > 0.9f && c.r < 0.1f && c.b < 0.1f;
            n.red += c.r > 0.7f && c.g < 0.3f && c.b < 0.4f;
        }
    return n;
}

TEST(ContactSheet, ShowsEveryHandAndMarksTheUnfinished) {
    const test::TempDir dir;
    Texture2D shot(72, 128, TextureFormat::RGB24);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 72; ++x) shot.setPixel(x, y, {0, 1, 0, 1});
    const std::vector<std::uint8_t> png = encodePng(shot);
    const std::filesystem::path picture = dir.path() / "05-small.png";
    // The unnamed stream closes at the end of this statement, so the whole PNG is on disk before
    // writeSheet is given its path.
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    const struct {
        const char* what;
        std::vector<SheetCell> cells;
        bool red;
    } cases[] = {
        {"all finished", {{"01 green", picture, true}, {"02 green", picture, true}}, false},
        {"one stuck, no picture", {{"01 green", picture, true}, {"02 stuck", {}, false}}, true},
        {"one stuck after some fingers", {{"01 green", picture, false}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = dir.path() / "sheet.png";
        std::string error;
        // Every case writes the same file name, so going on after a failure could count the
        // previous case's sheet.
        ASSERT_TRUE(writeSheet(c.cells, file, error)) << error;
        const Texture2D sheet = loadPngFile(file.string());
        ASSERT_GT(sheet.width(), 0);
        const Count n = inks(sheet);
        EXPECT_GT(n.green, 1000) << "the finished hands show";
        EXPECT_EQ(n.red > 0, c.red);
    }
}

}  // namespace
}  // namespace lq::app
