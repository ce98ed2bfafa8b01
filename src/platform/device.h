#pragma once
// Device and application services: what the phone reports about itself, and the few things
// the game asks of it.
//
// Contract
// - Main thread only.
// - The device facts (identifier, language, reachability, memory, operating system) come
//   from the app's settings or a test; the game only reads them. We report Android.
// - openURL does not launch anything: it logs "open url: <url>" and the engine keeps the
//   address for tests.
// - quit() only asks: the frame loop stops after the current frame.
// - temporaryCachePath() is a folder under the data folder, created when asked for. Files
//   written there stay until replaced.
// - writeAllBytes replaces the file at `path` whole: it writes a temporary file beside it and
//   renames it over the old one, so a reader or a killed process sees the old content or the
//   new, never a part. On failure it logs one error line, returns false and leaves any old
//   file as it was.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lq {

enum class RuntimePlatform { Android };
enum class SystemLanguage { English, French, German, Spanish, Portuguese, Russian, Japanese, Chinese, Unknown };
enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class Application {
public:
    static constexpr int kNeverSleep = -1;         // sleepTimeout: the screen never dims
    static constexpr int kSystemSleepSetting = -2;  // sleepTimeout: the phone's own setting (default)

    static void openURL(std::string_view url);
    static void quit();
    static RuntimePlatform platform();
    static std::string identifier();  // the package name, "com.lacquer.manicure" by default
    static SystemLanguage systemLanguage();
    static NetworkReachability internetReachability();
    static int systemMemorySize();         // MB
    static std::string operatingSystem();  // e.g. "Android OS 13 / API-33"
    static int targetFrameRate();           // frames per second; 0 or less (default -1): the display's pace
    static void setTargetFrameRate(int framesPerSecond);
    static int sleepTimeout();  // seconds, or kNeverSleep / kSystemSleepSetting
    static void setSleepTimeout(int timeout);
    static std::string temporaryCachePath();
    static bool isEditor();  // false: there is no editor
    static bool writeAllBytes(std::string_view path, std::span<const uint8_t> bytes);
};

}  // namespace lq
