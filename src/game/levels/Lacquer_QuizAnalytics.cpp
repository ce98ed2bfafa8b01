/*
 * Turns level numbers into names and back through two fixed tables. One pair of templates serves
 * both tables, so matching and special levels follow the same bounds rules. A number is an array
 * index, which makes the order of the entries matter to saved level numbers.
 */
#include "game/levels/Lacquer_QuizAnalytics.h"

#include <algorithm>

// Moving an entry changes which level a saved number means. The leading digits are part of the
// name and keep it unique: "08 lines" and "32 lines" differ in nothing else.
const std::array<std::string_view, 35> Lacquer_QuizAnalytics::LevelNames = {
    "",
    "01 puppy",        "02 gradienttwo",    "03 curves",         "04 colorfullsix",   "05 colorfullseven",
    "06 clouds",       "07 pattern",        "08 lines",          "09 colorfullfive",  "10 Linz",
    "11 flowerone",    "12 starstwo",       "13 flowerthree",    "14 glitterthree",   "15 stones",
    "16 colorfullfour", "17 gradientthree", "18 starsone",       "19 flowerfour",     "20 glitterfive",
    "21 glittertwo",   "22 colorfulltwo",   "23 gradientone",    "24 flowertwo",      "25 colorfullthree",
    "26 colorfullone", "27 soft",           "28 polkadots",      "29 bee",            "30 shoes",
    "31 glitterone",   "32 lines",          "33 bow",            "34 glitterfour",
};

// The size counts the empty slot 0. Raised without a new entry, it would leave an empty name at
// the end that nameAt accepts as in range.
const std::array<std::string_view, 28> Lacquer_QuizAnalytics::SpecialLevelNames = {
    "",
    "01 candynine",   "02 candyeight",   "03 candytwo",     "04 candyone",     "05 candythree",
    "06 candyfour",   "07 candyseven",   "08 candysix",     "09 candyfive",    "10 fruitstwo",
    "11 fruitsthree", "12 fruitsfour",   "13 fruitssix",    "14 fruitsfive",   "15 fruitsseven",
    "16 fruitseight", "17 fruitsnine",   "18 fruitsone",    "19 unicorneight", "20 unicornthree",
    "21 unicornnine", "22 unicornone",   "23 unicornseven", "24 unicornfive",  "25 unicornsix",
    "26 unicornfour", "27 unicorntwo",
};

namespace {

template <size_t N>
std::string nameAt(const std::array<std::string_view, N>& table, int number) {
    // With N = 35, 34 is the last number accepted. The check must precede the cast, which would
    // turn -1 into a huge index.
    if (number < 1 || number >= static_cast<int>(N)) return "";
    return std::string(table[static_cast<size_t>(number)]);
}

template <size_t N>
int numberOf(const std::array<std::string_view, N>& table, std::string_view name) {
    // Without this check "" would be found in slot 0 and give 0, not -1.
    if (name.empty()) return -1;
    // The whole name must match, case included: "03 curves" gives 3, "curves" gives -1.
    const auto found = std::find(table.begin(), table.end(), name);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}  // namespace

std::string Lacquer_QuizAnalytics::matchingName(int number) { return nameAt(LevelNames, number); }
std::string Lacquer_QuizAnalytics::specialName(int number) { return nameAt(SpecialLevelNames, number); }
int Lacquer_QuizAnalytics::matchingNumber(std::string_view name) { return numberOf(LevelNames, name); }
int Lacquer_QuizAnalytics::specialNumber(std::string_view name) { return numberOf(SpecialLevelNames, name); }
