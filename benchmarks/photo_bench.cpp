// The photo of a finished design, from the screen capture to the album: what the frame
// thread spends on it (the grab, the hand-over, the picture coming back) against one
// frame at 60 Hz; and opening an album index of 1,000 photos against one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "engine/draw/Drawing.h"
#include "engine/photos/Photos.h"
#include "goals.h"
#include "platform/drawing.h"
#include "platform/photos.h"

namespace lq::bench {
namespace {

namespace fs = std::filesystem;
constexpr double kFrameSeconds = 1.0 / 60;

fs::path freshDataDir(const char* name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_PhotoOnTheFrameThread(benchmark::State& state) {
    engine::Engine engine;
    engine::installDrawing(engine);
    engine::installPhotos(engine);
    engine::deviceSettings().dataDir = freshDataDir("lacquer-bench-photo");
    engine.step();
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // What Lacquer_AnimationFunctionCalling::capture does in its frame.
        const ScreenGrab shot = Screen::grab();
        PhotoAlbum::keep("01 puppy", CapturedImage::fromGrab(shot));
        std::shared_ptr<Texture2D> picture;
        Photos::develop(shot, TextureFormat::RGB24, [&](std::shared_ptr<Texture2D> made) {
            // and in the frame the picture comes back (the flush's wait is off the clock)
            start = std::chrono::steady_clock::now();
            picture = std::move(made);
            benchmark::DoNotOptimize(Sprite::create(picture, {0, 0, picture->width(), picture->height()}, {0.5f, 0.5f}));
        });
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        Photos::flush();  // the photo thread's part; the callback times itself
        state.ResumeTiming();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    reportGoal("photo_frame_thread_vs_frame", seconds / static_cast<double>(state.iterations()) / kFrameSeconds,
               "<=0.1");
    engine::resetPhotos();
    engine::resetDevice();
}

void BM_AlbumIndexOf1000(benchmark::State& state) {
    const fs::path data = freshDataDir("lacquer-bench-album");
    const fs::path album = data / "album";
    fs::create_directories(album);
    nlohmann::json index = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) {
        const std::string file = "20270101-000000-" + std::to_string(i) + ".png";
        std::ofstream(album / file) << "png";
        index.push_back({{"level", "01 puppy"}, {"time", 1798761600 + i}, {"file", file}});
    }
    std::ofstream(album / "index.json") << index.dump(1);
    engine::Engine engine;
    engine::deviceSettings().dataDir = data;
    std::size_t listed = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<AlbumPhoto> photos = PhotoAlbum::photos();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        listed = photos.size();
        benchmark::DoNotOptimize(photos.data());
    }
    state.counters["photos"] = static_cast<double>(listed);
    reportGoal("album_index_1000_vs_frame", seconds / static_cast<double>(state.iterations()) / kFrameSeconds,
               "<=1");
    engine::resetDevice();
}

BENCHMARK(BM_PhotoOnTheFrameThread)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AlbumIndexOf1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq::bench
