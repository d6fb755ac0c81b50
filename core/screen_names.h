#pragma once

#include <array>
#include <string_view>

namespace grindstar {

// The name a screen bears. Screens, tables and tests name screens only
// through the constants below, so a misspelt name does not compile; names
// that arrive from outside (a script, a widget) stay plain text until the
// game looks them up.
class ScreenName {
public:
    explicit constexpr ScreenName(std::string_view name) : name_(name) {}

    constexpr std::string_view view() const { return name_; }
    constexpr bool operator==(const ScreenName&) const = default;
    constexpr bool operator==(std::string_view name) const { return name_ == name; }

private:
    std::string_view name_;
};

namespace screens {

inline constexpr ScreenName frmSplash{"frmSplash"};  // title
inline constexpr ScreenName Form1{"Form1"};          // skater name
inline constexpr ScreenName Form2{"Form2"};          // sponsor
inline constexpr ScreenName Form3{"Form3"};          // setup
inline constexpr ScreenName Form6{"Form6"};          // summary before a competition
inline constexpr ScreenName Form11{"Form11"};        // the office
inline constexpr ScreenName Form4{"Form4"};          // event selection
inline constexpr ScreenName form5{"form5"};          // trick selection
inline constexpr ScreenName Form7{"Form7"};          // the competitions, one an event
inline constexpr ScreenName Form8{"Form8"};
inline constexpr ScreenName Form9{"Form9"};
inline constexpr ScreenName Form10{"Form10"};
inline constexpr ScreenName Form12{"Form12"};
inline constexpr ScreenName Form13{"Form13"};
inline constexpr ScreenName Form14{"Form14"};
inline constexpr ScreenName Form15{"Form15"};
inline constexpr ScreenName xgame{"xgame"};
inline constexpr ScreenName tv{"tv"};          // television
inline constexpr ScreenName Form16{"Form16"};  // the X-Games trick selection
inline constexpr ScreenName practice{"practice"};
inline constexpr ScreenName demo{"demo"};
inline constexpr ScreenName trucks1{"trucks1"};
inline constexpr ScreenName wheels{"wheels"};
inline constexpr ScreenName bcred{"bcred"};  // the final score
inline constexpr ScreenName cred{"cred"};    // the credits

// Every screen of the game, in the order a career first meets them.
inline constexpr std::array all{frmSplash, Form1,  Form2, Form3,  Form4,  Form6,    form5,
                                Form7,     Form8,  Form9, Form10, Form12, Form13,   Form14,
                                Form15,    Form11, tv,    Form16, xgame,  practice, demo,
                                trucks1,   wheels, bcred, cred};

}  // namespace screens
}  // namespace grindstar
