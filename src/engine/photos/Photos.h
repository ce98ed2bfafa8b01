#pragma once
// The engine's side of platform/photos.h: the photo thread and its hand-back to the main
// thread.
//
// installPhotos adds the delivery of finished photos' callbacks to the engine's Input phase.
// Without it callbacks run only in Photos::flush(). With `waitEachFrame` (headless runs,
// whose frames do not follow the wall clock) each frame first waits for the photo thread,
// so a photo asked for in one frame is answered in the next, whatever the machine's speed;
// the encoding still runs off the main thread's frame work. resetPhotos (tests) waits for the photo
// thread and drops the callbacks not yet run, so none reaches the next test's engine.
namespace lq::engine {

class Engine;

void installPhotos(Engine& engine, bool waitEachFrame = false);
void resetPhotos();

}  // namespace lq::engine
