/*
 * Builds the graphics and sound pages of a settings menu as hidden views on a canvas. Each builder
 * makes the page object, adds the settings component and its sprites, then adds rows whose widgets
 * are stored in the component's fields and whose events call back into it. The sprites have to
 * come before the rows, since the rows copy them for their icons. Hiding comes last, once the page
 * is wired and its show signal is bound.
 */
#include "scenes/SettingsPages.h"

#include <array>
#include <string>

#include "core/CommonGlobals.h"
#include "extras/SettingsRow.h"
#include "extras/ToggleMusicTrack.h"
#include "model/AppSignals.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"
#include "scenes/WidgetParts.h"

namespace scenes {
namespace {

using Orvenna::GraphicsSettings;
using Orvenna::SoundSettings;

constexpr float kSliderMost = 100.0f;

// A page built hidden, shown by its "UI" signal; its component starts when it first shows.
engine::GameObject* MakePage(const std::string& view, engine::Transform* canvas) {
    // The object and the view get different names: GraphicsSettings gives an object called
    // GraphicsSettingsPanel, while the view keeps the bare name that the show signal uses.
    engine::GameObject* page = MakeUi(view + "Panel", canvas);
    page->AddComponent<ui::View>()->viewName = view;
    return page;
}

void HideUntilShown(engine::Component* owner, engine::GameObject* page, const char* view) {
    // The name is passed twice, as the signal's message and as the view to show. The binding is
    // made while the page is still active, and the page is switched off after it.
    ui::Views::BindShow(owner, appsignals::UI, view, view);
    page->SetActive(false);
}

// A call on the page while it lives, whatever the event's arguments.
template <class T, class Action>
auto OnPage(T* page, Action action) {
    // The argument pack lets one wrapper fit both kinds of event: a click calls action(live), a
    // slider moved to 40 calls action(live, 40).
    return [self = engine::Ref<T>(page), action](auto&&... arguments) {
        if (T* live = self.get()) {
            action(*live, arguments...);
        }
    };
}

template <class T>
ui::Button* MakePageButton(const std::string& name, engine::Transform* parent, T* page,
                           void (T::*press)()) {
    auto* button = AddUi<ui::Button>(name, parent);
    button->onClick.AddListener(OnPage(page, [press](T& live) { (live.*press)(); }));
    return button;
}

// The range is set before the starting value, so the value is placed on the 0 to 100 scale.
// Setting it without notifying keeps the build from looking like a user's change.
ui::Slider* MakeSlider(const std::string& name, engine::Transform* parent, float initial) {
    auto* slider = AddUi<ui::Slider>(name, parent);
    slider->SetMaxValue(kSliderMost);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(initial);
    return slider;
}

// The entry is used as an index, so it must not be negative: the cast would turn -1 into the
// largest size_t.
std::string CommonString(int entry) {
    return CommonGlobals::CommonStringAt(static_cast<std::size_t>(entry));
}

// --- Graphics

// A backdrop or warp row: the row field, its labels, image and toggle fields, and the
// operation its toggle runs.
struct GraphicsRow {
    // The fields are pointers to members, not to values, so the table can be a constant that knows
    // no page, and one builder can fill four different sets of fields.
    const char* name;
    engine::Ref<engine::GameObject> GraphicsSettings::*row;
    engine::Ref<ui::Text> GraphicsSettings::*text;
    engine::Ref<ui::RichText> GraphicsSettings::*richText;
    engine::Ref<ui::Image> GraphicsSettings::*image;
    engine::Ref<ui::Toggle> GraphicsSettings::*toggle;
    void (GraphicsSettings::*apply)(bool);
};

// Rows appear on the page in this order. Entries are matched to the struct by position; the types
// catch two swapped columns, but not a field taken by mistake from another row, which would
// compile and drive the wrong setting.
constexpr std::array<GraphicsRow, 4> kGraphicsRows = {{
    {"PulsarBGOption", &GraphicsSettings::PulsarBG, &GraphicsSettings::pulsarText,
     &GraphicsSettings::pulsarRichText, &GraphicsSettings::PulsarImage,
     &GraphicsSettings::PulsarBGToggle, &GraphicsSettings::SetPulsarBG},
    {"SystemBGOption", &GraphicsSettings::SystemBG, &GraphicsSettings::systemText,
     &GraphicsSettings::systemRichText, &GraphicsSettings::SystemImage,
     &GraphicsSettings::SystemBGToggle, &GraphicsSettings::SetSystemBG},
    {"WarpOption", &GraphicsSettings::WarpOpt, &GraphicsSettings::warpText,
     &GraphicsSettings::warpRichText, &GraphicsSettings::WarpImage, &GraphicsSettings::WarpToggle,
     &GraphicsSettings::Warp},
    {"WarpFlashOption", &GraphicsSettings::WarpFlashOpt, &GraphicsSettings::warpFlashText,
     &GraphicsSettings::warpFlashRichText, &GraphicsSettings::WarpFlashImage,
     &GraphicsSettings::WarpFlashToggle, &GraphicsSettings::WarpFlash},
}};

void BuildGraphicsRow(GraphicsSettings& page, engine::Transform* parent, const GraphicsRow& entry) {
    engine::GameObject* row = MakeUi(entry.name, parent);
    // entry.row is read first and then applied to the page, because member access binds tighter
    // than the .* operator.
    page.*entry.row = row;
    // Every backdrop and warp is on until the user turns it off.
    const LabelPair labels =
        MakeLabelPair(row->transform(), CommonString(Orvenna::settingsstrings::On));
    page.*entry.text = labels.plain;
    page.*entry.richText = labels.rich;
    auto* image = AddUi<ui::Image>("StateImage", row->transform());
    image->sprite = page.GreenImage;
    page.*entry.image = image;
    auto* toggle = AddUi<ui::Toggle>("Toggle", row->transform());
    // Set quietly and before the listener is added, so that building the row does not run the
    // setting's operation.
    toggle->SetIsOnWithoutNotify(true);
    widgets::ColourLabelsByToggle(labels.plain, labels.rich, toggle);
    toggle->onValueChanged.AddListener(OnPage(
        &page, [apply = entry.apply](GraphicsSettings& live, bool on) { (live.*apply)(on); }));
    page.*entry.toggle = toggle;
}

// --- Sound

engine::GameObject* BuildTrackRowTemplate() {
    // The label and the toggle are made before ToggleMusicTrack is added, so both exist by the
    // time the component does.
    engine::GameObject* row = engine::GameObject::CreateTemplate("TrackItem");
    row->AddComponent<ui::RectTransform>();
    AddUi<ui::RichText>("TrackLabel", row->transform());
    AddUi<ui::Toggle>("Toggle", row->transform());
    row->AddComponent<Orvenna::ToggleMusicTrack>();
    return row;
}

// The music flag picks a whole set together: default volume, icon and slider fields, volume setter
// and mute button. The two branches must stay parallel, or one row would move the other's volume.
void BuildVolumeRow(SoundSettings& page, engine::Transform* parent, const char* name, bool music) {
    engine::GameObject* row = MakeUi(name, parent);
    auto* icon = AddUi<ui::Image>("VolumeIcon", row->transform());
    icon->sprite = page.VolumeON;
    auto* slider =
        MakeSlider("VolumeSlider", row->transform(),
                   music ? SoundSettings::DefaultMusicVolume : SoundSettings::DefaultSFXVolume);
    if (music) {
        page.MusicVolume = icon;
        page.MusicSlider = slider;
        slider->onValueChanged.AddListener(
            OnPage(&page, [](SoundSettings& live, float value) { live.SetMusicVolume(value); }));
        MakePageButton("MuteMusicButton", row->transform(), &page, &SoundSettings::ToggleMuteMusic);
    } else {
        page.SFXVolume = icon;
        page.SFXSlider = slider;
        slider->onValueChanged.AddListener(
            OnPage(&page, [](SoundSettings& live, float value) { live.SetSFXVolume(value); }));
        MakePageButton("MuteSFXButton", row->transform(), &page, &SoundSettings::ToggleMuteSFX);
    }
}

}  // namespace

GraphicsSettings* BuildGraphicsSettingsPanel(engine::GameObject* canvas) {
    engine::GameObject* view = MakePage(GraphicsSettingsView, canvas->transform());
    auto* page = view->AddComponent<GraphicsSettings>();
    page->GreenImage = engine::MakeSprite("GreenImage");
    page->RedImage = engine::MakeSprite("RedImage");
    page->canvasScaler = canvas->GetComponent<ui::CanvasScaler>();
    engine::Transform* rows = view->transform();

    engine::GameObject* fps = MakeUi("FPSOption", rows);
    const LabelPair rate = MakeLabelPair(fps->transform(), std::to_string(page->fps));
    page->FPSText = rate.plain;
    page->FPSRichText = rate.rich;
    MakePageButton("FPSButton", fps->transform(), page, &GraphicsSettings::SetFPS);

    engine::GameObject* stars = MakeUi("NoStarsOption", rows);
    page->NoStars = stars;
    const LabelPair count =
        MakeLabelPair(stars->transform(), CommonString(GraphicsSettings::AllStars));
    page->ButtonSwitchLabel = count.plain;
    page->ButtonSwitchRichLabel = count.rich;
    MakePageButton("StarCountButton", stars->transform(), page,
                   &GraphicsSettings::ButtonLabelSwitch);

    for (const GraphicsRow& entry : kGraphicsRows) {
        BuildGraphicsRow(*page, rows, entry);
    }
    // Starts at 0 whatever the canvas size is; the listener is added afterwards, so this start is
    // not saved as a choice.
    ui::Slider* size = MakeSlider("CanvasSizeSlider", rows, 0.0f);
    size->onValueChanged.AddListener(
        OnPage(page, [](GraphicsSettings& live, float value) { live.SaveCanvasSize(value); }));
    page->CanvasSizeSlider = size;
    HideUntilShown(page, view, GraphicsSettingsView);
    return page;
}

SoundSettings* BuildSoundSettingsPanel(engine::Transform* canvas) {
    engine::GameObject* view = MakePage(SoundSettingsView, canvas);
    auto* page = view->AddComponent<SoundSettings>();
    page->VolumeON = engine::MakeSprite("VolumeON");
    page->VolumeOFF = engine::MakeSprite("VolumeOFF");
    engine::Transform* rows = view->transform();
    BuildVolumeRow(*page, rows, "SFXOption", false);
    BuildVolumeRow(*page, rows, "MusicOption", true);

    engine::GameObject* track = MakeUi("TrackOption", rows);
    const LabelPair name = MakeLabelPair(track->transform(), "");
    page->TrackText = name.plain;
    page->TrackRichText = name.rich;
    MakePageButton("PreviousTrackButton", track->transform(), page,
                   &SoundSettings::GetPreviousElement);
    MakePageButton("NextTrackButton", track->transform(), page, &SoundSettings::GetNextElement);
    // The template is kept apart from the list that receives the rows, so it does not count as a
    // row itself, and the list starts empty.
    page->TrackItemTemplate = BuildTrackRowTemplate();
    page->TrackItemParent = MakeUi("TrackList", rows)->transform();
    HideUntilShown(page, view, SoundSettingsView);
    return page;
}

}  // namespace scenes
