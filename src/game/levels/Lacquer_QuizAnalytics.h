#pragma once
// The two level name tables that identify every level, and two analytics calls that do
// nothing. A level's number is its index; index 0 is "" and never a level. The names are
// resource names too ("Lacquer/03 Level/" + name, "Lacquer/03 Level/Special/" + name).
//
// Contract: the tables are constant. matchingName/specialName give "" for a number outside
// 1..34 / 1..27, so a damaged saved number never indexes past a table.
#include <array>
#include <string>
#include <string_view>

class Lacquer_QuizAnalytics {
public:
    static const std::array<std::string_view, 35> LevelNames;
    static const std::array<std::string_view, 28> SpecialLevelNames;

    static std::string matchingName(int number);
    static std::string specialName(int number);
    // The number of `name` in its table, or -1 when it is not there.
    static int matchingNumber(std::string_view name);
    static int specialNumber(std::string_view name);

    static void SetScreenName(const std::string&) {}
    static void ReportEvent(const std::string&) {}
};
