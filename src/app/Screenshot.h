#pragma once
// Screenshots: the last drawn frame as a PNG file, for the script's `shot` line and the
// window's F12.
#include <filesystem>
#include <string>

namespace lq::app {

// Writes the frame as the player last saw it, the SDKs' ad views included (before the first
// frame, or with no drawing installed, black) to `path` as an RGB PNG of the screen's size,
// creating missing folders. False with `error` naming the file. Main thread only.
bool writeScreenshot(const std::filesystem::path& path, std::string& error);

// The first of DIR/screenshot-0001.png, -0002.png, ... that does not exist yet.
std::filesystem::path nextScreenshotPath(const std::filesystem::path& dir);

}  // namespace lq::app
