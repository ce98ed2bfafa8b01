/*
 * Saves the picture on screen as a PNG and finds unused numbered names for such files. The pixels
 * are read back, encoded in memory and only then written, so a frame that cannot be encoded leaves
 * an existing file untouched.
 */
#include "app/Screenshot.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/draw/Drawing.h"
#include "engine/render/frame_buffer.h"
#include "platform/drawing.h"
#include "platform/texture.h"

namespace lq::app {

bool writeScreenshot(const std::filesystem::path& path, std::string& error) {
    // What the player sees, the SDKs' views (ads) included; the game's own reads leave them out.
    engine::DrawSystem* drawing = engine::currentDrawing();
    const std::vector<std::uint8_t> pixels =
        drawing ? drawing->frame().readPixels(TextureFormat::RGB24) : Screen::readPixels(TextureFormat::RGB24);
    const std::vector<std::uint8_t> png =
        encodePng(ImageView{pixels.data(), Screen::width(), Screen::height(), PixelLayout::RGB8, true});
    if (png.empty()) {
        error = path.string() + ": the screen could not be encoded";
        return false;
    }
    // A failure to create the folders does not stop here: the write below then fails too, and its
    // message carries this reason.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a late failure such as a full disk shows in the
    // check below.
    out.close();
    if (!out) {
        error = path.string() + ": cannot be written" + (ec ? " (" + ec.message() + ")" : "");
        return false;
    }
    return true;
}

std::filesystem::path nextScreenshotPath(const std::filesystem::path& dir) {
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%04d.png", n);
        std::filesystem::path path = dir / name;
        std::error_code ec;
        // If the lookup itself fails, exists returns false and the loop ends with this name
        // instead of counting on forever.
        if (!std::filesystem::exists(path, ec)) return path;
    }
}

}  // namespace lq::app
