/*
 * Fills a card's thumbnails with sprites from the level's design prefab, and on the first enable
 * also schedules the closing burst and rating prompt. onEnable loads the prefab into g and finds
 * the thumbnails' parent, Matching; the fill methods read both, so they depend on it having run.
 * DoneOnCopy later repeats the fill for all fingers and lets g go. A missing thumbnail or Image is
 * thrown by the helpers and logged by the method that started the fill, and thumbnails filled
 * before the failure keep their new sprites.
 */
#include "game/completion/Lacquer_CompleteDesignShow.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "game/completion/Lacquer_MainShare.h"
#include "game/levels/Lacquer_RateManager.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/Lacquer_HendlePrefabfunction.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/ui.h"

namespace {

constexpr int kFingers = 5, kLayers = 3;
constexpr float kEndBurstAfter = 1;
constexpr lq::Vec2 kEndBurstPlace{-23, 11};
constexpr float kEndBurstGrowth = 10;

// Throws instead of returning null, so callers can use the reference directly, and the message
// names the object that lacks its Image.
lq::Image& imageOf(lq::Transform t) {
    auto* image = t.gameObject().getComponent<lq::Image>();
    if (!image) throw std::runtime_error("thumbnail \"" + std::string(t.gameObject().name()) + "\" has no Image");
    return *image;
}

// Without a handle this is false, which makes the caller fill all five thumbnails.
bool copyDone(const Lacquer_HendlePrefabfunction* handle) {
    return handle && handle->CanCopyDone && handle->isMachPlay == 1 &&
           lq::SceneManager::activeSceneName() != SceneNames::kFreeHand;
}

}  // namespace

void Lacquer_CompleteDesignShow::describe(lq::TypeBuilder<Lacquer_CompleteDesignShow>& t) {
    t.field("hand", &Lacquer_CompleteDesignShow::hand)
        .field("share", &Lacquer_CompleteDesignShow::share)
        .field("Copy", &Lacquer_CompleteDesignShow::Copy)
        .handler("DoneOnCopy", &Lacquer_CompleteDesignShow::DoneOnCopy)
        .handler("ShowEndParticles", &Lacquer_CompleteDesignShow::ShowEndParticles);
}

void Lacquer_CompleteDesignShow::onEnable() {
    try {
        abmactchvalue = lq::PlayerPrefs::getInt(SavedKeys::kABmatchPlayOrDefalut);
        if (Lacquer_AppController::isMusic) Lacquer_AppController::soundCheck(gameObject());
        const std::string folder = Lacquer_AppController::specialLevel ? "Lacquer/03 Level/Special/" : "Lacquer/03 Level/";
        // Loaded on each enable, so a g cleared by DoneOnCopy is set again here.
        g = lq::Resources::loadPrefab(folder + Lacquer_AppController::levelName);
        if (transform().childCount() > 0) Matching = transform().child(0).gameObject();
        const Lacquer_HendlePrefabfunction* handle = Lacquer_HendlePrefabfunction::Instance.get();
        if (g) fillThumbnails(copyDone(handle));
        // test is set only after these steps, so they run once; an exception on the way leaves it
        // false, and the next enable tries them again.
        if (!test) {
            if (handle && abmactchvalue == 1 && !handle->CanCopyDone) Copy.setActive(true);
            if (hand) {
                hand.setActive(false);
                if (auto* panel = share.getComponent<Lacquer_MainShare>()) panel->hand = hand;
            }
            invoke("ShowEndParticles", kEndBurstAfter);
        }
        test = true;
    } catch (const std::exception& e) {
        lq::log::error(std::string("CompleteDesignShow") + e.what());
    }
}

void Lacquer_CompleteDesignShow::fillThumbnails(bool onlyDone) const {
    const Lacquer_GameManager* manager = Lacquer_GameManager::Instance.get();
    for (int i = 0; i < kFingers; ++i) {
        // With fingerListDone holding 0 and 3, those two are filled and 1, 2 and 4 stay as they
        // were. Without a manager the filter drops out and all five are filled.
        if (onlyDone && manager &&
            std::find(manager->fingerListDone.begin(), manager->fingerListDone.end(), i) ==
                manager->fingerListDone.end())
            continue;
        fillThumbnail(i);
    }
}

void Lacquer_CompleteDesignShow::fillThumbnail(int finger) const {
    const lq::Transform thumbnail = Matching.transform().child(finger);
    if (!thumbnail) throw std::runtime_error("no thumbnail " + std::to_string(finger));
    // This path does not use the finger index, so all five thumbnails share one nail shape. It is
    // fixed by child order, so reordering the prefab's children breaks the lookup.
    const lq::Transform maskHolder = g.transform().child(0).child(0).child(0).child(0);
    const auto* mask = maskHolder.gameObject().getComponentInChildren<lq::SpriteMask>(true);
    imageOf(thumbnail).sprite = mask ? mask->sprite : nullptr;
    const lq::Transform design = g.transform().child(1).child(finger);
    for (int j = 0; j < kLayers; ++j) {
        lq::Image& layer = imageOf(thumbnail.child(j));
        const auto* drawing = design.child(j).gameObject().getComponent<lq::SpriteRenderer>();
        layer.sprite = drawing ? drawing->sprite : nullptr;
        // Set on every fill, so a layer disabled by an earlier fill comes back once it has a
        // sprite.
        layer.setEnabled(layer.sprite != nullptr);
    }
}

void Lacquer_CompleteDesignShow::DoneOnCopy() {
    try {
        if (g) fillThumbnails(false);
    } catch (const std::exception& e) {
        lq::log::error(std::string("CompleteDesignShow") + e.what());
    }
    // Stands outside the try, so g is cleared after a failed fill too. A further call then fills
    // nothing until an enable loads it again.
    g = {};
}

void Lacquer_CompleteDesignShow::ShowEndParticles() {
    const lq::GameObject end = lq::GameObject::find("EndP1");
    auto* particles = end.getComponent<lq::ParticleSystem>();
    if (!particles) {
        lq::log::error("CompleteDesignShow: no EndP1 to burst; no rating panel");
        return;
    }
    const lq::Vec3 at = end.transform().localPosition();
    // Only x and y move; z is kept so the burst stays at its depth.
    end.transform().setLocalPosition({kEndBurstPlace.x, kEndBurstPlace.y, at.z});
    const lq::Vec3 s = end.transform().localScale();
    // Multiplies the current scale, so a second call on the same object would grow it again: 1
    // becomes 10, then 100. onEnable schedules the call just once.
    end.transform().setLocalScale({s.x * kEndBurstGrowth, s.y * kEndBurstGrowth, s.z * kEndBurstGrowth});
    particles->play();
    // The burst is already playing here, so a player who has rated still sees it.
    if (lq::PlayerPrefs::getInt(SavedKeys::kIsRated) != 0) return;
    if (Lacquer_RateManager* rate = Lacquer_RateManager::instance.get()) rate->ShowRatePanel();
}
