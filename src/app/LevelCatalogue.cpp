/*
 * Gathers the level prefabs under the resource folders into one list of names, and finds the entry
 * of a list closest to a given name. Closeness counts one-letter edits against the full entry and
 * against the part after its last slash, and the smaller count is used.
 */
#include "app/LevelCatalogue.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>
#include <set>

namespace lq::app {

namespace fs = std::filesystem;

std::vector<std::string> levelNames(const std::vector<std::string>& roots) {
    std::set<std::string> names;
    for (const std::string& root : roots) {
        const fs::path levels = fs::path(root) / "Lacquer/03 Level";
        // With an error code passed in, a root that lacks this folder adds no names instead of
        // throwing, and the next root is still read.
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(levels, error); !error && it != fs::end(it);
             it.increment(error))
            if (it->path().extension() == ".prefab")
                names.insert(fs::relative(it->path(), levels).replace_extension().generic_string());
    }
    return {names.begin(), names.end()};
}

namespace {

int editDistance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // One row stands in for the whole table: row[j] still holds the line above, row[j - 1] is
        // already this line's, and diagonal keeps the value that row[j - 1] had before. "cat"
        // against "Cart" ends at 1, for the added r.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            const int next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}

// A name given without its folder ("01 candynine" for "Special/01 candynine") is near too.
int distanceTo(const std::string& name, const std::string& candidate) {
    const std::size_t slash = candidate.rfind('/');
    if (slash == std::string::npos) return editDistance(name, candidate);
    return std::min(editDistance(name, candidate), editDistance(name, candidate.substr(slash + 1)));
}

}  // namespace

std::string nearestName(const std::string& name, const std::vector<std::string>& names) {
    // On a tie the entry that stands first in names wins.
    const auto nearest =
        std::min_element(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
            return distanceTo(name, a) < distanceTo(name, b);
        });
    return nearest == names.end() ? std::string() : *nearest;
}

}  // namespace lq::app
