/*
 * Builds the ship menu: a grid of ships, shields and thrusters, a stand for the previewed ship, a
 * colour picker, and a button that unloads the scene. The tables at the top feed both the grid's
 * lists and ShipMenuCodes, which keeps the two in the same order. BuildShipMenu runs the parts in
 * a fixed order and collects their widgets in one ShipMenu that later parts read: the closing
 * button needs the grid, while the stand's eyedropper and the opening tap need the finished picker
 * panel.
 */
#include "scenes/ShipMenuScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

#include "extras/Eyedropper3DPlane.h"
#include "flight/ChoiceGridKeys.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/space/Collider.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "scenes/ChoiceGridParts.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using Orvenna::SpaceshipGridAdapter;

// The ships in grid order, with their English names.
struct ShipCell {
    // The code also names the cell's sprite; the name is the label put beside it in the grid's
    // lists.
    std::string_view code;
    std::string_view name;
};
constexpr ShipCell kShips[] = {
    {"Explorer", "Explorer"},
    {"AlienFighter", "Alien Fighter"},
    {"AlienDestroyer", "Alien Destroyer"},
    {"TerranFighter", "Terran Fighter"},
    {"FederationCorvette", "Federation Corvette"},
    {"DragonFrigate", "Dragon Frigate"},
};
// The preset looks the ship set-up knows, and the custom colour last.
constexpr std::string_view kShields[] = {"BlueShield", "BrownShield",  "GreenShield",
                                         "RedShield",  "VioletShield", choicegrids::CustomShield};
constexpr std::string_view kThrusters[] = {"BlueThruster",   "GreenThruster",
                                           "OrangeThruster", "RedThruster",
                                           "VioletThruster", choicegrids::CustomThruster};
constexpr int kStandTexels = 32;
const engine::Vector3 kBackdropPlace{0, 0, 1};
const engine::Vector3 kBackdropScale{3, 3, 1};
constexpr engine::Vector2 kStandEyedropperPlace{330, -60};
// Each ship's plain hull, then its skin.
constexpr std::string_view kSkinSuffix = "_Night";

// Index 0 is the plain hull and index 1 the suffixed skin: TerranFighter gives TerranFighter and
// TerranFighter_Night.
std::vector<std::string> SkinsOf(std::string_view ship) {
    return {std::string(ship), std::string(ship) + std::string(kSkinSuffix)};
}

// Each code adds one entry to both lists, so a code and its icon share an index as long as the
// lists start out equally long. The array's size is deduced, so a table can grow without a change
// here.
template <std::size_t N>
void FillCodes(std::vector<std::string>& codes, std::vector<engine::SpritePtr>& icons,
               const std::string_view (&table)[N]) {
    for (std::string_view code : table) {
        codes.emplace_back(code);
        icons.push_back(engine::MakeSprite(std::string(code)));
    }
}

// Codes, labels and images of the ships are pushed together, so in lists that start empty index 3
// is the Terran Fighter in all three. Explorer is given no skin list here; the other five ships
// get two skins each.
void FillLists(SpaceshipGridAdapter& grid) {
    for (const ShipCell& ship : kShips) {
        grid.SpaceshipCodes.emplace_back(ship.code);
        grid.SpaceshipLabels.emplace_back(ship.name);
        grid.SpaceshipImages.push_back(engine::MakeSprite(std::string(ship.code)));
    }
    FillCodes(grid.ShieldLabels, grid.ShieldImages, kShields);
    FillCodes(grid.ThrusterLabels, grid.ThrusterImages, kThrusters);
    grid.AlienDestroyerSkins = SkinsOf("AlienDestroyer");
    grid.AlienFighterSkins = SkinsOf("AlienFighter");
    grid.DragonFrigateSkins = SkinsOf("DragonFrigate");
    grid.FederationCorvetteSkins = SkinsOf("FederationCorvette");
    grid.TerranFighterSkins = SkinsOf("TerranFighter");
}

template <class Operation>
void OnGrid(ui::Button* button, SpaceshipGridAdapter* grid, Operation operation) {
    button->onClick.AddListener([live = engine::Ref<SpaceshipGridAdapter>(grid), operation] {
        if (SpaceshipGridAdapter* adapter = live.get()) {
            operation(*adapter);
        }
    });
}

ui::Toggle* MakeOption(const std::string& name, engine::Transform* parent,
                       SpaceshipGridAdapter* grid, void (SpaceshipGridAdapter::*operation)(bool)) {
    engine::GameObject* object = MakeUi(name, parent);
    object->AddComponent<ui::Image>();
    auto* option = object->AddComponent<ui::Toggle>();
    option->onValueChanged.AddListener(
        [live = engine::Ref<SpaceshipGridAdapter>(grid), operation](bool value) {
            if (SpaceshipGridAdapter* adapter = live.get()) {
                (adapter->*operation)(value);
            }
        });
    return option;
}

// The tap shows the panel first, so that the picker's controls are awake when it opens.
void BindOpening(ShipMenu& menu) {
    // The listener keeps references of its own instead of the menu, because the ShipMenu is a
    // local of the builder and a reference to it could dangle once the builder returns.
    engine::Ref<engine::GameObject> background(menu.colorPicker.background);
    engine::Ref<engine::GameObject> area(menu.colorPicker.area);
    engine::Ref<ColorPickerUtil::ColorPickingButton> opener(menu.colorPickingButton);
    menu.customColorButton->onClick.AddListener([background, area, opener] {
        // All three parts must be there before any is shown; otherwise the panel could open with
        // no picker to go with it.
        if (!background || !area || !opener) {
            return;
        }
        background->SetActive(true);
        area->SetActive(true);
        opener->OnColorPickerOpen();
    });
}

// The backdrop's face: a ring of hues around a white middle, to pick custom colours from.
engine::TexturePtr StandTexture() {
    auto texture = std::make_shared<engine::Texture>(kStandTexels, kStandTexels);
    texture->name = "ShipStand";
    // The centre lies between texels, at (32 - 1) / 2 = 15.5, so dx and dy are never zero and the
    // angle is defined for each texel.
    const float middle = (kStandTexels - 1) / 2.0f;
    for (int y = 0; y < kStandTexels; ++y) {
        for (int x = 0; x < kStandTexels; ++x) {
            const float dx = x - middle;
            const float dy = y - middle;
            // atan2 gives -pi to pi; dividing by 2 pi and adding 0.5 moves that to 0 to 1. The
            // corner (31, 31) has dx = dy = 15.5, an eighth of a turn, so its hue is 0.125 + 0.5 =
            // 0.625.
            const float hue = (std::atan2(dy, dx) / (2 * std::numbers::pi_v<float>)) + 0.5f;
            // Saturation grows with the distance from the centre and is capped, as the corners lie
            // outside the circle: at (31, 31) it would be about 1.41. At (15, 15) it is about
            // 0.05, almost white.
            const float saturation = std::min(1.0f, std::hypot(dx, dy) / middle);
            texture->SetPixel(x, y, engine::Color::HSVToRGB(hue, saturation, 1));
        }
    }
    return texture;
}

// The stand: its own backdrop stays as child 0; the previewed ship comes as child 1. The
// backdrop is a flat square behind the ship, which the 3D eyedropper samples.
engine::GameObject* BuildStand(engine::Scene& scene) {
    engine::GameObject* stand = engine::GameObject::Create("ShipParent", &scene);
    // Must be the stand's first child: BuildShipMenu looks up child 0 to hand it to the
    // eyedropper.
    engine::GameObject* plinth = engine::GameObject::Create("Stand", stand->transform());
    plinth->transform()->localPosition = kBackdropPlace;
    plinth->transform()->localScale = kBackdropScale;
    auto* collider = plinth->AddComponent<space::Collider>();
    collider->shape = space::ColliderShape::Mesh;
    collider->size = {1, 1, 0};
    // An unlit material shows the texture's colours without shading, so the colour seen is the one
    // painted.
    auto material = engine::MakeMaterial("Unlit/Texture");
    material->SetMainTexture(StandTexture());
    plinth->AddComponent<space::MeshRenderer>()->SetMaterial(material);
    return stand;
}

// Beside the screen eyedropper, one that samples the stand's backdrop into the picker.
void BuildStandEyedropper(ShipMenu& menu, engine::GameObject* plinth) {
    // Needs the finished picker panel: the button is placed in its area, the target image comes
    // from the picker, and the preview is shared with the screen eyedropper.
    ColorPickerUtil::ColorPicker* picker = menu.colorPicker.picker;
    engine::GameObject* button = MakeUi(StandEyedropperName, menu.colorPicker.area->transform());
    button->GetComponent<ui::RectTransform>()->anchoredPosition = kStandEyedropperPlace;
    button->AddComponent<ui::Image>();
    menu.standEyedropperButton = button->AddComponent<ui::Button>();
    auto* eyedropper = button->AddComponent<ColorPickerUtil::Eyedropper3DPlane>();
    eyedropper->plane = plinth;
    eyedropper->targetGraphic = picker->newColorImage;
    eyedropper->preview = menu.colorPicker.eyedropper->preview;
    const engine::Ref<ColorPickerUtil::ColorPicker> live(picker);
    // One handler serves both events, so the picker follows the colour during sampling and also
    // gets the one reported when sampling ends.
    const auto sampled = [live](engine::Color colour) {
        if (ColorPickerUtil::ColorPicker* current = live.get()) {
            current->OnEyedropperChanged(colour);
        }
    };
    eyedropper->onValueChanged.AddListener(sampled);
    eyedropper->onEndSampling.AddListener(sampled);
    menu.standEyedropperButton->onClick.AddListener(
        [kept = engine::Ref<ColorPickerUtil::Eyedropper3DPlane>(eyedropper)] {
            if (kept) {
                kept->StartSampling();
            }
        });
    menu.standEyedropper = eyedropper;
}

void BuildModeButtons(ShipMenu& menu, engine::Transform* canvas) {
    SpaceshipGridAdapter* grid = menu.grid;
    // Binds a button to one mode. The name is kept as a view inside the listener, so its
    // characters must outlive the button, as constants do.
    const auto mode = [grid](ui::Button* button, std::string_view name) {
        OnGrid(button, grid,
               [name](SpaceshipGridAdapter& live) { live.SetGridMode(std::string(name)); });
    };
    menu.shipsButton = choicegrid::MakeButton(ShipsButtonName, canvas);
    menu.shieldsButton = choicegrid::MakeButton(ShieldsButtonName, canvas);
    menu.thrustersButton = choicegrid::MakeButton(ThrustersButtonName, canvas);
    mode(menu.shipsButton, choicegrids::ShipMode);
    mode(menu.shieldsButton, choicegrids::ShieldMode);
    mode(menu.thrustersButton, choicegrids::ThrusterMode);
}

void BuildSkinButtons(ShipMenu& menu, engine::Transform* canvas) {
    SpaceshipGridAdapter* grid = menu.grid;
    ui::Button* next = choicegrid::MakeButton("NextSkinButton", canvas, false);
    ui::Button* previous = choicegrid::MakeButton("PreviousSkinButton", canvas, false);
    grid->NextButton = next->gameObject();
    grid->PreviousButton = previous->gameObject();
    OnGrid(next, grid, [](SpaceshipGridAdapter& live) { live.Next(); });
    OnGrid(previous, grid, [](SpaceshipGridAdapter& live) { live.Previous(); });
    menu.skinsToggle =
        MakeOption("SkinsToggle", canvas, grid, &SpaceshipGridAdapter::CheckShipSkins);
    menu.shieldToggle =
        MakeOption("ShieldToggle", canvas, grid, &SpaceshipGridAdapter::ToggleShields);
    menu.resetColourButton = choicegrid::MakeButton("ResetColorButton", canvas);
    OnGrid(menu.resetColourButton, grid,
           [](SpaceshipGridAdapter& live) { live.ResetToDefaultColor(); });
}

// The grid answers the picker's changes and the cells' background reset.
void BindGridSignals(SpaceshipGridAdapter* grid) {
    ui::Signals::Bind(grid, appsignals::ColorPickerChanged,
                      [grid](const std::string&) { grid->checkColor(); });
    ui::Signals::Bind(grid, appsignals::ResetButtonBG,
                      [grid](const std::string&) { grid->ResetButtonBG(); });
}

SpaceshipGridAdapter* BuildGrid(ShipMenu& menu, engine::Scene& scene, engine::Transform* canvas) {
    engine::GameObject* area = MakeUi("ShipGrid", canvas);
    auto* grid = area->AddComponent<SpaceshipGridAdapter>();
    choicegrid::SetUpGrid(grid->Parameters, area, "ShipCell");
    FillLists(*grid);
    // The stand goes into the scene itself rather than under the canvas, as it carries a 3D ship
    // and not a widget.
    grid->ShipParent = BuildStand(scene);
    grid->TMPProgressText = choicegrid::MakeProgressPanel(canvas);
    // Set before the buttons are built, because both builders below take the grid from the menu.
    menu.grid = grid;
    BuildModeButtons(menu, canvas);
    BuildSkinButtons(menu, canvas);
    BindGridSignals(grid);
    return grid;
}

// The grid's OnExit runs before the unload is asked for, so it can finish while the scene still
// stands. The two references are tested apart, so the scene can still be closed if the grid has
// gone.
void BuildClosing(ShipMenu& menu, SceneGlobals* moves, engine::Transform* canvas) {
    menu.closeButton = choicegrid::MakeButton(CloseShipMenuButtonName, canvas);
    menu.closeButton->onClick.AddListener([grid = engine::Ref<SpaceshipGridAdapter>(menu.grid),
                                           live = engine::Ref<SceneGlobals>(moves)] {
        if (SpaceshipGridAdapter* adapter = grid.get()) {
            adapter->OnExit();
        }
        if (SceneGlobals* globals = live.get()) {
            globals->UnloadScene(ShipMenuScene);
        }
    });
}

}  // namespace

// Gives the codes of one mode in grid order, for ships the codes and not the labels. A mode that
// matches none of the three gives an empty list, not an error.
std::vector<std::string> ShipMenuCodes(std::string_view mode) {
    std::vector<std::string> codes;
    if (mode == choicegrids::ShipMode) {
        for (const ShipCell& ship : kShips) {
            codes.emplace_back(ship.code);
        }
    } else if (mode == choicegrids::ShieldMode) {
        codes.assign(std::begin(kShields), std::end(kShields));
    } else if (mode == choicegrids::ThrusterMode) {
        codes.assign(std::begin(kThrusters), std::end(kThrusters));
    }
    return codes;
}

ShipMenu BuildShipMenu(engine::Scene& scene) {
    ShipMenu menu;
    // Without a scaler, as the picker panel was laid out: its sizes are screen units.
    engine::GameObject* canvas = engine::GameObject::Create("ShipMenuCanvas", &scene);
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    SceneGlobals* moves = AddSceneGlobals(scene, canvas);
    SpaceshipGridAdapter* grid = BuildGrid(menu, scene, canvas->transform());
    engine::GameObject* button = MakeUi("CustomColorButton", canvas->transform());
    button->GetComponent<ui::RectTransform>()->anchoredPosition = {0, -800};
    menu.customColorButton = button->AddComponent<ui::Button>();
    engine::GameObject* preview = MakeUi("CustomColorPreview", button->transform());
    auto* previewImage = preview->AddComponent<ui::Image>();
    previewImage->color = engine::Color::white();
    menu.colorPickingButton = button->AddComponent<ColorPickerUtil::ColorPickingButton>();
    menu.colorPickingButton->targetGraphic = previewImage;
    BuildClosing(menu, moves, canvas->transform());
    // Built after the opener so that the panel draws over the menu.
    menu.colorPicker = BuildColorPickerPanel(canvas->transform());
    // The opener was made before the picker existed, so the link is filled in now; the grid gets
    // the same panel's parts below.
    menu.colorPickingButton->colorPicker = menu.colorPicker.picker;
    grid->ColorPickerBG = menu.colorPicker.background;
    grid->ColorPickerArea = menu.colorPicker.area;
    grid->UIColorPicker = menu.colorPicker.picker;
    BuildStandEyedropper(menu, grid->ShipParent->transform()->GetChild(0)->gameObject());
    // Comes last because it copies references out of the menu, so the picker's parts and the
    // opener must already be in it.
    BindOpening(menu);
    return menu;
}

// The returned handles can be dropped: the objects were created in the scene, and the listeners
// hold what they need.
void BuildShipMenuScene(engine::Scene& scene) {
    BuildShipMenu(scene);
}

}  // namespace scenes
