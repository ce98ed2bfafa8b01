// Builds one level hand prefab from the shared hand template and a level recipe:
//
//     lq_levels TEMPLATE RECIPE OUTPUT ART_DIR...
//     lq_levels --names RECIPE...
//
// The template holds everything a level shares (canvas, backdrop, hand, holder, display,
// tools, progress bar, handle, the sticker template); this tool adds the five fingers with
// their design layers, nail pieces and hint, and one chain of step objects per finger.
// Every picture the recipe names must exist under one of the ART_DIRs (as PATH.svg or
// PATH.png). The second form checks that no two levels of one folder share a number.
// docs/levels.md describes the recipe and what the hand looks like.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A failure in a file other than the recipe names that file.
struct FileError : std::runtime_error {
    FileError(std::string file, const std::string& what) : std::runtime_error(what), file(std::move(file)) {}
    std::string file;
};

json readJson(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw FileError(file, "cannot open it");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw FileError(file, e.what());
    }
}

[[noreturn]] void refuse(const std::string& what) { throw std::runtime_error(what); }

std::string inQuotes(const std::string& s) { return '"' + s + '"'; }

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

// `where` names the object in messages: "" for the recipe itself, else a field path.
void onlyFields(const json& object, const std::vector<std::string>& known, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool ok = false;
        for (const std::string& k : known) ok |= key == k;
        if (!ok)
            refuse((where.empty() ? "" : where + ": ") + "unknown field " + inQuotes(key) + " (" +
                   (where.empty() ? "a recipe" : where) + " has " + joined(known) + ")");
    }
}

const json& member(const json& object, const std::string& key, const std::string& where) {
    if (!object.contains(key)) refuse(where + ": missing");
    return object.at(key);
}

std::string text(const json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty())
        refuse(where + ": " + value.dump() + " is no name");
    return value.get<std::string>();
}

// The pictures a recipe may name, looked up in the art folders by resource path.
class Art {
public:
    explicit Art(std::vector<fs::path> roots) : roots_(std::move(roots)) {}
    bool has(const std::string& resource) const {
        for (const fs::path& root : roots_)
            for (const char* ext : {".svg", ".png"})
                if (fs::exists(root / (resource + ext))) return true;
        return false;
    }
    // Refuses with "WHERE: there is no WHAT (no picture RESOURCE)".
    void require(const std::string& resource, const std::string& where, const std::string& what) const {
        if (!has(resource)) refuse(where + ": there is no " + what + " (no picture " + resource + ")");
    }

private:
    std::vector<fs::path> roots_;
};

struct Layer {
    std::string art;    // resource path of the design picture
    std::string brush;  // id of the brush object: colorbrush or glitterbrush
};

struct FingerRecipe {
    bool cut = false;
    std::vector<Layer> layers;
    std::vector<std::string> stickers;
};

constexpr const char* kFingers[] = {"thumb", "index", "middle", "ring", "small"};

// A recipe read and checked against the art: everything the builder needs, or one line
// naming the field and what is wrong with it.
struct Recipe {
    std::string name;
    int shape = 1, background = 1, hand = 1;
    std::map<std::string, FingerRecipe> fingers;
};

// "shape" and its kin: a whole number whose picture exists; 1 when absent.
int pictureNumber(const json& recipe, const std::string& key, const std::string& prefix,
                  const std::string& kind, const Art& art) {
    if (!recipe.contains(key)) return 1;
    const json& v = recipe.at(key);
    if (!v.is_number_integer()) refuse(key + ": " + v.dump() + " is no " + kind + " number");
    const int n = v.get<int>();
    art.require(prefix + std::to_string(n), key, kind + " " + std::to_string(n));
    return n;
}

Layer readLayer(const json& layer, const std::string& level, const std::string& finger, const Art& art) {
    const bool plain = layer.is_string();
    if (!plain && !layer.is_object())
        refuse(finger + ": layer " + layer.dump() + " is neither a name nor {\"art\", \"brush\"}");
    if (!plain) onlyFields(layer, {"art", "brush"}, finger + " layer");
    const std::string name =
        text(plain ? layer : member(layer, "art", finger + ": layer art"), finger + ": layer");
    const std::string brush =
        plain || !layer.contains("brush") ? "color" : text(layer.at("brush"), finger + ": brush");
    if (brush != "color" && brush != "glitter")
        refuse(finger + ": unknown brush " + inQuotes(brush) + " (color or glitter)");
    const std::string resource = "Lacquer/Levels/" + level + "/" + name;
    if (!art.has(resource)) refuse(finger + ": layer " + inQuotes(name) + " has no picture " + resource);
    return {resource, brush + "brush"};
}

FingerRecipe readFinger(const json& r, const std::string& level, const std::string& finger,
                        std::size_t maxStickers, const Art& art) {
    if (!r.is_object()) refuse(finger + ": " + r.dump() + " is no finger ({\"layers\": [...]})");
    onlyFields(r, {"cut", "layers", "stickers"}, finger);
    FingerRecipe f;
    if (r.contains("cut")) {
        if (!r.at("cut").is_boolean())
            refuse(finger + ": cut " + r.at("cut").dump() + " is neither true nor false");
        f.cut = r.at("cut").get<bool>();
    }
    const json& layers = member(r, "layers", finger + ": layers");
    if (!layers.is_array() || layers.empty() || layers.size() > 2)
        refuse(finger + ": a finger has one or two layers");
    for (const json& layer : layers) f.layers.push_back(readLayer(layer, level, finger, art));
    if (r.contains("stickers")) {
        const json& stickers = r.at("stickers");
        if (!stickers.is_array()) refuse(finger + ": stickers " + stickers.dump() + " is no list of names");
        if (stickers.size() > maxStickers)
            refuse(finger + ": at most " + std::to_string(maxStickers) + " stickers");
        for (const json& s : stickers) {
            const std::string sticker = text(s, finger + ": sticker");
            art.require("Lacquer/Stickers/" + sticker, finger, "sticker " + inQuotes(sticker));
            f.stickers.push_back(sticker);
        }
    }
    return f;
}

bool startsWithNumber(const std::string& name) {
    return name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == ' ';
}

Recipe readRecipe(const json& recipe, const fs::path& file, std::size_t maxStickers, const Art& art) {
    if (!recipe.is_object()) refuse("a recipe is one JSON object");
    onlyFields(recipe, {"name", "shape", "background", "hand", "fingers", "comment"}, "");
    Recipe r;
    r.name = text(member(recipe, "name", "name"), "name");
    if (r.name != file.stem().string())
        refuse("name: " + inQuotes(r.name) + " differs from the file name " + inQuotes(file.stem().string()));
    if (!startsWithNumber(r.name))
        refuse("name: " + inQuotes(r.name) + " does not start with its two-digit number and a space");
    r.shape = pictureNumber(recipe, "shape", "Lacquer/GamePlay/nails/work/", "nail shape", art);
    r.background = pictureNumber(recipe, "background", "Lacquer/bg/", "background", art);
    r.hand = pictureNumber(recipe, "hand", "Lacquer/level/hand colors/hand", "hand tone", art);
    const json& fingers = member(recipe, "fingers", "fingers");
    if (!fingers.is_object()) refuse("fingers: " + fingers.dump() + " is no object of fingers");
    for (const auto& [key, value] : fingers.items()) {
        bool known = false;
        for (const char* f : kFingers) known |= key == f;
        if (!known)
            refuse("fingers: unknown finger " + inQuotes(key) +
                   " (a hand has thumb, index, middle, ring, small)");
    }
    for (const char* f : kFingers) {
        if (!fingers.contains(f)) refuse(std::string("fingers: no finger ") + inQuotes(f));
        r.fingers[f] = readFinger(fingers.at(f), r.name, f, maxStickers, art);
    }
    return r;
}

json refTo(const std::string& id) { return {{"ref", id}}; }
json component(const std::string& type, json fields = json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}
json sound(const std::string& clip) {
    return component("AudioSource", {{"playOnAwake", false}, {"clip", clip}});
}
json scaled(double s) { return json::array({s, s, 1}); }

// A finger as the template places it, with its recipe.
struct Finger : FingerRecipe {
    std::string name, state;
    json position, rotation;
};

// Everything a finger and its steps need from the template's layout.
struct Layout {
    double holderScale = 1;
    json holderAt;  // the holder's place, so that a finger at holderPlace in it shows at workNail
    json nailSize, pieces, stickerButtons, doneButton;
    std::string firstFinger;
    // Scale of a finger's sprite children: one picture pixel per reference pixel while the
    // finger sits in the holder.
    double spriteScale() const { return 100 / holderScale; }
};

class LevelBuilder {
public:
    LevelBuilder(const json& templ, const Recipe& recipe) : templ_(templ), recipe_(recipe) {
        const json& l = templ.at("layout");
        layout_.holderScale = l.at("holderScale").get<double>();
        const json &work = l.at("workNail"), &place = l.at("holderPlace");
        layout_.holderAt = {work[0].get<double>() - place[0].get<double>() * layout_.holderScale,
                            work[1].get<double>() - place[1].get<double>() * layout_.holderScale};
        layout_.nailSize = l.at("nailSize");
        layout_.pieces = l.at("pieces");
        layout_.stickerButtons = l.at("stickerButtons");
        layout_.doneButton = l.at("doneButton");
        layout_.firstFinger = l.at("firstFinger").get<std::string>();
        name_ = recipe.name;
    }

    json build() {
        json level = templ_.at("level");
        substitute(level);
        json& hand = child(level, "Hand");
        json& steps = child(level, "Steps");
        steps["children"] = json::array();
        json fingers = json::array();
        for (const json& place : templ_.at("layout").at("fingers")) {
            const Finger f = readFinger(place);
            fingers.push_back(fingerObject(f));
            for (json& step : stepObjects(f)) steps["children"].push_back(std::move(step));
        }
        // The fingers come first among the hand's children, in hand order.
        for (json& c : hand["children"]) fingers.push_back(std::move(c));
        hand["children"] = std::move(fingers);

        json& holder = child(level, "Holder");
        holder["scale"] = scaled(layout_.holderScale);
        holder["rect"]["anchoredPosition"] = layout_.holderAt;
        return {{"comment", "Made by tools/levels from the recipe of " + name_ + "; do not edit."},
                {"object", std::move(level)}};
    }

private:
    // Fills the recipe's values into the template's "$..." strings.
    void substitute(json& node) const {
        if (node.is_object() || node.is_array()) {
            for (json& v : node) substitute(v);
        } else if (node.is_string()) {
            const std::string s = node.get<std::string>();
            if (s == "$name")
                node = name_;
            else if (s == "$mask")
                node = "Lacquer/GamePlay/nails/work/mask/" + shape();
            else if (s == "$bare")
                node = "Lacquer/GamePlay/nails/work/" + shape();
            else if (s == "$background")
                node = "Lacquer/bg/" + std::to_string(recipe_.background);
            else if (s == "$hand")
                node = "Lacquer/level/hand colors/hand" + std::to_string(recipe_.hand);
        }
    }

    std::string shape() const { return std::to_string(recipe_.shape); }

    static json& child(json& parent, const std::string& name) {
        for (json& c : parent["children"])
            if (c.value("name", "") == name) return c;
        throw std::runtime_error("the template has no object '" + name + "'");
    }

    Finger readFinger(const json& place) const {
        Finger f;
        f.name = place.at("name").get<std::string>();
        f.state = place.at("state").get<std::string>();
        f.position = place.at("position");
        f.rotation = place.at("rotation");
        static_cast<FingerRecipe&>(f) = recipe_.fingers.at(f.name);
        return f;
    }

    static std::string layerId(const Finger& f, int k) { return f.name + "-layer" + std::to_string(k); }
    static std::string stepId(const Finger& f, int k) { return f.name + "-step" + std::to_string(k); }
    static std::string stickersId(const Finger& f) { return f.name + "-stickers"; }

    json fingerObject(const Finger& f) const {
        json onClick = json::array(
            {{{"target", refTo("display")}, {"method", "MatchingNail"}, {"object", refTo(f.name)}},
             {{"target", refTo(f.name)}, {"method", "ClickNail"}, {"string", f.state}}});
        json children = json::array();
        children.push_back(layerObject(f, 1, true));
        children.push_back(layerObject(f, 2, false));
        children.push_back(holderObject("Stickers"));
        children.push_back(holderObject("Decorations"));
        if (f.cut) children.push_back(piecesObject(f));
        children.push_back(
            {{"name", "Bare"},
             {"scale", scaled(layout_.spriteScale())},
             {"components",
              json::array({component("SpriteRenderer", {{"sprite", "Lacquer/GamePlay/nails/work/" + shape()},
                                                        {"sortingOrder", 1}})})}});
        children.push_back(
            {{"name", "hint"},
             {"active", f.name == layout_.firstFinger},
             {"rect", {{"size", {90, 90}}}},
             {"components", json::array({component("Image", {{"sprite", "Lacquer/GamePlay/Hint"},
                                                             {"raycastTarget", false}})})}});
        return {{"name", f.name},
                {"id", f.name},
                {"rect", {{"size", {70, 90}}, {"anchoredPosition", f.position}}},
                {"rotation", f.rotation},
                {"components", json::array({component("Image", {{"color", {1, 1, 1, 0}}}),
                                            component("Button", {{"onClick", onClick}}),
                                            component("Lacquer_NailClick", {{"hand", refTo("hand")}}),
                                            sound("Lacquer/Common Click")})},
                {"children", std::move(children)}};
    }

    // Layer 1 is switched on by the finger's arrival (or the end of its cut): its drawing and
    // surface start disabled. Layer 2 is a step object, shown by the step before it; a
    // finger without one keeps an empty surface there, where the sticker palette looks.
    json layerObject(const Finger& f, int k, bool first) const {
        const bool present = k <= static_cast<int>(f.layers.size());
        const Layer layer = present ? f.layers[k - 1] : Layer{"", "glitterbrush"};
        json drawing = component("SpriteRenderer", {{"sortingOrder", 1 + k}});
        if (present) drawing["fields"]["sprite"] = layer.art;
        json surface = component(
            "Lacquer_ColorAppear",
            {{"burshDrag", refTo(layer.brush)}, {"dummyTexture", "Lacquer/Brushes/Footprints/Wide"}});
        if (present) surface["fields"]["next"] = refTo(stepId(f, k));
        if (layer.brush == "colorbrush") {
            surface["fields"]["b1"] = "Lacquer/Brushes/ColorBrush";
            surface["fields"]["b2"] = "Lacquer/Brushes/ColorBrush Painting";
        }
        if (first) {
            drawing["enabled"] = false;
            surface["enabled"] = false;
        }
        return {{"name", first ? "Colour" : "Pattern"},
                {"id", layerId(f, k)},
                {"active", first},
                {"scale", scaled(layout_.spriteScale())},
                {"components",
                 json::array({drawing, component("BoxCollider2D", {{"size", metres(layout_.nailSize)}}),
                              sound("Lacquer/Sounds/Brush Swish"), surface})}};
    }

    // Stickers land at local scale 100 in here: one picture pixel per reference pixel.
    json holderObject(const std::string& name) const {
        return {{"name", name}, {"rect", {{"size", {0, 0}}}}, {"scale", scaled(1 / layout_.holderScale)}};
    }

    json piecesObject(const Finger& f) const {
        json pieces = json::array();
        int n = 0;
        for (const json& at : layout_.pieces) {
            ++n;
            pieces.push_back(
                {{"name", "piece" + std::to_string(n)},
                 {"tag", "Player"},
                 {"position", {at[0], at[1], 0}},
                 {"components",
                  json::array({component("SpriteRenderer",
                                         {{"sprite", "Lacquer/GamePlay/nails/piece/" + std::to_string(n)},
                                          {"sortingOrder", 5}}),
                               component("BoxCollider2D", {{"size", {0.8, 0.5}}}),
                               component("Rigidbody2D", {{"bodyType", 2}}),
                               sound("Lacquer/Sounds/Clip Snip")})}});
        }
        return {{"name", "Pieces"},
                {"id", f.name + "-pieces"},
                {"scale", scaled(layout_.spriteScale())},
                {"children", std::move(pieces)}};
    }

    static json metres(const json& pixels) {
        return {pixels[0].get<double>() / 100, pixels[1].get<double>() / 100};
    }

    // What a step button does once its step is done: show the next step, or end the finger.
    static json stepFields(const std::string& next) {
        json fields = {{"circleAnimate", refTo("indicator")}};
        if (next.empty()) {
            fields["nextFinger"] = true;
            fields["nextSticker"] = refTo("holder");
            fields["TopBar"] = refTo("bar");
            fields["matchingHide"] = refTo("display");
        } else {
            fields["nextStep"] = true;
            fields["nextSticker"] = refTo(next);
        }
        return fields;
    }

    static json stepButton(const std::string& id, json fields) {
        return json::array({sound("Lacquer/Sounds/Step Done"),
                            component("Lacquer_AnimationFunctionCalling", {{"commonObject", refTo(id)}}),
                            component("Lacquer_NextFingerClick", std::move(fields))});
    }

    std::vector<json> stepObjects(const Finger& f) const {
        std::vector<json> steps;
        const int n = static_cast<int>(f.layers.size());
        for (int k = 1; k <= n; ++k) {
            std::string next;
            if (k < n)
                next = layerId(f, k + 1);
            else if (!f.stickers.empty())
                next = stickersId(f);
            // Its surface completes it: nothing to see or tap.
            steps.push_back({{"name", f.name + " step " + std::to_string(k)},
                             {"id", stepId(f, k)},
                             {"components", stepButton(stepId(f, k), stepFields(next))}});
        }
        if (!f.stickers.empty()) steps.push_back(stickerStep(f));
        return steps;
    }

    // The step object is the Done button itself, the palette its children: the button hides
    // itself a second after the finger ends, and the palette goes with it.
    json stickerStep(const Finger& f) const {
        const double doneX = layout_.doneButton[0].get<double>(), doneY = layout_.doneButton[1].get<double>();
        json children = json::array();
        for (std::size_t i = 0; i < f.stickers.size(); ++i) {
            const std::string id = f.name + "-sticker" + std::to_string(i + 1);
            const json& at = layout_.stickerButtons[i];
            children.push_back(
                {{"name", f.stickers[i]},
                 {"id", id},
                 {"rect",
                  {{"size", {100, 100}},
                   {"anchoredPosition",
                    {(at[0].get<double>() - doneX) / 100, (at[1].get<double>() - doneY) / 100}}}},
                 {"scale", scaled(0.01)},
                 {"components",
                  json::array(
                      {component("Image", {{"sprite", "Lacquer/Stickers/" + f.stickers[i]}}),
                       component("Button", {{"onClick", json::array({{{"target", refTo(id)},
                                                                      {"method", "DiamondSticker"}}})}}),
                       component("Lacquer_UiButtonClicks", {{"commonObject", refTo("holder")},
                                                            {"AppearScript", refTo("sticker")},
                                                            {"ExternalSound", refTo(id)}}),
                       sound("Lacquer/Common Click")})}});
        }
        json parts = stepButton(stickersId(f), stepFields(""));
        parts.insert(parts.begin(), component("BoxCollider2D", {{"size", {1.4, 1.4}}}));
        parts.insert(parts.begin(), component("SpriteRenderer",
                                              {{"sprite", "Lacquer/GamePlay/Done"}, {"sortingOrder", 30}}));
        return {{"name", f.name + " stickers"},
                {"id", stickersId(f)},
                {"active", false},
                {"rect", {{"size", {0, 0}}, {"anchoredPosition", layout_.doneButton}}},
                {"scale", scaled(100)},
                {"components", std::move(parts)},
                {"children", std::move(children)}};
    }

    const json& templ_;
    const Recipe& recipe_;
    Layout layout_;
    std::string name_;
};

// Levels of one folder are numbered by the first two characters of their names (the file
// names, which the recipes' names must match): no number twice.
int checkNumbers(const std::vector<std::string>& files) {
    std::map<std::pair<fs::path, std::string>, std::string> seen;
    int failures = 0;
    for (const std::string& f : files) {
        const fs::path file(f);
        const std::string name = file.stem().string(), number = name.substr(0, 2);
        const auto [it, fresh] = seen.emplace(std::pair{file.parent_path(), number}, name);
        if (fresh) continue;
        std::cerr << "lq_levels: " << f << ": name: " << inQuotes(name) << " has the number " << number
                  << " of the level " << inQuotes(it->second) << '\n';
        ++failures;
    }
    return failures ? 1 : 0;
}

int buildLevel(const std::string& templFile, const std::string& recipeFile, const std::string& output,
               std::vector<fs::path> artRoots) {
    try {
        const json templ = readJson(templFile);
        const json recipe = readJson(recipeFile);
        const std::size_t maxStickers = templ.at("layout").at("stickerButtons").size();
        const Recipe r = readRecipe(recipe, recipeFile, maxStickers, Art(std::move(artRoots)));
        const json prefab = LevelBuilder(templ, r).build();
        std::ofstream out(output);
        out << prefab.dump(1) << '\n';
        if (!out) throw FileError(output, "cannot write it");
    } catch (const FileError& e) {
        std::cerr << "lq_levels: " << e.file << ": " << e.what() << '\n';
        std::remove(output.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "lq_levels: " << recipeFile << ": " << e.what() << '\n';
        std::remove(output.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--names") return checkNumbers({args.begin() + 1, args.end()});
    if (args.size() < 4) {
        std::cerr
            << "usage: lq_levels TEMPLATE RECIPE OUTPUT ART_DIR...\n       lq_levels --names RECIPE...\n";
        return 2;
    }
    return buildLevel(args[0], args[1], args[2], {args.begin() + 3, args.end()});
}
