#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/career_change.h"
#include "screens/activities/activity_screens.h"
#include "screens/look.h"

namespace grindstar {
namespace {

// One item on the shelf, with the price label that stands above it.
struct ShopItem {
    std::string_view caption;
    std::string_view priceLabel;
    int price;
    int reward;
};

struct ShopDesign {
    ScreenName name;
    std::string_view caption;
    std::string_view title;
    std::optional<std::string_view> shelfFrame;  // a frame around the price labels
    std::array<ShopItem, 4> items;               // left to right, Option1 to Option4
};

// Both shops thank the player with the truck shop's words, by the reward.
struct Thanks {
    int reward;
    std::string_view message;
};

constexpr std::array<Thanks, 4> kThanks{{
    {20, "Thank you for buying these trucks. + 20 style points."},
    {40, "Thank you for buying these trucks. + 40 style points."},
    {60, "Thank you for buying these trucks. +60 style points."},
    {110, "Thank you for buying these trucks. +110 style points"},
}};

std::string_view thanksFor(int reward) {
    const auto found = std::find_if(kThanks.begin(), kThanks.end(),
                                    [reward](const Thanks& t) { return t.reward == reward; });
    return found != kThanks.end() ? found->message : std::string_view{};
}

constexpr ShopDesign kTruckShop{
    .name = screens::trucks1,
    .caption = "Trucks",
    .title = "Buy Trucks",
    .shelfFrame = std::nullopt,
    .items = {{{"supreem", "£10", 10, 20},
               {"Xtra grp", "£20 ", 20, 40},
               {"Option", "£60", 60, 60},
               {"Gloat", "£100", 100, 110}}},
};

// The wheels charge what their labels say, the truck shop's prices for the
// same rewards.
constexpr ShopDesign kWheelShop{
    .name = screens::wheels,
    .caption = "Wheels",
    .title = "Buy Wheels",
    .shelfFrame = "Wheels in stock",
    .items = {{{"supreem", "£10 Wheels", 10, 20},
               {"X S-Pro", "£20 Wheels", 20, 40},
               {"gold sent", "£60", 60, 60},
               {"probe", "£100", 100, 110}}},
};

// What a screen reader calls an item: its name and what it costs.
std::string withPrice(const ShopItem& item) {
    return std::string(item.caption) + ", £" + std::to_string(item.price);
}

constexpr int kItemLeft = 24;
constexpr int kItemPitch = 104;
constexpr int kItemWidth = 96;

// trucks1 and wheels: four items in one group, "buy" and "go back".
class ShopScreen final : public Screen {
public:
    ShopScreen(Game& game, const ShopDesign& design)
        : Screen(game, design.name, std::string(design.caption), {460, 226}), design_(design) {
        addLabel("Label1", {.caption = std::string(design_.title),
                            .rect = {16, 10, 300, 32},
                            .font = look::arial(18, true)});
        addLabel("Label2", {.caption = "buy some wheels", .rect = {16, 46, 300, 18}});
        const int priceTop = design_.shelfFrame ? 96 : 84;
        const int optionTop = design_.shelfFrame ? 136 : 108;
        if (design_.shelfFrame) {
            addFrame("Frame1",
                     {.caption = std::string(*design_.shelfFrame), .rect = {16, 74, 428, 50}});
        }
        for (int i = 0; i < 4; ++i) {
            addLabel(
                "Label" + std::to_string(i + 3),
                {.caption = std::string(design_.items[i].priceLabel),
                 .rect = {kItemLeft + i * kItemPitch, priceTop, kItemWidth, look::kLabelHeight}});
        }
        for (int i = 0; i < 4; ++i) {
            items_[i] = &addOption(
                "Option" + std::to_string(i + 1),
                {.caption = std::string(design_.items[i].caption),
                 .rect = {kItemLeft + i * kItemPitch, optionTop, kItemWidth, look::kOptionHeight},
                 .accessibleName = withPrice(design_.items[i])});
        }
        addButton("Command1", {.caption = "buy", .rect = {16, 176, 110, 34}},
                  [this] { Command1_Click(); });
        addButton("Command2", {.caption = "go back", .rect = {334, 176, 110, 34}},
                  [this] { Command2_Click(); });
    }

private:
    const ShopItem* selected() const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i]->value()) return &design_.items[i];
        }
        return nullptr;
    }

    // "buy". As in practice, only an empty or overdrawn account refuses; the
    // selection stays, so each press buys the same item again.
    void Command1_Click() {
        if (career().cash <= 0) {
            game().refuse({RefusalKind::notEnoughCash},
                          "sorry dont have enough cash.  try competing.");
            return;
        }
        const ShopItem* item = selected();
        if (item == nullptr) return;
        CareerChange change;
        change.add(career().cash, -item->price, Field::cash)
            .add(career().stylePoints, item->reward, Field::stylePoints);
        if (!game().apply(change)) return;
        game().message(std::string(thanksFor(item->reward)));
    }

    void Command2_Click() { moveTo(kOfficeScreen); }

    const ShopDesign& design_;
    std::array<OptionButton*, 4> items_{};
};

}  // namespace

std::unique_ptr<Screen> makeTruckShop(Game& game) {
    return std::make_unique<ShopScreen>(game, kTruckShop);
}

std::unique_ptr<Screen> makeWheelShop(Game& game) {
    return std::make_unique<ShopScreen>(game, kWheelShop);
}

}  // namespace grindstar
