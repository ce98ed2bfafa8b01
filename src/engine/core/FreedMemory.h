#pragma once
// After a large release (a scene's pictures, a photo's buffers): hands the heap's free pages
// back to the system, so that the memory a long session holds stays that of what it shows
// now, not of the most it ever showed. Any thread; a no-op where the C library has no such
// call.
namespace lq::engine {

void releaseFreedMemory();

}  // namespace lq::engine
