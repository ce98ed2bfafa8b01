// The level tool on recipes it must refuse: one line naming the recipe and the problem, a
// failing exit, and no prefab left behind for the build to pick up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace lq::test {
namespace {

namespace fs = std::filesystem;

// The tool's exit code, or -1 when it did not end by exiting, as after a crash; `errors` is what
// it wrote to stderr.
struct ToolRun {
    int exit;
    std::string errors;
};

// Every call uses the same three file names in `dir`, which must exist. A prefab left by an
// accepted recipe would therefore look like the leftover of a later refused one, so refusals have
// to run first.
ToolRun runTool(const fs::path& dir, const std::string& recipe) {
    const fs::path file = dir / "recipe.json", out = dir / "out.prefab", err = dir / "err.txt";
    std::ofstream(file) << recipe;
    const std::string command = std::string("\"") + LQ_LEVEL_TOOL + "\" \"" + LQ_SOURCE_DIR +
                                "/content/levels/hand.template.json\" \"" + file.string() + "\" \"" +
                                out.string() + "\" 2> \"" + err.string() + "\"";
    // This is a wait status, not the exit code itself, so it is unpacked with the wait macros
    // below.
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    EXPECT_FALSE(fs::exists(out) && status != 0) << "a refused recipe left its prefab";
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The other four fingers are valid, so a refusal can be put down to the ring finger alone.
std::string recipeWith(const std::string& ring) {
    const std::string plain = R"({"layers": ["x 1"]})";
    return R"({"name": "99 test", "fingers": {"thumb": )" + plain + R"(, "index": )" + plain +
           R"(, "middle": )" + plain + R"(, "ring": )" + ring + R"(, "small": )" + plain + "}}";
}

TEST(LevelTool, RefusesBrokenRecipesNamingTheProblem) {
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("lq-levels-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const struct {
        std::string recipe, error;
    } cases[] = {
        {"{\"name\": ", "recipe.json: [json.exception.parse_error"},
        {R"({"name": "99 test", "fingers": {}})", "the recipe has no finger 'thumb'"},
        {recipeWith(R"({"layers": ["a", "b", "c"]})"), "ring: a finger has one or two layers"},
        {recipeWith(R"({"layers": []})"), "ring: a finger has one or two layers"},
        {recipeWith(R"({"layers": [{"art": "a", "brush": "spray"}]})"), "ring: unknown brush 'spray'"},
        {recipeWith(R"({"layers": ["a"], "stickers": ["A", "B", "C", "D"]})"), "ring: at most 3 stickers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        const ToolRun run = runTool(dir, c.recipe);
        // A crash gives -1 or another code, so it does not pass for a refusal.
        EXPECT_EQ(run.exit, 1);
        EXPECT_NE(run.errors.find("lq_levels: "), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    }
    // The same frame with a good ring is accepted, which shows that the refusals above came from
    // the ring and not from the rest of the recipe. It runs last because its prefab stays in the
    // folder.
    EXPECT_EQ(runTool(dir, recipeWith(R"({"layers": ["a"]})")).exit, 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lq::test
