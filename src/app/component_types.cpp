#include "app/component_types.h"

#include "engine/core/Registry.h"
#include "game/demo/DemoMessenger.h"
#include "game/demo/DemoReceiver.h"
#include "game/demo/DemoSceneSwitch.h"
#include "game/demo/DemoSpinner.h"
#include "game/demo/DemoSurvivor.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace lq::app {

// The names are the "type" values of scene and prefab files.
void registerComponentTypes(lq::engine::Registry& registry) {
    // Drawing (platform/drawing.h, platform/ui.h)
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<SpriteMask>("SpriteMask");
    registry.add<Canvas>("Canvas");
    registry.add<CanvasScaler>("CanvasScaler");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Image>("Image");
    registry.add<RawImage>("RawImage");
    registry.add<Text>("Text");

    // Demo (content/scenes/Demo.scene, DemoNext.scene)
    registry.add<DemoMessenger>("DemoMessenger");
    registry.add<DemoReceiver>("DemoReceiver");
    registry.add<DemoSceneSwitch>("DemoSceneSwitch");
    registry.add<DemoSpinner>("DemoSpinner");
    registry.add<DemoSurvivor>("DemoSurvivor");
}

}  // namespace lq::app
