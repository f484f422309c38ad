/*
 * Builds the walking-mode flag menu: a panel with the country grid, the chosen flag, and a nested
 * leaderboard panel. Country names read from the text resource become sprites for the grid and
 * textures for the scene globals, so one list of names drives both. The grid has to exist before
 * the leaderboard, which keeps a pointer to it, and both panels before the buttons are bound.
 * Listeners hold checked references, so a press after an object is gone does nothing.
 */
#include "scenes/FlagMenuPanel.h"

#include <exception>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/CountriesGridAdapter.h"
#include "menus/CountryTable.h"
#include "menus/LeaderboardsAdapter.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/UiObject.h"
#include "server/TextResources.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::CountriesGridAdapter;
using Orvenna::SectorScene::S3::LeaderboardsAdapter;

// Before any spacing, four columns of 240 need a width of 960, and a grid height of 800 shows four
// rows of 200. The leaderboard height of 1200 likewise shows ten rows of 120.
constexpr engine::Vector2 kFlagCellSize{240, 200};
constexpr int kFlagColumns = 4;
constexpr float kFlagGridHeight = 800;
constexpr engine::Vector2 kRowSize{900, 120};
constexpr float kLeaderboardHeight = 1200;

// The English names of the shipped countries: their flag pictures and textures carry them.
std::vector<std::string> ShippedCountries() {
    std::vector<std::string> names;
    // A failure to load or read the table is logged and not passed on, so the rest of the menu is
    // still built, only with fewer flags or none.
    try {
        for (const Countries& country : menus::countries::ReadCountries(
                 TextResources::Load(menus::countries::Resource)->text, std::string())) {
            // Entries without an English name are skipped, so a position in the returned list need
            // not equal the position in the country table.
            if (country.COUNTRY) {
                names.push_back(*country.COUNTRY);
            }
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("The flag menu has no flags: ") + failure.what());
    }
    return names;
}

// Sprite and texture are appended in the same pass, so the two lists receive the countries in the
// same order. Nothing is cleared first: a second call with the same globals would append every
// texture again.
void AddFlags(Scene3Globals& globals, CountriesGridAdapter& grid) {
    for (const std::string& name : ShippedCountries()) {
        grid.CountryFlags.push_back(engine::MakeSprite(name));
        globals.FlagTex.push_back(engine::MakeTexture(name));
    }
    // A material that is already set is kept; the new one is only a default.
    if (!globals.FlagMat) {
        globals.FlagMat = engine::MakeMaterial("Standard");
        globals.FlagMat->name = "FlagMaterial";
    }
}

engine::GameObject* CountryCellTemplate() {
    engine::GameObject* cell = engine::GameObject::CreateTemplate("CountryCell");
    cell->AddComponent<ui::RectTransform>()->sizeDelta = kFlagCellSize;
    AddUi<ui::Text>("Label", cell->transform());
    AddUi<ui::RichText>("SubItemTMPLabel", cell->transform());
    // The picture object also carries the button, so the flag itself is what the user presses in a
    // cell.
    engine::GameObject* image = MakeUi("Image", cell->transform());
    image->AddComponent<ui::Image>();
    image->AddComponent<ui::Button>();
    return cell;
}

engine::GameObject* LeaderboardRowTemplate() {
    engine::GameObject* row = engine::GameObject::CreateTemplate("LeaderboardRow");
    row->AddComponent<ui::RectTransform>()->sizeDelta = kRowSize;
    AddUi<ui::Image>("Image", row->transform());
    AddUi<ui::Text>("Text", row->transform());
    AddUi<ui::RichText>("TMPText", row->transform());
    AddUi<ui::RichText>("Number", row->transform());
    return row;
}

// Relies on MakeUi giving the object a RectTransform; the result becomes the parent area of the
// list's items.
ui::RectTransform* Content(engine::GameObject* area) {
    return MakeUi("Content", area->transform())->GetComponent<ui::RectTransform>();
}

CountriesGridAdapter* BuildGrid(Scene3Globals& globals, engine::Transform* panel) {
    engine::GameObject* area = MakeUi("CountriesGrid", panel);
    auto* grid = area->AddComponent<CountriesGridAdapter>();
    grid->Parameters.itemPrefab = CountryCellTemplate();
    grid->Parameters.content = Content(area);
    grid->Parameters.columns = kFlagColumns;
    grid->Parameters.viewportHeight = kFlagGridHeight;
    // The chosen flag starts hidden, as no country is chosen yet. CountriesSummary reports "none"
    // while this object is inactive.
    engine::GameObject* chosen = MakeUi("SelectedCountry", panel);
    grid->SelectedCountry = chosen->AddComponent<ui::Image>();
    chosen->SetActive(false);
    AddFlags(globals, *grid);
    // Only the cell chosen last stays green.
    ui::Signals::Bind(grid, appsignals::ResetTextColor,
                      [self = engine::Ref<CountriesGridAdapter>(grid)](const std::string&) {
                          if (CountriesGridAdapter* live = self.get()) {
                              live->ResetTextColor();
                          }
                      });
    return grid;
}

// The grid is passed in and stored on the list, so it must be built first.
LeaderboardsAdapter* BuildLeaderboard(engine::GameObject* panel, CountriesGridAdapter* grid) {
    engine::GameObject* area = MakeUi("LeaderboardList", panel->transform());
    auto* list = area->AddComponent<LeaderboardsAdapter>();
    list->Parameters.itemPrefab = LeaderboardRowTemplate();
    list->Parameters.content = Content(area);
    list->Parameters.viewportHeight = kLeaderboardHeight;
    list->countriesGridAdapter = grid;
    return list;
}

ui::Button* MakeButton(const char* name, engine::Transform* parent) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    return object->AddComponent<ui::Button>();
}

// Opening the menu shows the saved flag once it is open; its buttons open the leaderboard and
// close the menu.
void BindButtons(Scene3Globals& globals, FlagMenu& menu) {
    // These references are captured by value in the listeners below. Capturing menu itself would
    // leave them pointing at a local of BuildFlagMenu that no longer exists when a button is
    // pressed.
    engine::Ref<engine::GameObject> panel(menu.panel);
    engine::Ref<engine::GameObject> leaderboard(menu.leaderboardPanel);
    engine::Ref<CountriesGridAdapter> grid(menu.grid);
    engine::GameObject* opener = globals.FlagMenuButton.get();
    // A missing opener, or one without a Button component, is tolerated: the menu is still built,
    // but no opening listener is added here.
    if (auto* button = opener ? opener->GetComponent<ui::Button>() : nullptr) {
        button->onClick.AddListener([panel, grid] {
            if (panel) {
                panel->SetActive(true);
            }
            if (grid) {
                grid->ChooseCountryFlag();
            }
        });
    }
    MakeButton(LeaderboardButtonName, menu.panel->transform())->onClick.AddListener([leaderboard] {
        if (leaderboard) {
            leaderboard->SetActive(true);
        }
    });
    MakeButton(CloseFlagMenuButtonName, menu.panel->transform())->onClick.AddListener([panel] {
        if (panel) {
            panel->SetActive(false);
        }
    });
}

}  // namespace

// The order matters: the leaderboard takes the finished grid, and BindButtons reads the panels and
// the grid from menu. Hiding comes last, when all children and listeners are in place. The
// leaderboard is switched off separately, so opening the menu does not show it too.
FlagMenu BuildFlagMenu(Scene3Globals& globals, engine::Transform* canvas) {
    FlagMenu menu;
    menu.panel = MakeUi(FlagMenuPanelName, canvas);
    menu.grid = BuildGrid(globals, menu.panel->transform());
    menu.leaderboardPanel = MakeUi("Leaderboard", menu.panel->transform());
    menu.leaderboard = BuildLeaderboard(menu.leaderboardPanel, menu.grid);
    BindButtons(globals, menu);
    menu.leaderboardPanel->SetActive(false);
    menu.panel->SetActive(false);
    return menu;
}

}  // namespace scenes
