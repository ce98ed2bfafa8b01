/*
 * Answers lq::Application from one in-memory record: device facts come from its settings, while a
 * quit request, opened addresses, frame rate and sleep timeout are merely stored for others to
 * read. openURL therefore logs and remembers an address without opening it. temporaryCachePath and
 * writeAllBytes do reach the disk, and report failures through the log.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/DataDir.h"
#include "engine/device/DeviceSettings.h"
#include "platform/log.h"

namespace lq {
namespace engine {
namespace {

struct DeviceState {
    DeviceSettings settings;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    int targetFrameRate = -1;
    int sleepTimeout = Application::kSystemSleepSetting;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

}  // namespace

DeviceSettings& deviceSettings() { return state().settings; }

std::filesystem::path dataDir() {
    const auto& dir = state().settings.dataDir;
    return dir.empty() ? defaultDataDir() : dir;
}

bool quitRequested() { return state().quitRequested; }

std::vector<std::string> openedUrls() { return state().openedUrls; }

// Assigns into the same record, so references from deviceSettings() stay valid and show the
// defaults.
void resetDevice() { state() = DeviceState{}; }

}  // namespace engine

void Application::openURL(std::string_view url) {
    log::info("open url: " + std::string(url));
    auto& urls = engine::state().openedUrls;
    urls.emplace_back(url);
    // One address comes in per call, so dropping one is enough: the 33rd pushes out the first.
    if (urls.size() > engine::kKeptUrls) urls.erase(urls.begin());
}

void Application::quit() { engine::state().quitRequested = true; }

RuntimePlatform Application::platform() { return RuntimePlatform::Android; }

std::string Application::identifier() { return engine::state().settings.identifier; }

SystemLanguage Application::systemLanguage() { return engine::state().settings.systemLanguage; }

NetworkReachability Application::internetReachability() { return engine::state().settings.reachability; }

int Application::systemMemorySize() { return engine::state().settings.systemMemoryMB; }

std::string Application::operatingSystem() { return engine::state().settings.operatingSystem; }

int Application::targetFrameRate() { return engine::state().targetFrameRate; }

void Application::setTargetFrameRate(int framesPerSecond) { engine::state().targetFrameRate = framesPerSecond; }

int Application::sleepTimeout() { return engine::state().sleepTimeout; }

void Application::setSleepTimeout(int timeout) { engine::state().sleepTimeout = timeout; }

std::string Application::temporaryCachePath() {
    const std::filesystem::path dir = engine::dataDir() / "cache";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A folder that already exists is no error. After a failure the path is still returned, and
    // later writes into it fail on their own.
    if (error) log::error("device: cannot create " + dir.string() + ": " + error.message());
    return dir.string();
}

bool Application::isEditor() { return false; }

// Writes a neighbouring ".tmp" file and renames it over the target, so a failed write leaves the
// old content whole. The target's folder must already exist.
bool Application::writeAllBytes(std::string_view path, std::span<const uint8_t> bytes) {
    const std::string target(path);
    const std::string temporary = target + ".tmp";
    const char* failedStep = nullptr;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wb")) {
        // An empty span may carry a null pointer, so fwrite is skipped and an empty file results.
        const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // fclose comes first in the test, so the file is closed even after a short write; buffered
        // bytes may also fail only here.
        if (std::fclose(file) != 0 || !written) failedStep = "write";
        else if (std::rename(temporary.c_str(), target.c_str()) != 0) failedStep = "rename";
    } else {
        failedStep = "create";
    }
    if (!failedStep) return true;
    // Saved before remove(), which may change errno.
    const int error = errno;
    std::remove(temporary.c_str());
    log::error("device: cannot write " + target + " (" + failedStep + "): " + std::strerror(error));
    return false;
}

}  // namespace lq
