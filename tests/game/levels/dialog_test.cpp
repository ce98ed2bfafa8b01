// The dialogs' shared pop-in and pop-out, and the dialog-open flags.
#include <gtest/gtest.h>

#include "../state/GameFixture.h"
#include "engine/tween/Tweens.h"
#include "game/levels/Lacquer_DialogEnable.h"
#include "game/levels/Lacquer_DialogueBaseClass.h"
#include "platform/button.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

struct Dialog : GameFixture {
    GameObject root, body;
    Lacquer_DialogueBaseClass* dialog = nullptr;
    CanvasGroup* fader = nullptr;

    Dialog() {
        engine::installTweens(engine);
        open("Lacquer_05 MatchingPlay");
        root = GameObject::create("Dialog");
        root.setActive(false);
        body = GameObject::create("Body");
        body.transform().setParent(root.transform());
        body.transform().setLocalScale({0.8f, 0.9f, 1});
        fader = root.addComponent<CanvasGroup>();
        root.addComponent<Lacquer_DialogEnable>();
        dialog = root.addComponent<Lacquer_DialogueBaseClass>();
        dialog->panelUI = body;
    }
    ~Dialog() override { Lacquer_AppController::IsDialog = false; }

    Vec3 scale() const { return body.transform().localScale(); }
};

// Opening from closed, and again after a close: alpha and scale at the start and the end.
TEST_F(Dialog, PopsInFromNothingEveryTimeItOpens) {
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        root.setActive(true);
        EXPECT_EQ(fader->alpha(), 0);
        EXPECT_EQ(scale().x, 0);
        engine.run(dialog->panelInDur + 0.05);
        EXPECT_FLOAT_EQ(fader->alpha(), 1);
        EXPECT_FLOAT_EQ(scale().x, 0.8f);
        EXPECT_FLOAT_EQ(scale().y, 0.9f);
        EXPECT_TRUE(Lacquer_AppController::IsDialog);

        dialog->ClosePanel();
        engine.run(dialog->panelOutDur / 2);
        EXPECT_TRUE(root.activeSelf()) << "gone before the fade ends";
        engine.run(dialog->panelOutDur / 2 + 0.05);
        EXPECT_FALSE(root.activeSelf());
        EXPECT_EQ(fader->alpha(), 0);
        EXPECT_EQ(scale().x, 0);
        EXPECT_FALSE(Lacquer_AppController::IsDialog);
        EXPECT_TRUE(Lacquer_AppController::IsSetTopBanner);
    }
}

// A close while the dialog is still popping in wins: it ends closed, not at full size.
TEST_F(Dialog, ACloseDuringThePopInEndsClosed) {
    root.setActive(true);
    engine.run(0.1);
    dialog->ClosePanel();
    engine.run(1);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(scale().x, 0);
}

// Without a fader the dialog still scales and still goes away.
TEST_F(Dialog, WithoutAFaderItOnlyScales) {
    GameObject::destroy(fader);
    engine.step();
    root.setActive(true);
    engine.run(1);
    EXPECT_FLOAT_EQ(scale().x, 0.8f);
    dialog->ClosePanel();
    engine.run(1);
    EXPECT_FALSE(root.activeSelf());
}

}  // namespace
}  // namespace lq::test
