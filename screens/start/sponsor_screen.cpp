/*
 * Holds the sponsor screen's design for ChoiceScreen. A click stores the sponsor's name, with its
 * apostrophe where it has one, in Career::sponsorName, and "ok" leads on to Form3. The window
 * caption ends with a trailing space.
 */
#include "core/career.h"
#include "screens/start/choice_screen.h"
#include "screens/start/start_screens.h"

namespace grindstar {
namespace {

// Form2: the labels drop the apostrophes that the stored names keep.
constexpr ChoiceScreenDesign kSponsorScreen{
    .name = screens::Form2,
    .caption = "Grindstar ",
    .heading = "Sponsor",
    .hint = "You MUST choose a sponsor before                           you click ok",
    .choices = {{{"Hals Trucks", "Hal's Trucks"},
                 {"Zuzur Clothing", "Zuzur Clothing"},
                 {"Ewans Decks", "Ewan's Decks"},
                 {"Kelbury Shoes", "Kelbury Shoes"}}},
    .field = &Career::sponsorName,
    .next = screens::Form3,
};

}  // namespace

// kSponsorScreen has static storage, so the reference ChoiceScreen keeps to it stays valid.
std::unique_ptr<Screen> makeSponsorScreen(Game& game) {
    return std::make_unique<ChoiceScreen>(game, kSponsorScreen);
}

}  // namespace grindstar
