/*
 * Assembles the whole colour picker panel in code and wires its parts together.
 * BuildColorPickerPanel creates the backdrop and the panel, keeps both inactive while the helper
 * functions add controls and store them in the picker, then binds the buttons and wakes the panel
 * once. Pointers collect in a ColorPickerPanel as the build goes on, so the binding steps have to
 * come after the parts they read. Positions and sizes are fixed numbers in the panel's own units.
 */
#include "scenes/ColorPickerPanel.h"

#include <string>

#include "extras/ColorSwatchButton.h"
#include "extras/EyedropperPreview.h"
#include "extras/PickArea.h"
#include "extras/PickBar.h"
#include "platform/engine/Material.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/UiObject.h"

namespace scenes {
namespace {

using ColorPickerUtil::ColorPicker;
using engine::Color;
using engine::Vector2;

// The picker opens on hue along the bar, saturation and value across the area.
constexpr ColorPicker::Mode kStartMode = ColorPicker::Mode::HSV_H;
constexpr int kSwatchButtons = 8;
// The colours the swatch list starts with; three of its eight buttons stay free.
const Color kSwatchColors[] = {{0.0f, 0.75f, 1.0f, 1},
                               {1.0f, 0.45f, 0.0f, 1},
                               {0.3f, 1.0f, 0.4f, 1},
                               {0.9f, 0.2f, 0.9f, 1},
                               {1.0f, 1.0f, 1.0f, 1}};

// The object must already have a RectTransform, since the result of the lookup is used unchecked.
// Objects from MakeUi are passed in for that reason.
ui::RectTransform* Place(engine::GameObject* object, Vector2 position, Vector2 size) {
    auto* rect = object->GetComponent<ui::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::GameObject* Ui(const std::string& name, engine::Transform* parent, Vector2 position,
                       Vector2 size) {
    engine::GameObject* object = MakeUi(name, parent);
    Place(object, position, size);
    return object;
}

// Buttons made here share one size, 120 by 60, and the caller adds the listener or hands the
// button to the picker.
ui::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 position) {
    engine::GameObject* object = Ui(name, parent, position, {120, 60});
    object->AddComponent<ui::Image>();
    return object->AddComponent<ui::Button>();
}

// A marker anchored at its control's lower-left corner, as the controls place it.
ui::RectTransform* MakeMarker(engine::Transform* control, Vector2 size) {
    engine::GameObject* marker = MakeUi("Indicator", control);
    auto* rect = Place(marker, {0, 0}, size);
    // With both anchors on one point the marker keeps its given size however large the control is,
    // and its position is measured from that corner.
    rect->SetAnchors({0, 0}, {0, 0});
    return rect;
}

// The area and the bar have the same height and y, so they line up. With centred pivots the area
// spans x -260 to 140 and the bar 180 to 220, which leaves a gap of 40.
void BuildPickControls(ColorPicker& picker, engine::Transform* panel) {
    engine::GameObject* area = Ui("PickArea", panel, {-60, 200}, {400, 300});
    area->AddComponent<ui::RawImage>();
    auto* pickArea = area->AddComponent<ColorPickerUtil::PickArea>();
    pickArea->indicator = MakeMarker(area->transform(), {24, 24});
    pickArea->indicatorImage = pickArea->indicator->gameObject()->AddComponent<ui::Image>();
    engine::GameObject* bar = Ui("PickBar", panel, {200, 200}, {40, 300});
    bar->AddComponent<ui::RawImage>();
    auto* pickBar = bar->AddComponent<ColorPickerUtil::PickBar>();
    pickBar->indicator = MakeMarker(bar->transform(), {40, 8});
    picker.pickArea = pickArea;
    picker.pickBar = pickBar;
}

// One labelled entry per channel, in rows of three or four under their model's name.
void BuildFields(ColorPicker& picker, engine::Transform* panel) {
    // The order decides both the place and the name of an entry: moving a channel changes its
    // "Input" number and its cell in the layout.
    const ColorPicker::Channel channels[] = {
        ColorPicker::Channel::HSV_H,  ColorPicker::Channel::HSV_S,  ColorPicker::Channel::HSV_V,
        ColorPicker::Channel::RGB_R,  ColorPicker::Channel::RGB_G,  ColorPicker::Channel::RGB_B,
        ColorPicker::Channel::Lab_L,  ColorPicker::Channel::Lab_a,  ColorPicker::Channel::Lab_b,
        ColorPicker::Channel::CMYK_C, ColorPicker::Channel::CMYK_M, ColorPicker::Channel::CMYK_Y,
        ColorPicker::Channel::CMYK_K, ColorPicker::Channel::Alpha,
    };
    int index = 0;
    for (ColorPicker::Channel channel : channels) {
        // Four entries go in a row, the remainder giving the column and the whole-number division
        // the row. Index 7 lands in column 3, row 1, at (150, -90); the last one, index 13, lands
        // at (-150, -230), above the hex field at -320.
        const Vector2 position(-300 + 150 * static_cast<float>(index % 4),
                               -20 - 70 * static_cast<float>(index / 4));
        engine::GameObject* object =
            Ui("Input" + std::to_string(index), panel, position, {130, 56});
        auto* field = object->AddComponent<ui::InputField>();
        field->textComponent = MakeUi("Text", object->transform())->AddComponent<ui::Text>();
        // Field hands back a reference to the picker's slot for the channel, so this assignment is
        // what connects the entry to the picker.
        picker.Field(channel) = field;
        ++index;
    }
    engine::GameObject* hex = Ui("InputHex", panel, {0, -320}, {220, 56});
    picker.input_Hex = hex->AddComponent<ui::InputField>();
    picker.input_Hex->textComponent = MakeUi("Text", hex->transform())->AddComponent<ui::Text>();
    // Six characters hold two hex digits each for red, green and blue; alpha has an entry and a
    // slider of its own.
    picker.input_Hex->SetCharacterLimit(6);
    auto* slider = Ui("AlphaSlider", panel, {0, -390}, {500, 40})->AddComponent<ui::Slider>();
    picker.alphaSlider = slider;
}

// The mode toggles, the starting mode's already on so that the group keeps it.
void BuildToggles(ColorPicker& picker, engine::Transform* panel) {
    for (std::size_t i = 0; i < ColorPickerUtil::kColorPickerModeNames.size(); ++i) {
        // The index is cast straight to a mode, so the names must stand in the same order as the
        // Mode enumerators. A name out of place would put the wrong label on a toggle.
        const auto mode = static_cast<ColorPicker::Mode>(i);
        const std::string name(ColorPickerUtil::kColorPickerModeNames[i]);
        // Steps of 85 from -340 centre the nine toggles on the panel, the last one at -340 + 680 =
        // 340.
        engine::GameObject* object =
            Ui("Toggle" + name, panel, {-340 + 85 * static_cast<float>(i), 400}, {80, 50});
        auto* toggle = object->AddComponent<ui::Toggle>();
        toggle->graphic = MakeUi("Checkmark", object->transform())->AddComponent<ui::Image>();
        // Set silently so that no change event goes out while the picker is still being put
        // together.
        toggle->SetIsOnWithoutNotify(mode == kStartMode);
        picker.ModeToggle(mode) = toggle;
    }
}

// The button and the eyedropper sit on the same object, but the click is not connected here:
// BindEyedropperButton does that once the returned pointer has been stored in built.
ColorPickerUtil::Eyedropper* BuildEyedropper(ColorPickerPanel& built, engine::Transform* panel) {
    engine::GameObject* object = Ui("Eyedropper", panel, {330, 60}, {80, 80});
    object->AddComponent<ui::Image>();
    built.eyedropperButton = object->AddComponent<ui::Button>();
    auto* eyedropper = object->AddComponent<ColorPickerUtil::Eyedropper>();
    engine::GameObject* blocker = MakeUi("Blocker", object->transform());
    // Zero alpha keeps the blocker from tinting what it covers when it is switched on.
    blocker->AddComponent<ui::Image>()->color = Color(0, 0, 0, 0);
    blocker->SetActive(false);
    eyedropper->blocker = blocker->GetComponent<ui::RectTransform>();
    engine::GameObject* previewObject = Ui("EyedropperPreview", panel, {330, 220}, {110, 110});
    auto* preview = previewObject->AddComponent<ColorPickerUtil::EyedropperPreview>();
    // The image, the grid and the centre mark share one middle point and are made in drawing
    // order, so the grid lies over the sampled image and the mark over the grid.
    preview->image =
        Ui("Image", previewObject->transform(), {0, 0}, {110, 110})->AddComponent<ui::RawImage>();
    preview->grid =
        Ui("Grid", previewObject->transform(), {0, 0}, {110, 110})->AddComponent<ui::Image>();
    preview->grid->material = engine::MakeMaterial("UI/EyedropperGrid");
    preview->gridCenter =
        Ui("GridCenter", previewObject->transform(), {0, 0}, {10, 10})->AddComponent<ui::Image>();
    eyedropper->preview = preview;
    return eyedropper;
}

ColorPickerUtil::ColorSwatch* BuildSwatches(ColorPickerPanel& built, engine::Transform* panel) {
    engine::GameObject* object = Ui("ColorSwatch", panel, {0, -470}, {640, 80});
    auto* swatch = object->AddComponent<ColorPickerUtil::ColorSwatch>();
    engine::GameObject* holder = Ui("Buttons", object->transform(), {0, 0}, {640, 80});
    auto* grid = holder->AddComponent<ui::GridLayoutGroup>();
    // Eight cells of 70 with seven gaps of 10 take 630 of the holder's 640, so they fit in one
    // row. A ninth would need 710, so raising kSwatchButtons means resizing the holder or the
    // cells.
    grid->cellSize = {70, 70};
    grid->spacing = {10, 10};
    for (int i = 0; i < kSwatchButtons; ++i) {
        engine::GameObject* button = MakeUi("Swatch" + std::to_string(i), holder->transform());
        button->AddComponent<ui::Image>();
        button->AddComponent<ui::Button>();
        button->AddComponent<ColorPickerUtil::ColorSwatchButton>();
    }
    swatch->buttonHolder = holder->transform();
    // Placed beside the holder, not in it, because the grid layout would otherwise arrange the
    // indicator as one more cell.
    swatch->indicator =
        Ui("Indicator", object->transform(), {0, 0}, {70, 70})->GetComponent<ui::RectTransform>();
    // The list gets its own copy, so adding and removing colours leaves the starting set as it is.
    swatch->colors.assign(std::begin(kSwatchColors), std::end(kSwatchColors));
    built.addSwatchButton = MakeButton("AddSwatch", panel, {-360, -470});
    built.removeSwatchButton = MakeButton("RemoveSwatch", panel, {360, -470});
    // Both listeners hold a weak reference, so a click that comes after the swatch list is
    // destroyed does nothing.
    engine::Ref<ColorPickerUtil::ColorSwatch> kept(swatch);
    built.addSwatchButton->onClick.AddListener([kept] {
        if (kept) {
            kept->AddColor();
        }
    });
    built.removeSwatchButton->onClick.AddListener([kept] {
        if (kept) {
            kept->RemoveColor();
        }
    });
    return swatch;
}

// Call this after built.eyedropper and built.eyedropperButton are set: the reference is taken from
// the pointer's value now, and a later change to built would not reach the listener.
void BindEyedropperButton(ColorPickerPanel& built) {
    engine::Ref<ColorPickerUtil::Eyedropper> kept(built.eyedropper);
    built.eyedropperButton->onClick.AddListener([kept] {
        if (kept) {
            kept->StartSampling();
        }
    });
}

// Confirming or cancelling closes the panel.
void BindClosing(ColorPicker& picker, ColorPickerPanel& built) {
    // The two objects are captured by themselves because built is a local of the caller, and a
    // listener that referred to it would outlive it.
    engine::Ref<engine::GameObject> background(built.background);
    engine::Ref<engine::GameObject> area(built.area);
    const auto close = [background, area] {
        if (background) {
            background->SetActive(false);
        }
        if (area) {
            area->SetActive(false);
        }
    };
    // The confirmed colour is dropped here since closing doesn't need it; callers who want it
    // listen to the same event.
    picker.onEndPick.AddListener([close](Color) { close(); });
    picker.onCancel.AddListener(close);
}

}  // namespace

ColorPickerPanel BuildColorPickerPanel(engine::Transform* canvas) {
    ColorPickerPanel built;
    built.background = Ui("ColorPickerBG", canvas, {0, 0}, {0, 0});
    // Anchors on opposite corners with a zero size difference stretch the backdrop over the whole
    // canvas, whatever its size.
    built.background->GetComponent<ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    built.background->AddComponent<ui::Image>()->color = Color(0, 0, 0, 0.6f);
    // Created after the backdrop, so as the later sibling it draws on top of it.
    built.area = Ui("ColorPickerArea", canvas, {0, 0}, {900, 1100});
    // Wired while inactive: the parts wake, and the picker binds them, once all are set.
    built.area->SetActive(false);
    built.background->SetActive(false);
    engine::Transform* panel = built.area->transform();
    built.area->AddComponent<ui::Image>();
    auto* picker = built.area->AddComponent<ColorPicker>();
    // BuildToggles switches on the toggle of the same constant, so the picker and its toggles
    // agree from the start.
    picker->mode = kStartMode;
    picker->newColorImage = Ui("NewColor", panel, {-330, 60}, {90, 60})->AddComponent<ui::Image>();
    picker->currentColorImage =
        Ui("CurrentColor", panel, {-330, 0}, {90, 60})->AddComponent<ui::Image>();
    BuildPickControls(*picker, panel);
    BuildFields(*picker, panel);
    BuildToggles(*picker, panel);
    built.eyedropper = BuildEyedropper(built, panel);
    picker->eyedropper = built.eyedropper;
    // Sampling shows in the new-colour preview, and a cancel restores what it showed.
    built.eyedropper->targetGraphic = picker->newColorImage;
    built.swatch = BuildSwatches(built, panel);
    picker->colorSwatch = built.swatch;
    picker->endPickButton = MakeButton("EndPick", panel, {200, -530});
    picker->cancelButton = MakeButton("Cancel", panel, {-200, -530});
    engine::GameObject* title = Ui("TitleBar", panel, {0, 510}, {900, 80});
    built.titleBar = title->AddComponent<ColorPickerUtil::Demo::FloatingWindow>();
    // The target is the whole area, so dragging the bar moves the panel and not the bar alone. At
    // y 510 and 80 high, the bar's top edge meets the panel's at 550.
    built.titleBar->target = built.area->GetComponent<ui::RectTransform>();
    built.picker = picker;
    // Both binding steps copy pointers out of built, so they come after the parts are stored and
    // before the panel is woken.
    BindEyedropperButton(built);
    BindClosing(*picker, built);
    // Awake once, so that the picker is set up before anyone opens it; then hidden again.
    built.area->SetActive(true);
    built.area->SetActive(false);
    // The struct holds plain pointers to objects that hang under the canvas, so they are good only
    // as long as the canvas hierarchy lives.
    return built;
}

}  // namespace scenes
