// The build's baked art and synthesised sounds, loaded the way the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Drawing.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/rect.h"
#include "platform/resources.h"

namespace lq::test {
namespace {

namespace fs = std::filesystem;

// The game's own content: source content/ and this build's generated resources.
struct Game {
    // Built at the start of each test, so that the resource loads run with drawing and sound
    // installed.
    Game() {
        engine::installDrawing(engine);
        engine::installAudio(engine, {});
    }
    engine::Engine engine;
};

struct SvgSize {
    int width = 0, height = 0;
};

// Reads the size from the opening svg tag. Width must come before height, and both must be bare
// digits in double quotes: "128px" does not match and gives 0 x 0. The whitespace demanded before
// each name keeps an attribute like stroke-width from being taken for the width.
SvgSize declaredSize(const fs::path& svg) {
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    // The match results point into this string, so it has to be a named variable that outlives
    // them.
    const std::string s = text.str();
    std::smatch m;
    if (!std::regex_search(s, m, std::regex(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re"))) return {};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

TEST(BakedArt, EverySvgLoadsAsASpriteOfItsDeclaredSize) {
    Game game;
    const fs::path art = fs::path(LQ_SOURCE_DIR) / "content" / "art";
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        // A resource path is the path below the art folder without its extension, with forward
        // slashes on every platform.
        const std::string path = fs::relative(entry.path(), art).replace_extension().generic_string();
        SCOPED_TRACE(path);
        const SvgSize size = declaredSize(entry.path());
        ASSERT_GT(size.width, 0) << "the svg tag gives no pixel width and height";
        auto sprite = Resources::load<Sprite>(path);
        ASSERT_TRUE(sprite);
        // The sprite must cover its whole picture from (0, 0), at one pixel per declared unit.
        EXPECT_EQ(sprite->rect(), (RectI{0, 0, size.width, size.height}));
        ++checked;
    }
    // Without this floor an empty art folder would let the loop pass with nothing checked.
    EXPECT_GE(checked, 30);
}

// The painting code paints with the pixels of alpha exactly 1: the dab must have a solid
// round centre and fade out before its edge.
TEST(BakedArt, FootprintsHaveASolidRoundCentre) {
    Game game;
    for (const char* path : {"Lacquer/Brushes/Footprints/Color", "Lacquer/Brushes/Footprints/Glitter"}) {
        SCOPED_TRACE(path);
        auto footprint = Resources::load<Texture2D>(path);
        ASSERT_TRUE(footprint);
        const int w = footprint->width(), h = footprint->height();
        EXPECT_EQ(footprint->getPixel(w / 2, h / 2).a, 1.0f);
        EXPECT_EQ(footprint->getPixel(0, 0).a, 0.0f);
        EXPECT_LT(footprint->getPixel(w / 2, 0).a, 1.0f);
        int solid = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) solid += footprint->getPixel(x, y).a == 1.0f;
        // The solid pixels must fill a circle of this radius to within 15 % of their own count.
        // For a width of 100 the radius is 30 and the area about 2827, so 2459 to 3326 pixels
        // pass. A solid 60 x 60 square, at 3600, would fail, and so would a dab with no solid
        // pixel, as its tolerance is 0.
        const double radius = 0.6 * w / 2;  // where the dab stops being solid
        EXPECT_NEAR(solid, 3.14159 * radius * radius, 0.15 * solid);
    }
}

TEST(BakedArt, AMissingPictureLogsTheResourceStoreLine) {
    Game game;
    log::Capture capture;
    EXPECT_FALSE(Resources::load<Sprite>("Lacquer/GamePlay/No Such Picture"));
    // Exactly one line: a missing picture must not be reported a second time by the sprite loading
    // on top of the store.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Resources: nothing at 'Lacquer/GamePlay/No Such Picture'"));
}

TEST(BakedSounds, EachLoadsAsAnAudibleClipOfItsLength) {
    Game game;
    struct Case {
        const char* path;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"Lacquer/Common Click", 0.02f, 0.2f},     {"Lacquer/Sounds/Brush Swish", 0.2f, 1.0f},
        {"Lacquer/Sounds/Clip Snip", 0.1f, 0.5f},  {"Lacquer/Sounds/Step Done", 0.3f, 1.5f},
        {"Lacquer/Sounds/Cheer", 1.0f, 3.0f},      {"Lacquer/Sounds/Coin", 0.2f, 1.0f},
        // The loops last exactly their eight bars (32 beats at 100 and 112 bpm), so they
        // come round on the beat; the jingle rings on a little after its last chord.
        {"Lacquer/Music/Menu", 19.19f, 19.21f},    {"Lacquer/Music/Play", 17.13f, 17.15f},
        {"Lacquer/Music/Level Done", 3.5f, 5.0f},  {"Lacquer/Voice/Wow", 0.3f, 2.0f},
        {"Lacquer/Voice/Great Job", 0.4f, 2.0f},   {"Lacquer/Voice/So Pretty", 0.4f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = Resources::load<AudioClip>(c.path);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        float peak = 0;
        for (float v : clip->data()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f);  // heard
        EXPECT_LT(peak, 0.99f);  // not clipped
    }
}

}  // namespace
}  // namespace lq::test
