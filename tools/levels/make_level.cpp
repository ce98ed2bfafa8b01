// Builds one level hand prefab from the shared hand template and a level recipe:
//
//     lq_levels TEMPLATE RECIPE OUTPUT
//
// The template holds everything a level shares (canvas, backdrop, hand, holder, display,
// tools, progress bar, handle, the sticker template); this tool adds the five fingers with
// their design layers, nail pieces and hint, and one chain of step objects per finger.
// docs/levels.md describes the recipe and what the hand looks like.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json readJson(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file);
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
}

json refTo(const std::string& id) { return {{"ref", id}}; }
json component(const std::string& type, json fields = json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}
json sound(const std::string& clip) { return component("AudioSource", {{"playOnAwake", false}, {"clip", clip}}); }
json scaled(double s) { return json::array({s, s, 1}); }

struct Layer {
    std::string art;    // resource path of the design picture
    std::string brush;  // id of the brush object: colorbrush or glitterbrush
};

struct Finger {
    std::string name, state;
    json position, rotation;
    bool cut = false;
    std::vector<Layer> layers;
    std::vector<std::string> stickers;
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
    LevelBuilder(const json& templ, const json& recipe) : templ_(templ), recipe_(recipe) {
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
        name_ = recipe.at("name").get<std::string>();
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
            if (s == "$name") node = name_;
            else if (s == "$mask") node = "Lacquer/GamePlay/nails/work/mask/" + shape();
            else if (s == "$background") node = "Lacquer/bg/" + std::to_string(recipe_.value("background", 1));
            else if (s == "$hand") node = "Lacquer/level/hand colors/hand" + std::to_string(recipe_.value("hand", 1));
        }
    }

    std::string shape() const { return std::to_string(recipe_.value("shape", 1)); }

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
        const json& fingers = recipe_.at("fingers");
        if (!fingers.contains(f.name)) throw std::runtime_error("the recipe has no finger '" + f.name + "'");
        const json& r = fingers.at(f.name);
        f.cut = r.value("cut", false);
        for (const json& layer : r.at("layers")) {
            const bool plain = layer.is_string();
            const std::string art = plain ? layer.get<std::string>() : layer.at("art").get<std::string>();
            const std::string brush = plain ? "color" : layer.value("brush", "color");
            if (brush != "color" && brush != "glitter")
                throw std::runtime_error(f.name + ": unknown brush '" + brush + "' (color or glitter)");
            f.layers.push_back({"Lacquer/Levels/" + name_ + "/" + art, brush + "brush"});
        }
        if (f.layers.empty() || f.layers.size() > 2)
            throw std::runtime_error(f.name + ": a finger has one or two layers");
        if (r.contains("stickers")) f.stickers = r.at("stickers").get<std::vector<std::string>>();
        if (f.stickers.size() > layout_.stickerButtons.size())
            throw std::runtime_error(f.name + ": at most " + std::to_string(layout_.stickerButtons.size()) +
                                     " stickers");
        return f;
    }

    static std::string layerId(const Finger& f, int k) { return f.name + "-layer" + std::to_string(k); }
    static std::string stepId(const Finger& f, int k) { return f.name + "-step" + std::to_string(k); }
    static std::string stickersId(const Finger& f) { return f.name + "-stickers"; }

    json fingerObject(const Finger& f) const {
        json onClick = json::array({{{"target", refTo("display")}, {"method", "MatchingNail"}, {"object", refTo(f.name)}},
                                    {{"target", refTo(f.name)}, {"method", "ClickNail"}, {"string", f.state}}});
        json children = json::array();
        children.push_back(layerObject(f, 1, true));
        children.push_back(layerObject(f, 2, false));
        children.push_back(holderObject("Stickers"));
        children.push_back(holderObject("Decorations"));
        if (f.cut) children.push_back(piecesObject(f));
        children.push_back({{"name", "Bare"},
                            {"scale", scaled(layout_.spriteScale())},
                            {"components", json::array({component("SpriteRenderer",
                                                                  {{"sprite", "Lacquer/GamePlay/nails/work/" + shape()},
                                                                   {"sortingOrder", 1}})})}});
        children.push_back({{"name", "hint"},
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
        json surface = component("Lacquer_ColorAppear", {{"burshDrag", refTo(layer.brush)},
                                                         {"dummyTexture", "Lacquer/Brushes/Footprints/Wide"}});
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
                {"components", json::array({drawing, component("BoxCollider2D", {{"size", metres(layout_.nailSize)}}),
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
            pieces.push_back({{"name", "piece" + std::to_string(n)},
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
        return {{"name", "Pieces"}, {"id", f.name + "-pieces"}, {"scale", scaled(layout_.spriteScale())},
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
            if (k < n) next = layerId(f, k + 1);
            else if (!f.stickers.empty()) next = stickersId(f);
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
                 {"rect", {{"size", {100, 100}},
                           {"anchoredPosition", {(at[0].get<double>() - doneX) / 100, (at[1].get<double>() - doneY) / 100}}}},
                 {"scale", scaled(0.01)},
                 {"components",
                  json::array({component("Image", {{"sprite", "Lacquer/Stickers/" + f.stickers[i]}}),
                               component("Button", {{"onClick", json::array({{{"target", refTo(id)},
                                                                              {"method", "DiamondSticker"}}})}}),
                               component("Lacquer_UiButtonClicks", {{"commonObject", refTo("holder")},
                                                                    {"AppearScript", refTo("sticker")},
                                                                    {"ExternalSound", refTo(id)}}),
                               sound("Lacquer/Common Click")})}});
        }
        json parts = stepButton(stickersId(f), stepFields(""));
        parts.insert(parts.begin(), component("BoxCollider2D", {{"size", {1.4, 1.4}}}));
        parts.insert(parts.begin(), component("SpriteRenderer", {{"sprite", "Lacquer/GamePlay/Done"}, {"sortingOrder", 30}}));
        return {{"name", f.name + " stickers"},
                {"id", stickersId(f)},
                {"active", false},
                {"rect", {{"size", {0, 0}}, {"anchoredPosition", layout_.doneButton}}},
                {"scale", scaled(100)},
                {"components", std::move(parts)},
                {"children", std::move(children)}};
    }

    const json& templ_;
    const json& recipe_;
    Layout layout_;
    std::string name_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lq_levels TEMPLATE RECIPE OUTPUT\n";
        return 2;
    }
    try {
        const json templ = readJson(argv[1]);
        const json recipe = readJson(argv[2]);
        const json prefab = LevelBuilder(templ, recipe).build();
        std::ofstream out(argv[3]);
        out << prefab.dump(1) << '\n';
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "lq_levels: " << argv[2] << ": " << e.what() << '\n';
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
