#pragma once
// A sticker's selection state: its edit frame (child 0, with the delete button, the rotation
// handle and the OK button as children 0, 1 and 2), turning by the handle, and deletion.
//
// Contract
// - currentDeco names at most one sticker of the whole game. SelectDeco deselects the one
//   recorded, records this one and shows its frame; DeselectDeco hides this frame and
//   clears currentDeco whichever sticker it names. A new sticker selects itself 0.1 s after
//   it starts (InitializeDeco).
// - Sounds: the grabbed handle, the OK and the delete buttons each set CommonSound's clip to
//   their own source's clip and play it through Lacquer_AppController::soundCheck. Without
//   CommonSound or a button source nothing is played.
// - Edit turns the sticker about z so that its lower-right corner (its own -45 degrees)
//   points from its centre to the pointer: atan2(dy, dx) + 45 degrees; its size is kept.
//   The pointer is read from lq::Input (the mouse mirrors the first touch).
// - DelelteDeco plays the delete sound, deselects, drops the frame from
//   Lacquer_NextFingerClick::stickerUiObj and destroys the sticker (at the end of the frame).
// - Main thread only.
//
// Scene fields: "CommonSound" (object). Handlers: "InitializeDeco", "SelectDeco",
// "DeselectDeco", "StartEditing", "Edit", "DelelteDeco", "OkSound".
#include "platform/component_type.h"
#include "platform/ref.h"

class Lacquer_Deco : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_Deco>& t);

    void start() override;

    void InitializeDeco() { SelectDeco(); }
    void SelectDeco();
    void DeselectDeco();
    void StartEditing();
    void Edit();
    void DelelteDeco();
    void OkSound();

    // The edit frame, child 0; empty when the sticker has none.
    lq::GameObject editFrame() const;

    static inline lq::Ref<Lacquer_Deco> currentDeco;
    lq::GameObject CommonSound;

private:
    void playButtonSound(int button);
};
