// Level recipes (docs/levels.md), built by the level tool into a hand prefab against the
// real hand template and art folders (the generated art of this build, or of build/dev in
// the fuzz build, which bakes none). The file is named as the first level, since a
// recipe's name is part of it.
#include <iostream>

#include "fuzz_input.h"

#define main lq_levels_main  // the tool's own command line is not under test
#include "../../tools/levels/make_level.cpp"
#undef main

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (std::cerr.setstate(std::ios::badbit), true);  // its errors are expected
    (void)quiet;
    const fs::path source(LQ_SOURCE_DIR);
    const fs::path recipe = lq::fuzz::writeScratch("01 puppy.json", lq::fuzz::text(data, size));
    (void)buildLevel((source / "content/levels/hand.template.json").string(), recipe.string(),
                     (lq::fuzz::scratch() / "level.prefab").string(),
                     {source / "content/art", fs::path(LQ_GENERATED_DIR).parent_path() / "art",
                      source / "build/dev/generated/art", source / "content/resources"});
    return 0;
}
