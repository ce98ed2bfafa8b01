/*
 * Encodes captured images as PNG and writes them, either to a path the caller gives or into an
 * album folder with a JSON index. The calls that take a callback post a job to one shared
 * PhotoThread; the job does the slow work and returns a closure that passes the result on when
 * deliver() runs. The index is changed only inside those jobs, while photos() reads it directly on
 * the calling thread. The two can overlap because files are replaced by rename, so a reader finds
 * the old index or the new one.
 */
#include "engine/photos/Photos.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "engine/photos/PhotoThread.h"
#include "platform/log.h"
#include "platform/photos.h"

namespace lq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Made by the first call and shared by the functions below, so two photos are not written at the
// same time.
engine::PhotoThread& photoThread() {
    static engine::PhotoThread thread;
    return thread;
}

// The whole of `bytes` at `path`, or nothing new there: temporary file, flush to disk, rename.
bool writeWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // The result is not checked here: if the folder is lacking, the open below fails and is
    // reported as "create".
    fs::create_directories(path.parent_path(), ec);
    const std::string temporary = path.string() + ".tmp";
    const char* step = nullptr;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        step = "create";
    } else {
        size_t written = 0;
        // write() may take fewer bytes than asked, so the loop goes on from where the last call
        // stopped.
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
        if (written != bytes.size()) step = "write";
        else if (::fsync(fd) != 0) step = "sync";
        if (::close(fd) != 0 && !step) step = "close";
        // Reached only when every byte was written, synced and closed, so a partial file does not
        // replace a good one.
        if (!step && std::rename(temporary.c_str(), path.c_str()) != 0) step = "rename";
    }
    if (!step) return true;
    // Read before std::remove, which may set errno itself.
    const int error = errno;
    std::remove(temporary.c_str());
    log::error("photos: cannot write " + path.string() + " (" + step + "): " + std::strerror(error));
    return false;
}

std::vector<std::uint8_t> encode(const CapturedImage& image) {
    // A grab with a width is the picture; the other fields are then ignored.
    if (image.grab.width() > 0) {
        const std::vector<std::uint8_t> rgb = image.grab.readPixels(TextureFormat::RGB24);
        return encodePng(ImageView{rgb.data(), image.grab.width(), image.grab.height(), PixelLayout::RGB8, true});
    }
    if (image.layout == PixelLayout::RGB8 && !image.texture)
        return encodePng(ImageView{image.data(), image.width, image.height, PixelLayout::RGB8, true});
    // Whatever is left is read as four bytes a pixel and loses the fourth: pixel 2 goes from bytes
    // 8 to 10 into bytes 6 to 8.
    const std::uint8_t* rgba = image.data();
    std::vector<std::uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) std::memcpy(&rgb[j], &rgba[i], 3);
    return encodePng(ImageView{rgb.data(), image.width, image.height, PixelLayout::RGB8, true});
}

const char* kIndex = "index.json";

// The index entries, oldest first; `warn` false on the photo thread, which rewrites it anyway.
json readIndex(const fs::path& folder, bool warn) {
    std::ifstream in(folder / kIndex);
    if (!in) return json::array();
    // Parsing without exceptions turns bad text into a discarded value, which fails the array test
    // like any other wrong kind of JSON.
    json index = json::parse(in, nullptr, false);
    if (index.is_array()) return index;
    if (warn) log::warning("photos: the album index " + (folder / kIndex).string() + " is damaged; the album reads as empty");
    return json::array();
}

// A file name of its own: the time the photo was kept, and a count when that is taken.
fs::path freshName(const fs::path& folder, std::int64_t time) {
    char stamp[32];
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // UTC keeps the names independent of the device's time zone. Time 0 gives
    // 19700101-000000-1.png, and another photo of that second ends in -2.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    for (int n = 1;; ++n) {
        const fs::path candidate = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
        if (!fs::exists(candidate)) return candidate;
    }
}

// The photo is written before the index names it, so an entry does not appear ahead of its file.
// Returns nullopt when encoding or either write fails.
std::optional<AlbumPhoto> keepNow(const fs::path& folder, const std::string& level, const CapturedImage& image,
                                  std::int64_t time) {
    const std::vector<std::uint8_t> png = encode(image);
    if (png.empty()) return std::nullopt;
    const fs::path file = freshName(folder, time);
    if (!writeWhole(file, png)) return std::nullopt;
    json index = readIndex(folder, false);
    // Just the file name is stored; photos() joins it to the album folder of the moment.
    index.push_back({{"level", level}, {"time", time}, {"file", file.filename().string()}});
    const std::string text = index.dump(1);
    if (!writeWhole(folder / kIndex, std::vector<std::uint8_t>(text.begin(), text.end()))) {
        std::remove(file.c_str());  // not in the index: it would never be found
        return std::nullopt;
    }
    return AlbumPhoto{level, time, file.string()};
}

}  // namespace

void Photos::writePng(std::string path, CapturedImage image, std::function<void(bool)> done) {
    photoThread().post([path = std::move(path), image = std::move(image), done = std::move(done)] {
        const std::vector<std::uint8_t> png = encode(image);
        const bool ok = !png.empty() && writeWhole(path, png);
        return std::function<void()>([done, ok] {
            if (done) done(ok);
        });
    });
}

void Photos::develop(ScreenGrab grab, TextureFormat format, std::function<void(std::shared_ptr<Texture2D>)> done) {
    photoThread().post([grab = std::move(grab), format, done = std::move(done)] {
        // Held by shared_ptr because std::function copies its closure: the copies then share one
        // texture.
        auto texture = std::make_shared<Texture2D>(grab.toTexture(format));
        return std::function<void()>([done, texture] {
            if (done) done(texture);
        });
    });
}

// Blocks until the posted jobs are done, then runs their callbacks on this thread. Jobs that those
// callbacks post are left for a later delivery.
void Photos::flush() {
    photoThread().wait();
    photoThread().deliver();
}

bool Photos::busy() { return photoThread().busy(); }

std::string PhotoAlbum::folder() { return (engine::dataDir() / "album").string(); }

void PhotoAlbum::keep(std::string level, CapturedImage image, std::function<void(std::optional<AlbumPhoto>)> done) {
    // Time and folder are settled at the call, so a photo that waits in the queue keeps the moment
    // it was asked for.
    const std::int64_t time = static_cast<std::int64_t>(std::time(nullptr));
    photoThread().post([folder = fs::path(folder()), level = std::move(level), image = std::move(image),
                        done = std::move(done), time] {
        std::optional<AlbumPhoto> kept = keepNow(folder, level, image, time);
        return std::function<void()>([done, kept] {
            if (done) done(kept);
        });
    });
}

std::vector<AlbumPhoto> PhotoAlbum::photos() {
    const fs::path dir = folder();
    const json index = readIndex(dir, true);
    std::vector<AlbumPhoto> out;
    out.reserve(index.size());
    // keepNow appends, so walking backwards gives the newest first.
    for (auto it = index.rbegin(); it != index.rend(); ++it) {
        const json& entry = *it;
        // value() throws on anything but an object, so that test has to come first.
        if (!entry.is_object() || !entry.value("file", json()).is_string()) {
            log::warning("photos: an album entry without a file is skipped");
            continue;
        }
        const fs::path file = dir / entry["file"].get<std::string>();
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) {
            log::warning("photos: " + file.string() + " is missing; skipped");
            continue;
        }
        const json level = entry.value("level", json());
        const json time = entry.value("time", json());
        // A level or time of the wrong type becomes an empty string or 0 rather than costing the
        // player the photo.
        out.push_back({level.is_string() ? level.get<std::string>() : std::string(),
                       time.is_number_integer() ? time.get<std::int64_t>() : 0, file.string()});
    }
    return out;
}

Texture2D PhotoAlbum::load(const AlbumPhoto& photo) { return loadPngFile(photo.file); }

namespace engine {

// With waitEachFrame each frame blocks until the posted jobs are done, so the frame in which a
// callback runs does not depend on how long encoding takes.
void installPhotos(Engine& engine, bool waitEachFrame) {
    engine.addSystem(Phase::Input, [waitEachFrame] {
        if (waitEachFrame) photoThread().wait();
        photoThread().deliver();
    });
}

void resetPhotos() { photoThread().drop(); }

}  // namespace engine
}  // namespace lq
