/*
 * Drives the ship menu's colour picker as a user would and reports what it shows. The single entry
 * point resets the app, loads the scene, runs a frame, presses the opening button, enters a colour
 * and a mode when the options give them, and runs one more frame. It then saves the textures of
 * the area and the bar as PNG files and prints the fields and marker positions. Printing comes
 * last, so a failed picture leaves standard output without a report. The result is 0 on success, 2
 * when the scene does not load and 1 for the other failures.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/MainJob.h"
#include "extras/ColorPicker.h"
#include "extras/ColorPickerMode.h"
#include "extras/ColorPickingButton.h"
#include "platform/engine/Device.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "scenes/AppReset.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ShipMenuScene.h"

namespace app {
namespace {

using ColorPickerUtil::ColorPicker;
using Channel = ColorPicker::Channel;

// What the bar and the area's two axes carry in each mode, in the order of the modes.
constexpr const char* kModeAxes[] = {
    "hue on the bar, saturation across the area, value up it",
    "saturation on the bar, hue across the area, value up it",
    "value on the bar, hue across the area, saturation up it",
    "red on the bar, blue across the area, green up it",
    "green on the bar, blue across the area, red up it",
    "blue on the bar, red across the area, green up it",
    "L on the bar, a across the area, b up it",
    "a on the bar, b across the area, L up it",
    "b on the bar, a across the area, L up it",
};

// One line of fields as the panel shows them, each with its unit.
struct FieldEntry {
    Channel channel;
    // Printed directly around the field's own text, so a hue field reading 120 comes out as
    // "120°".
    const char* before;
    const char* after;
};
struct FieldLine {
    const char* model;
    std::vector<FieldEntry> entries;
};
const FieldLine kLines[] = {
    {"HSV", {{Channel::HSV_H, "", "°"}, {Channel::HSV_S, "", "%"}, {Channel::HSV_V, "", "%"}}},
    {"RGB", {{Channel::RGB_R, "", ""}, {Channel::RGB_G, "", ""}, {Channel::RGB_B, "", ""}}},
    {"Lab", {{Channel::Lab_L, "L ", ""}, {Channel::Lab_a, "a ", ""}, {Channel::Lab_b, "b ", ""}}},
    {"CMYK",
     {{Channel::CMYK_C, "", "%"},
      {Channel::CMYK_M, "", "%"},
      {Channel::CMYK_Y, "", "%"},
      {Channel::CMYK_K, "", "%"}}},
};

// Takes a fraction of one: 0.5 gives "50%".
std::string Percent(float fraction) {
    return text::Format(fraction * 100, "0") + "%";
}

// Takes the texts from the input fields instead of computing them from the colour, so the output
// is what the panel displays. Alpha is the exception and comes from the picker's stored fraction.
void PrintFields(ColorPicker& picker) {
    std::cout << "  Hex:   " << picker.input_Hex->text() << '\n';
    for (const FieldLine& line : kLines) {
        // Pads the model name to six characters after the colon, so HSV gets three spaces and CMYK
        // two. The subtraction is unsigned, so a model name in the table must not exceed six
        // characters.
        std::cout << "  " << line.model << ':'
                  << std::string(6 - std::string(line.model).size(), ' ');
        const char* gap = "";
        for (const FieldEntry& entry : line.entries) {
            std::cout << gap << entry.before << picker.Field(entry.channel)->text() << entry.after;
            gap = "  ";
        }
        std::cout << '\n';
    }
    std::cout << "  Alpha: " << Percent(picker.m_alpha) << '\n';
}

// Writes one control's texture; false (and a log line) when it cannot be written.
bool WritePicture(const engine::Texture& texture, const std::filesystem::path& path) {
    // Failures derived from std::exception end here as a log line; the caller sees just the false.
    try {
        texture.WritePng(path.string());
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Line("Cannot write " + path.string() + ": " + failure.what());
        return false;
    }
}

// Types the code into the hexadecimal field and ends the edit, as a user would.
void TypeColour(ColorPicker& picker, const std::string& code) {
    ui::InputField& field = *picker.input_Hex;
    field.ActivateInputField();
    field.SetText(code);
    field.DeactivateInputField();
}

}  // namespace

// Needs options_.pictures to hold a folder, while the colour and the mode are optional.
int MainJob::RunColorPicker() {
    scenes::ResetApp();
    engine::Device::ReadFromHost();
    scenes::RegisterAllScenes();
    if (engine::SceneManager::LoadSceneNow(scenes::ShipMenuScene) == nullptr) {
        engine::Log::Line(std::string("Cannot load the scene '") + scenes::ShipMenuScene + "'");
        return 2;
    }
    engine::Loop::Step();
    auto* opener = engine::FindFirstObjectByType<ColorPickerUtil::ColorPickingButton>();
    // A missing opener becomes a null picker, so the test below covers both, and opener can be
    // used freely after it.
    ColorPicker* picker = opener != nullptr ? opener->colorPicker.get() : nullptr;
    if (picker == nullptr || !picker->pickArea || !picker->pickBar || !picker->input_Hex) {
        engine::Log::Line("The ship menu has no colour picker to open");
        return 1;
    }
    opener->GetComponent<ui::Button>()->Press();
    if (options_.colour) {
        TypeColour(*picker, *options_.colour);
    }
    if (options_.pickerMode) {
        const auto mode = ColorPickerUtil::ModeFromName(*options_.pickerMode);
        // A name that matches no mode, or a mode without a toggle, leaves the current mode in
        // place; the report names the mode actually in force.
        if (mode && picker->ModeToggle(*mode)) {
            picker->ModeToggle(*mode)->SetIsOn(true);
        }
    }
    // Gives the controls a frame to take in the new colour and mode before their textures and
    // values are read.
    engine::Loop::Step();

    const std::filesystem::path folder(*options_.pictures);
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Line("Cannot make the folder " + folder.string() + ": " + error.message());
        return 1;
    }
    const std::filesystem::path areaPath = folder / "pick-area.png";
    const std::filesystem::path barPath = folder / "pick-bar.png";
    const ColorPickerUtil::PickArea& area = *picker->pickArea;
    const ColorPickerUtil::PickBar& bar = *picker->pickBar;
    // The area is written first; if that fails the bar is not tried, and if the bar fails the
    // area's file stays behind.
    if (!WritePicture(*area.texture, areaPath) || !WritePicture(*bar.texture, barPath)) {
        return 1;
    }
    std::cout << "Colour picker, mode " << ColorPickerUtil::ModeName(picker->mode) << " ("
              << kModeAxes[static_cast<int>(picker->mode)] << ")\n";
    PrintFields(*picker);
    // Marker positions are fractions of the control's size: an area value of (0.25, 0.8) reads
    // "25% across, 80% up".
    std::cout << "Pick area: " << area.texture->width() << " x " << area.texture->height()
              << " texels, marker at " << Percent(area.value().x) << " across, "
              << Percent(area.value().y) << " up: " << areaPath.string() << '\n';
    std::cout << "Pick bar: " << bar.texture->width() << " x " << bar.texture->height()
              << " texels, marker at " << Percent(bar.value()) << " up: " << barPath.string()
              << '\n';
    return 0;
}

}  // namespace app
