// The small tool components of the play screen through the frame loop: the idle hint of a
// UI tool, the grab-and-enlarge drag, the follow-the-finger drag and the companion object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ManicureFixture.h"
#include "game/manicure/Lacquer_DragAnim.h"
#include "game/manicure/Lacquer_DragObject.h"
#include "game/manicure/Lacquer_IndicatorRepeat.h"
#include "game/manicure/Lacquer_ToolShow.h"
#include "platform/drawing.h"
#include "platform/physics2d.h"
#include "platform/texture.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

using Tools = ManicureFixture;

TEST_F(Tools, IndicatorShowsThreeSecondsThenCountsUntilReleasedAgain) {
    GameObject canvas = GameObject::create("Canvas");
    canvas.addComponent<Canvas>();
    GameObject tool = child(canvas, "Tool");
    tool.addComponent<Image>();
    tool.transform().setSizeDelta({200, 200});  // world -1..1 around the centre
    GameObject hint = child(tool, "Hint");
    hint.setActive(false);
    auto* indicator = tool.addComponent<Lacquer_IndicatorRepeat>();
    EXPECT_TRUE(hint.activeSelf());

    until(2.9f);
    EXPECT_TRUE(hint.activeSelf());
    until(3.1f);
    EXPECT_FALSE(hint.activeSelf());
    until(4.5f);
    EXPECT_FLOAT_EQ(indicator->timeToDisplay, 1);
    until(6.5f);
    EXPECT_FLOAT_EQ(indicator->timeToDisplay, 3);
    until(7.5f);  // at 4 the count resets and, the hint being hidden, the counter stops
    EXPECT_FLOAT_EQ(indicator->timeToDisplay, 0);
    EXPECT_FALSE(indicator->isInvoking("TimeIncrease"));
    EXPECT_FALSE(hint.activeSelf());

    down({0, 0});
    up({0, 0});
    EXPECT_TRUE(indicator->isInvoking("TimeIncrease"));
    run(1.5f);
    EXPECT_FLOAT_EQ(indicator->timeToDisplay, 1);
    down({0, 0});
    EXPECT_FLOAT_EQ(indicator->timeToDisplay, 0);
}

// Grabbed on its collider, lifted to (x, y, 1), carried with its offset and let go by an
// ended or a cancelled touch; a done object is not grabbed.
struct DragAnimCase {
    const char* name;
    bool isDone;
    bool cancel;
};

class DragAnimGrab : public Tools, public ::testing::WithParamInterface<DragAnimCase> {};

TEST_P(DragAnimGrab, LiftsCarriesAndRestoresItsScale) {
    const DragAnimCase& c = GetParam();
    GameObject bead = box("Bead", {1, 1, 2});
    bead.transform().setLocalScale({0.5f, 0.5f, 1});
    Physics2D::syncTransforms();
    auto* drag = bead.addComponent<Lacquer_DragAnim>();
    drag->x = 0.75f;
    drag->y = 0.8f;
    drag->isDone = c.isDone;
    step();

    down({1.1f, 1.2f});
    const Vec3 lifted = bead.transform().localScale();
    move({0, 0});
    c.cancel ? cancel() : up({0, 0});
    move({2, -2});  // a later touch elsewhere carries nothing

    if (c.isDone) {
        EXPECT_FLOAT_EQ(lifted.x, 0.5f);
        expectAt(bead, {1, 1});
    } else {
        EXPECT_FLOAT_EQ(lifted.x, 0.75f);
        EXPECT_FLOAT_EQ(lifted.y, 0.8f);
        expectAt(bead, {-0.1f, -0.2f});
    }
    EXPECT_FLOAT_EQ(bead.transform().position().z, 2);
    EXPECT_FLOAT_EQ(bead.transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(bead.transform().localScale().y, 0.5f);
    EXPECT_FALSE(drag->detected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragAnimGrab,
                         ::testing::Values(DragAnimCase{"ended", false, false},
                                           DragAnimCase{"cancelled", false, true},
                                           DragAnimCase{"done", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tools, DragObjectFollowsTouchZeroAndSnapsBackOnRelease) {
    GameObject brush = GameObject::create("Brush");
    brush.transform().setPosition({2, 3, 5});
    brush.addComponent<Lacquer_DragObject>();
    step();

    down({0.5f, -1});
    expectAt(brush, {0.5f, -1});
    EXPECT_FLOAT_EQ(brush.transform().position().z, 0);
    move({1, -2});
    expectAt(brush, {1, -2});
    step();  // held still
    expectAt(brush, {1, -2});
    up({1, -2});
    expectAt(brush, {2, 3});
    EXPECT_FLOAT_EQ(brush.transform().position().z, 5);
}

TEST_F(Tools, ToolShowFollowsTheSprite) {
    GameObject tool = GameObject::create("Tool");
    auto* drawing = tool.addComponent<SpriteRenderer>();
    GameObject companion = GameObject::create("Companion");
    tool.addComponent<Lacquer_ToolShow>()->ToolFalse = companion;
    step();
    EXPECT_FALSE(companion.activeSelf());
    drawing->sprite = Sprite::create(std::make_shared<Texture2D>(4, 4), {0, 0, 4, 4});
    step();
    EXPECT_TRUE(companion.activeSelf());
    drawing->sprite = nullptr;
    step();
    EXPECT_FALSE(companion.activeSelf());
}

}  // namespace
}  // namespace lq::test
