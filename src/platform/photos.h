#pragma once
// Photos: screen captures written as PNG files off the main thread, and the player's album.
//
// Contract
// - Main thread only, except where noted. Encoding and writing run on one photo thread, in
//   the order asked; the main thread never waits for them (flush() excepted).
// - writePng, keep and develop take the pixels (a copy the caller hands over) and return at once.
//   Their `done` runs on the main thread at the start of a later frame (the engine's Input
//   phase), or inside flush().
// - Files are written whole: a temporary file beside the target, then a rename over it. A
//   failure (folder unwritable, disk full) logs one error line, leaves no temporary file and
//   no changed target, and gives done(false) / done(nullopt).
// - The album is the folder "album" under the data folder: photo files and the index
//   "album/index.json", a JSON array of {"level": NAME, "time": UNIX_SECONDS, "file": FILE}
//   oldest first (FILE relative to the album folder). A photo is added to the index only
//   after its file is whole, and the index is replaced whole, so a kill at any moment leaves
//   an index that names only whole files.
// - photos() reads the index (a missing one is an empty album; a damaged one logs one
//   warning and reads as empty) and returns the entries newest first, skipping each entry
//   whose file is missing with one warning. load() decodes one photo; a damaged file logs
//   one warning and gives an empty texture.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/texture.h"

namespace lq {

// A screen capture the photo thread owns: rows bottom first, no padding, RGB8
// (Screen::readPixels) or RGBA8 (a texture's storage; the alpha is dropped, files are RGB).
// With `texture` set, its storage is read (RGBA8) instead of `pixels`, saving the frame
// thread a copy: the texture must stay unchanged until the photo's `done` has run. With
// `grab` set (fromGrab), the photo thread reads the grabbed surface itself and the rest is
// unused: the frame thread's whole part is the grab.
struct CapturedImage {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    PixelLayout layout = PixelLayout::RGB8;
    std::shared_ptr<const Texture2D> texture;
    ScreenGrab grab;

    static CapturedImage fromGrab(ScreenGrab grab) {
        return {{}, grab.width(), grab.height(), PixelLayout::RGB8, {}, std::move(grab)};
    }

    const std::uint8_t* data() const { return texture ? texture->rgba8() : pixels.data(); }
};

struct AlbumPhoto {
    std::string level;  // the level's name, "01 puppy"
    std::int64_t time = 0;  // when it was kept, seconds since 1970 (UTC)
    std::string file;  // absolute path of the PNG
};

class Photos {
public:
    // Encodes `image` and writes it whole to `path` (its folder is created).
    static void writePng(std::string path, CapturedImage image, std::function<void(bool)> done = {});
    // Turns `grab` into a texture of `format` (Screen::capture's) on the photo thread and
    // hands it to `done`, which owns it from then on.
    static void develop(ScreenGrab grab, TextureFormat format, std::function<void(std::shared_ptr<Texture2D>)> done);
    // Waits until every photo asked for so far is written (or has failed), then runs their
    // callbacks. For tests and the end of a run.
    static void flush();
    // True while a photo is being encoded or written, or a callback waits for its frame.
    static bool busy();
};

class PhotoAlbum {
public:
    // The album folder: <data folder>/album.
    static std::string folder();
    // Adds the photo of `level` to the album.
    static void keep(std::string level, CapturedImage image,
                     std::function<void(std::optional<AlbumPhoto>)> done = {});
    static std::vector<AlbumPhoto> photos();
    static Texture2D load(const AlbumPhoto& photo);
};

}  // namespace lq
