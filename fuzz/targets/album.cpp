// The album index read back from the data folder ("album/index.json", docs in
// platform/photos.h), and each photo it names looked up.
#include "app/Prefs.h"
#include "fuzz_input.h"
#include "platform/log.h"
#include "platform/photos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    static const bool opened = (lq::app::openStore(lq::fuzz::scratch().string()), true);
    (void)opened;
    lq::fuzz::writeScratch("album/index.json", lq::fuzz::text(data, size));
    for (const lq::AlbumPhoto& photo : lq::PhotoAlbum::photos()) (void)lq::PhotoAlbum::load(photo);
    return 0;
}
