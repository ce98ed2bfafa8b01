// No two designs of the catalogue look alike: every pair of level cards (each shows its level's
// five finished nails) differs by a clear share of its colour, so a level copied under a new
// name, or two variations drawn the same, fail here.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "platform/resources.h"
#include "platform/texture.h"

namespace lq::test {
namespace {

namespace fs = std::filesystem;

// The mean difference of two same-sized pictures over their red, green and blue, 0 to 1.
float difference(const Texture2D& a, const Texture2D& b) {
    const std::vector<Color> pa = a.getPixels(), pb = b.getPixels();
    double sum = 0;
    for (std::size_t i = 0; i < pa.size() && i < pb.size(); ++i)
        sum += std::abs(pa[i].r - pb[i].r) + std::abs(pa[i].g - pb[i].g) + std::abs(pa[i].b - pb[i].b);
    return static_cast<float>(sum / (3.0 * static_cast<double>(pa.size())));
}

TEST(Catalogue, NoTwoLevelCardsLookAlike) {
    engine::Engine engine;
    engine::installDrawing(engine);
    std::vector<std::pair<std::string, std::shared_ptr<Texture2D>>> cards;
    const fs::path levels = fs::path(LQ_SOURCE_DIR) / "content/levels";
    for (const auto& [folder, kind] : {std::pair{levels, "Plain"}, std::pair{levels / "Special", "Special"}})
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().stem().string();
            if (entry.path().extension() != ".json" || name == "hand.template") continue;
            auto card = Resources::load<Texture2D>("Lacquer/Level Fingers/" + std::string(kind) + "/" +
                                                   std::to_string(std::stoi(name)));
            ASSERT_TRUE(card) << name;
            cards.emplace_back(std::string(kind) + "/" + name, std::move(card));
        }
    ASSERT_GE(cards.size(), 6u);
    float closest = 1;
    std::string pair;
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const float d = difference(*cards[i].second, *cards[j].second);
            if (d < closest) closest = d, pair = cards[i].first + " and " + cards[j].first;
        }
    EXPECT_GT(closest, 0.01f) << pair << " differ by " << closest;
}

}  // namespace
}  // namespace lq::test
