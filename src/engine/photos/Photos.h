#pragma once
// The engine's side of platform/photos.h: the photo thread and its hand-back to the main
// thread.
//
// installPhotos adds the delivery of finished photos' callbacks to the engine's Input phase.
// Without it callbacks run only in Photos::flush(). resetPhotos (tests) waits for the photo
// thread and drops the callbacks not yet run, so none reaches the next test's engine.
namespace lq::engine {

class Engine;

void installPhotos(Engine& engine);
void resetPhotos();

}  // namespace lq::engine
