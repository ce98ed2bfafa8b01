// The level tool on recipes it must refuse: one line naming the recipe, the field (and
// finger) and the problem, a failing exit, and no prefab left behind for the build to pick up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lq::test {
namespace {

namespace fs = std::filesystem;

// Result of one run: the exit code, and the whole of what the tool wrote to its error stream.
struct ToolRun {
    int exit;
    std::string errors;
};

// Counts newlines, so a last line without one is not counted. A result of 1 therefore also proves
// that the message ends its line.
int lineCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

struct LevelTool : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's folders, and
    // TearDown removes the folder after each test.
    const fs::path dir = fs::temp_directory_path() / ("lq-levels-" + std::to_string(::getpid()));

    // The level's own pictures live in a folder of their own; the shared ones are the game's.
    void SetUp() override {
        // Creating this path also creates `dir` itself, where the recipes, err.txt and the prefab
        // go.
        const fs::path pictures = dir / "art/Lacquer/Levels/99 test";
        fs::create_directories(pictures);
        // A recipe for "99 test" can use only these two layers from this folder, which is why the
        // case with "thumb 3" has no picture.
        for (const char* layer : {"x 1", "a"})
            std::ofstream(pictures / (std::string(layer) + ".svg")) << "<svg/>";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The quotes keep a name with a space, such as "99 test.json", one argument for the shell. The
    // space at the end lets calls be joined with a plain +.
    static std::string quote(const fs::path& p) { return "\"" + p.string() + "\" "; }

    ToolRun runTool(const std::string& arguments) const {
        const fs::path err = dir / "err.txt";
        // std::system gives back a wait status and not the exit code, so the macros below have to
        // unpack it.
        const int status = std::system((quote(LQ_LEVEL_TOOL) + arguments + " 2> " + quote(err)).c_str());
        std::stringstream text;
        text << std::ifstream(err).rdbuf();
        // A run that did not end by a normal exit becomes -1, which matches neither the 0 nor the
        // 1 the tests expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    ToolRun build(const std::string& fileName, const std::string& recipe) const {
        const fs::path file = dir / (fileName + ".json"), out = dir / "out.prefab";
        // The stream is a temporary and closes at the end of this statement, so the recipe is
        // complete on disk before the tool reads it.
        std::ofstream(file) << recipe;
        const ToolRun run = runTool(quote(fs::path(LQ_SOURCE_DIR) / "content/levels/hand.template.json") +
                                    quote(file) + quote(out) + quote(dir / "art") +
                                    quote(fs::path(LQ_SOURCE_DIR) / "content/art") + quote(LQ_GENERATED_ART));
        // Both conditions matter: a prefab is fine after an accepted recipe, and only a failing
        // exit forbids it. The check sits here so that each case of the table gets it.
        EXPECT_FALSE(fs::exists(out) && run.exit != 0) << "a refused recipe left its prefab";
        return run;
    }
};

// A recipe of five plain fingers; `top` adds fields to the recipe, `ring` replaces that finger.
std::string recipeWith(const std::string& ring, const std::string& top = "",
                       const std::string& extraFinger = "") {
    // The arguments are pasted into the JSON as they are. `top` has to end with a comma, as in
    // "hand": 4, and `extraFinger` has to begin with one, or the result is a syntax error instead
    // of the problem under test.
    const std::string plain = R"({"layers": ["x 1"]})";
    return R"({"name": "99 test", )" + top + R"("fingers": {"thumb": )" + plain + R"(, "index": )" + plain +
           R"(, "middle": )" + plain + R"(, "ring": )" + ring + R"(, "small": )" + plain + extraFinger + "}}";
}

TEST_F(LevelTool, RefusesBrokenRecipesWithOneLineNamingTheFieldAndTheProblem) {
    // A valid ring, so that in the cases using it the complaint has to come from the field they
    // break elsewhere.
    const std::string ok = R"({"layers": ["a"]})";
    const struct {
        const char* what;
        // `file` is the name without .json, and `error` is the text that follows the recipe's path
        // in the message.
        std::string file, recipe, error;
    } cases[] = {
        {"no finger", "99 test", R"({"name": "99 test", "fingers": {}})", ": fingers: no finger \"thumb\""},
        {"three layers", "99 test", recipeWith(R"({"layers": ["a", "b", "c"]})"),
         ": ring: a finger has one or two layers"},
        {"no layer", "99 test", recipeWith(R"({"layers": []})"), ": ring: a finger has one or two layers"},
        {"unknown brush", "99 test", recipeWith(R"({"layers": [{"art": "a", "brush": "spray"}]})"),
         ": ring: unknown brush \"spray\""},
        {"fourth sticker", "99 test",
         recipeWith(R"({"layers": ["a"], "stickers": ["Star", "Star", "Star", "Star"]})"),
         ": ring: at most 3 stickers"},
        {"finger field typo", "99 test", recipeWith(R"({"layers": ["a"], "stikers": ["Star"]})"),
         ": ring: unknown field \"stikers\" (ring has cut, layers, stickers)"},
        {"recipe field typo", "99 test", recipeWith(ok, R"("backgorund": 2, )"),
         ": unknown field \"backgorund\" (a recipe has"},
        {"sixth finger", "99 test", recipeWith(ok, "", R"(, "pinky": {"layers": ["a"]})"),
         ": fingers: unknown finger \"pinky\""},
        {"missing picture", "99 test", recipeWith(R"({"layers": ["a", "thumb 3"]})"),
         ": ring: layer \"thumb 3\" has no picture Lacquer/Levels/99 test/thumb 3"},
        {"unknown sticker", "99 test", recipeWith(R"({"layers": ["a"], "stickers": ["Star", "Zebra"]})"),
         ": ring: there is no sticker \"Zebra\" (no picture Lacquer/Stickers/Zebra)"},
        {"nail shape 7", "99 test", recipeWith(ok, R"("shape": 7, )"),
         ": shape: there is no nail shape 7 (no picture Lacquer/GamePlay/nails/work/7)"},
        {"nail shape as text", "99 test", recipeWith(ok, R"("shape": "2", )"),
         ": shape: \"2\" is no nail shape number"},
        {"hand tone 4", "99 test", recipeWith(ok, R"("hand": 4, )"), ": hand: there is no hand tone 4"},
        {"background 9", "99 test", recipeWith(ok, R"("background": 9, )"),
         ": background: there is no background 9"},
        {"cut as text", "99 test", recipeWith(R"({"cut": "yes", "layers": ["a"]})"),
         ": ring: cut \"yes\" is neither"},
        {"name and file differ", "98 test", recipeWith(ok),
         ": name: \"99 test\" differs from the file name \"98 test\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = build(c.file, c.recipe);
        // Exactly 1, so that a shell that cannot start the tool, which exits with 127, does not
        // pass as a refusal.
        EXPECT_EQ(run.exit, 1);
        // rfind with position 0 is a test for a prefix. The table may therefore stop in the middle
        // of a message, as "(a recipe has" does.
        EXPECT_EQ(run.errors.rfind("lq_levels: " + (dir / (c.file + ".json")).string() + c.error, 0), 0u)
            << run.errors;
        EXPECT_EQ(lineCount(run.errors), 1) << run.errors;
    }
    // The accepted recipe comes last because all builds share out.prefab: one written earlier
    // would make the check in build fail for the refused recipes after it.
    EXPECT_EQ(build("99 test", recipeWith(ok, R"("shape": 4, "hand": 3, "background": 5, )")).exit, 0);
}

TEST_F(LevelTool, AJsonSyntaxErrorNamesTheRecipeOnce) {
    const ToolRun run = build("99 test", "{\"name\": ");
    EXPECT_EQ(run.exit, 1);
    const std::string file = (dir / "99 test.json").string();
    EXPECT_EQ(run.errors.rfind("lq_levels: " + file + ": [json.exception.parse_error", 0), 0u) << run.errors;
    // The first mention starts at character 11, after "lq_levels: ", and the path is longer than
    // that, so a search from file.size() skips it and finds only a second one.
    EXPECT_EQ(run.errors.find(file, file.size()), std::string::npos) << "named twice: " << run.errors;
}

// Two levels of one folder cannot share a number; the same number in the special folder is
// another level.
TEST_F(LevelTool, RefusesTwoLevelsOfOneFolderWithOneNumber) {
    // This folder is never created, so the numbers have to be judged from the paths alone.
    const std::string levels = (dir / "levels").string();
    const ToolRun clash =
        runTool("--names " + quote(levels + "/06 clouds.json") + quote(levels + "/06 testbow.json") +
                quote(levels + "/Special/06 clouds.json") + quote(levels + "/07 pattern.json"));
    EXPECT_EQ(clash.exit, 1);
    // Comparing the whole text also shows that neither the special 06 nor 07 is reported. The
    // later of the two clashing arguments is the one refused.
    EXPECT_EQ(clash.errors,
              "lq_levels: " + levels +
                  "/06 testbow.json: name: \"06 testbow\" has the number 06 of the level \"06 clouds\"\n");
    EXPECT_EQ(
        runTool("--names " + quote(levels + "/06 clouds.json") + quote(levels + "/Special/06 clouds.json"))
            .exit,
        0);
}

}  // namespace
}  // namespace lq::test
