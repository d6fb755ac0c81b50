#pragma once

#include <string_view>

namespace grindstar::bench {

// One input of a whole career: a click, or (with text) typing into a box.
struct Step {
    std::string_view screen;
    std::string_view control;
    std::string_view text = {};
};

// A rich career from the title screen to "exit": one competition, two World
// Demo Tours for the TV points, the X-Games, the final score and the credits.
inline constexpr Step kWholeCareer[] = {
    {"frmSplash", "Command1"}, {"Form1", "Text1", "zorp"}, {"Form1", "Command1"},
    {"Form2", "Option1"},      {"Form2", "Command1"},      {"Form3", "Option1"},
    {"Form3", "Command1"},     {"Form4", "Option1"},       {"Form4", "Command1"},
    {"form5", "Option1"},      {"form5", "Option2"},       {"form5", "Option3"},
    {"form5", "Option4"},      {"form5", "Option5"},       {"form5", "cmdb"},
    {"Form6", "Command1"},     {"Form7", "Command1"},      {"Form7", "Command2"},
    {"Form7", "Command3"},     {"Form7", "Command4"},      {"Form7", "Command5"},
    {"Form11", "Command4"},    {"Form11", "Command5"},     {"Form11", "Command9"},
    {"demo", "Option8"},       {"demo", "Command1"},       {"demo", "Option8"},
    {"demo", "Command1"},      {"demo", "Command2"},       {"Form11", "Command6"},
    {"tv", "Command1"},        {"Form16", "Option1"},      {"Form16", "Option2"},
    {"Form16", "Option3"},     {"Form16", "Option5"},      {"Form16", "Option6"},
    {"Form16", "cmdb"},        {"xgame", "Command1"},      {"xgame", "Command2"},
    {"xgame", "Command3"},     {"xgame", "Command4"},      {"xgame", "Command5"},
    {"bcred", "Command1"},     {"bcred", "Command2"},      {"cred", "Command1"},
};

}  // namespace grindstar::bench
