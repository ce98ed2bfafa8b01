/*
 * Runs the bot once per level in a temporary folder, picks one shot from each run and draws the
 * crops as a labelled grid in an engine of its own. makeContactSheet turns each run into a
 * SheetCell, and writeSheet loads, lays out and captures those cells. The runs' shots are read
 * only inside writeSheet, so the folder has to outlive that call. A level that failed still gets a
 * cell, marked by its label.
 */
#include "app/ContactSheet.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <regex>

#include "app/App.h"
#include "app/LevelCatalogue.h"
#include "app/Screenshot.h"
#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "platform/log.h"
#include "platform/texture.h"
#include "platform/ui.h"

namespace lq::app {

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 8, kCellWidth = 250, kGap = 16, kLabelHeight = 36;
constexpr Color kPaper{0.98f, 0.95f, 0.97f, 1}, kInk{0.29f, 0.2f, 0.3f, 1}, kFailed{0.8f, 0.1f, 0.2f, 1};

// The bot's shot after the last finger, "NN-FINGER.png": the hand with every nail done.
fs::path finishedHand(const fs::path& shots) {
    // The whole name must match, so "03-ring.png" counts while a step shot such as
    // "03-ring-2-cut.png" does not. Directory order is unspecified, so the greatest name is kept;
    // two-digit numbers make that the latest finger. A folder that cannot be read gives an empty
    // path.
    static const std::regex fingerShot(R"(\d\d-[a-z]+\.png)");
    fs::path last;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(shots, error)) {
        const fs::path file = entry.path();
        if (std::regex_match(file.filename().string(), fingerShot) &&
            (last.empty() || file.filename() > last.filename()))
            last = file;
    }
    return last;
}

// The five finished nails, big enough to judge: the shot from a twelfth in on the left to a
// fifth in on the right, and from a quarter down to seven tenths, which leaves out the bar,
// the card above and the reward moment's buttons below.
std::shared_ptr<Texture2D> handOf(const fs::path& shot) {
    if (shot.empty()) return std::make_shared<Texture2D>();
    const Texture2D whole = loadPngFile(shot.string());
    // A shot of 1200 by 1600 gives x = 100 and w = 960 - 100 = 860; top = 400 and bottom = 1120
    // from the upper edge become y = 480 and h = 720 from the lower one.
    const int x = whole.width() / 12, w = whole.width() * 4 / 5 - x;
    const int top = whole.height() / 4, bottom = whole.height() * 7 / 10;
    const int y = whole.height() - bottom, h = bottom - top;  // rows count from the bottom
    if (w <= 0 || h <= 0) return std::make_shared<Texture2D>();
    auto hand = std::make_shared<Texture2D>(w, h);
    hand->setPixels(0, 0, w, h, whole.getPixels(x, y, w, h));
    hand->apply();
    return hand;
}

// Anchors and pivot all sit at the lower left, so x and y are the offset of the element's own
// lower-left corner from its parent's.
GameObject element(const std::string& name, Transform parent, float x, float y, float w, float h) {
    GameObject o = GameObject::create(name);
    o.transform().setParent(parent, false);
    Transform t = o.transform();
    t.setAnchorMin({0, 0});
    t.setAnchorMax({0, 0});
    t.setPivot({0, 0});
    t.setSizeDelta({w, h});
    t.setAnchoredPosition({x, y});
    return o;
}

}  // namespace

bool writeSheet(const std::vector<SheetCell>& cells, const fs::path& file, std::string& error) {
    std::vector<std::shared_ptr<Texture2D>> pictures;
    // One height serves the whole grid: the last picture that has pixels sets it from its
    // proportions, and with none it stays 250 * 4 / 3 = 333.
    int pictureHeight = kCellWidth * 4 / 3;
    for (const SheetCell& cell : cells) {
        auto picture = handOf(cell.picture);
        if (picture->width() > 0) pictureHeight = kCellWidth * picture->height() / picture->width();
        pictures.push_back(std::move(picture));
    }
    // Rounds up, so 9 cells take (9 + 7) / 8 = 2 rows; an empty list still gets one row, which
    // keeps the sheet's height positive.
    const int rows = std::max<int>(1, (static_cast<int>(cells.size()) + kColumns - 1) / kColumns);
    const int cellHeight = pictureHeight + kLabelHeight;
    const int width = kColumns * (kCellWidth + kGap) + kGap, height = rows * (cellHeight + kGap) + kGap;

    engine::EngineConfig config;
    config.realTime = false;
    engine::Engine engine(config);
    registerComponentTypes(engine.registry());
    engine::installDrawing(engine, width, height);
    GameObject::create("Paper").addComponent<Camera>()->backgroundColor = kPaper;
    GameObject sheet = GameObject::create("Sheet");
    sheet.addComponent<Canvas>();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const float x = static_cast<float>(kGap + column * (kCellWidth + kGap));
        // Row 0 is the top one though y grows upwards: the last row ends up at y = kGap, with its
        // label below its picture.
        const float y = static_cast<float>(height - (row + 1) * (cellHeight + kGap));
        element(cells[i].level, sheet.transform(), x, y + kLabelHeight, kCellWidth,
                static_cast<float>(pictureHeight))
            .addComponent<RawImage>()
            ->texture = pictures[i];
        auto* label = element(cells[i].level + " label", sheet.transform(), x, y, kCellWidth, kLabelHeight)
                          .addComponent<Text>();
        label->text = cells[i].finished ? cells[i].level : cells[i].level + " (not finished)";
        label->fontSize = 15;
        label->bold = true;
        label->color = cells[i].finished ? kInk : kFailed;
        label->alignment = TextAnchor::MiddleCenter;
    }
    // The frame is stepped after the whole grid is built, so the capture that follows has it.
    engine.step();
    return writeScreenshot(file, error);
}

int makeContactSheet(const fs::path& file, std::uint64_t seed) {
    const std::vector<std::string> levels =
        levelNames({std::string(LQ_SOURCE_DIR) + "/content/resources", LQ_GENERATED_DIR});
    const fs::path work = fs::temp_directory_path() / ("lacquer-sheet-" + std::to_string(::getpid()));
    std::vector<SheetCell> cells;
    // No levels at all counts as failure, even if an empty sheet is written.
    bool all = !levels.empty();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Folders are numbered rather than named after the level, so a level's name never has to
        // be a valid path, and no run sees another's data.
        const fs::path run = work / std::to_string(i);
        const int code = runProgram({"--headless", "--autoplay", levels[i], "--out", (run / "shots").string(),
                                     "--data-dir", (run / "data").string(), "--seed", std::to_string(seed)});
        cells.push_back({levels[i], finishedHand(run / "shots"), code == kExitOk});
        if (code != kExitOk)
            log::error("contact sheet: the bot did not finish \"" + levels[i] + "\" (exit " +
                       std::to_string(code) + ")");
        all &= code == kExitOk;
    }
    std::string error;
    const bool written = writeSheet(cells, file, error);
    if (!written) log::error(error);
    std::error_code ignored;
    // Comes after writeSheet, which reads the shots from here; a failed removal does not change
    // the result.
    fs::remove_all(work, ignored);
    if (written) log::info("contact sheet: " + std::to_string(levels.size()) + " levels in " + file.string());
    return written && all ? kExitOk : kExitFailed;
}

}  // namespace lq::app
