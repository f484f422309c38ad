// The panel's component list and the sections of one component, with the rows they address
// by index.

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "scenes/InfoPanelBuilder.h"

namespace scenes {

namespace {

using P = Orvenna::InfoPanel;

// Keeps the order of the names, so a name's position in the list is its sprite's index in the
// result.
std::vector<engine::SpritePtr> Sprites(std::initializer_list<const char*> names) {
    std::vector<engine::SpritePtr> sprites;
    for (const char* name : names) {
        sprites.push_back(engine::MakeSprite(name));
    }
    return sprites;
}

// An item: 0 the icon, 1 the plain name, 2 the selection mark, 3 the rich name; a tap on it
// opens the component.
engine::GameObject* BuildComponentItemTemplate() {
    // The template has no parent, and its RectTransform is added by hand. The four children below
    // must be created in this order, because an item's parts are addressed by index.
    engine::GameObject* item = engine::GameObject::CreateTemplate("ComponentItem");
    item->AddComponent<ui::RectTransform>();
    item->AddComponent<ui::Image>();
    item->AddComponent<ui::Button>();
    item->tag = PanelRowTag;
    MakeUi("Icon", item->transform())->AddComponent<ui::Image>()->sprite =
        engine::MakeSprite("Star");
    // The plain name is inactive and the rich name active, the same starting state that
    // PanelBuilder::Label gives a label with a rich copy.
    MakeUi("Name", item->transform())->AddComponent<ui::Text>()->gameObject()->SetActive(false);
    engine::GameObject* mark = MakeUi("SelectionMark", item->transform());
    mark->AddComponent<ui::Image>()->sprite = engine::MakeSprite("Selected");
    // The mark starts hidden, so an item made from the template begins unselected.
    mark->SetActive(false);
    MakeUi("NameRich", item->transform())->AddComponent<ui::RichText>();
    return item;
}

// A row of a component section, hidden until a step shows it.
engine::Transform* ValueRow(PanelBuilder& build, engine::Transform* rows, const char* caption,
                            std::initializer_list<P::TextRef P::*> labels) {
    // The row takes its name from the caption, so "Mass" gives "MassRow". The caption pair comes
    // first in the row, then the labels in list order; a label with a rich copy adds two children
    // instead of one.
    engine::GameObject* row = build.CaptionedRow(rows, caption);
    for (P::TextRef P::*label : labels) {
        build.Label(row->transform(), label);
    }
    // The returned transform can still be given children while the row is inactive, as the status,
    // mass and radius rows do.
    row->SetActive(false);
    return row->transform();
}

// Adds a tappable image to the row and calls the given panel method on each tap. Passing the
// method as a member pointer lets the mass and radius rows share this code.
void BindSwitch(engine::Transform* row, const char* name, P& panel, void (P::*onTap)()) {
    engine::GameObject* control = MakeUi(name, row);
    control->AddComponent<ui::Image>();
    // The listener captures a Ref and tests it on every tap, so a tap that comes when the
    // reference is empty does nothing.
    engine::Ref<P> owner(&panel);
    control->AddComponent<ui::Button>()->onClick.AddListener([owner, onTap] {
        if (owner) {
            (owner.get()->*onTap)();
        }
    });
}

// Rows 0 to 14; row 2 is the kind line the dispatch writes.
void BuildStellarSection(PanelBuilder& build, engine::Transform* parent) {
    // The rows are addressed by index, so the order of the calls below is a contract: luminosity
    // is row 3, mass row 6, age row 9 and redshift row 14. Inserting a row shifts every one after
    // it.
    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::StellarInfoSection, "StellarInfoSection", "Physical data"));
    ValueRow(build, rows, "Black-body temperature", {&P::BlackBodyTemperatureValue});
    ValueRow(build, rows, "Magnetic field", {&P::MagneticFieldValue});
    // Built with Row instead of ValueRow, so this line has no caption and is not hidden here. The
    // icon comes before the two type labels.
    engine::Transform* kind = build.Row(rows, "StellarKindRow")->transform();
    build.Icon(kind, "StellarTypeIcon", &P::StellarTypeIcon);
    build.Label(kind, &P::MagnetarTypeValue);
    build.Label(kind, &P::MagnetarSubTypeValue);
    ValueRow(build, rows, "Luminosity", {&P::LuminosityValue});
    ValueRow(build, rows, "Barycentric period", {&P::BarycentricPeriodValue});
    ValueRow(build, rows, "Barycentric rotation", {&P::BarycentricRotationValue});
    ValueRow(build, rows, "Mass", {&P::StellarMassValue});
    ValueRow(build, rows, "Radius", {&P::StellarRadiusValue});
    ValueRow(build, rows, "Oblateness", {&P::OblatenessValue});
    ValueRow(build, rows, "Age", {&P::AgeValue});
    ValueRow(build, rows, "Circumference", {&P::CircumferenceValue});
    ValueRow(build, rows, "Radius and mass in Earth units",
             {&P::StellarRadiusSunValue, &P::StellarMassSunValue});
    ValueRow(build, rows, "Surface gravity and volume",
             {&P::StellarGravityValue, &P::StellarVolumeValue});
    ValueRow(build, rows, "Mean density", {&P::StellarDensityValue});
    ValueRow(build, rows, "Redshift", {&P::RedshiftCompValue});
}

// Rows 0 to 13; row 0 is the kind line, rows 2 and 3 hold the temperature rows.
void BuildPlanetarySection(PanelBuilder& build, P& panel, engine::Transform* parent) {
    // These rows are also found by index: status is 1, mass 4, radius 5, density 9 and facility
    // 13. A new row is least disruptive at the end.
    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::PlanetaryInfoSection, "PlanetaryInfoSection", "Planetary data"));
    engine::Transform* kind = build.Row(rows, "PlanetKindRow")->transform();
    build.Icon(kind, "PlanetTypeIcon", &P::PlanetTypeIcon);
    build.Label(kind, &P::PlanetTypeValueLabel);
    build.Label(kind, &P::PlanetSubTypeValueLabel);
    // The empty label list leaves room for the icon to go in before the value; passing the value
    // here would put it ahead of the icon.
    engine::Transform* status = ValueRow(build, rows, "Status", {});
    build.Icon(status, "ObjectStatusImage", &P::ObjectStatusImage);
    build.Label(status, &P::ObjectStatusValue);
    // CaptionedRow gives the caption without hiding the row, unlike the ValueRow calls around it.
    engine::Transform* temperature = build.CaptionedRow(rows, "Temperature")->transform();
    build.Label(temperature, &P::PlanetTemperatureLabel);
    ui::Image* thermometer = build.Icon(temperature, "ThermoBar", &P::ThermoBar);
    thermometer->sprite = engine::MakeSprite("ThermoBar");
    // Empty until a temperature fills it.
    thermometer->SetFillAmount(0);
    // The zone row's caption is written by code: the zone class, or a moon's temperature.
    engine::Transform* zone = build.Row(rows, "ZoneRow")->transform();
    build.Label(zone, &P::ZoneClassLabel);
    build.Label(zone, &P::ZoneClassValueLabel);
    // Both mass values live in one row, and a tap on the switch calls P::SwitchMass. The switch is
    // added after the labels, so it does not shift their indexes. The radius row follows the same
    // pattern.
    engine::Transform* mass =
        ValueRow(build, rows, "Mass", {&P::PlanetMassValue, &P::PlanetMassEarthValue});
    BindSwitch(mass, "SwitchMass", panel, &P::SwitchMass);
    engine::Transform* radius =
        ValueRow(build, rows, "Radius", {&P::PlanetRadiusValue, &P::PlanetRadiusEarthValue});
    BindSwitch(radius, "SwitchRadius", panel, &P::SwitchRadius);
    ValueRow(build, rows, "Oblateness", {&P::PlanetOblatenessValue});
    ValueRow(build, rows, "Surface gravity", {&P::PlanetGravityValue});
    ValueRow(build, rows, "Volume", {&P::PlanetVolumeValue});
    ValueRow(build, rows, "Density", {&P::PlanetDensityValue});
    ValueRow(build, rows, "Axial tilt", {&P::AxialTiltValue});
    ValueRow(build, rows, "Discovered", {&P::ObjectDiscoveryYearValue});
    ValueRow(build, rows, "Discovery method", {&P::ObjectDiscoveryMethodValue});
    ValueRow(build, rows, "Facility", {&P::ObjectFacilityValue});
    // StatusConfirmed gets index 0, StatusCandidate 1, StatusRetracted 2 and StatusControversial
    // 3. Reordering the names changes which picture each index gives.
    panel.StatusTypes =
        Sprites({"StatusConfirmed", "StatusCandidate", "StatusRetracted", "StatusControversial"});
}

void BuildMassClassSection(PanelBuilder& build, engine::Transform* parent) {
    // The single row carries no caption of its own, as the section heading already names the
    // value.
    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::MassClassSection, "MassClassSection", "Mass class"));
    engine::Transform* row = build.Row(rows, "MassClassRow")->transform();
    build.Icon(row, "MassClassIcon", &P::MassClassIcon);
    build.Label(row, &P::MassClassValueLabel);
}

// A spectral class box: 0 its class, 1 and 2 the first and last sub-class.
engine::GameObject* ClassBox(engine::Transform* parent, const char* name) {
    // The texts are not stored anywhere, so the box's child order is the only way to tell them
    // apart.
    engine::GameObject* box = MakeUi(name, parent);
    for (const char* label : {"Class", "First", "Last"}) {
        MakeUi(label, box->transform())->AddComponent<ui::Text>();
    }
    return box;
}

// A subtype scale with its label; the marker line is its sibling.
void SubtypeScale(engine::Transform* parent, const char* name, P& panel, P::ObjectRef P::*scale,
                  P::TextRef P::*label, P::ObjectRef P::*line) {
    // The marker's name is the scale's name plus "Line", so "WSubtype" gives "WSubtypeLine".
    engine::GameObject* object = MakeUi(name, parent);
    panel.*scale = object;
    // The label is created directly, not through PanelBuilder::Label, so no rich copy is looked up
    // for it.
    panel.*label = MakeUi("Label", object->transform())->AddComponent<ui::Text>();
    object->SetActive(false);
    // As a sibling, the marker is not hidden along with the scale. Each is therefore switched off
    // here, and each must be switched on separately.
    engine::GameObject* marker = MakeUi(std::string(name) + "Line", parent);
    marker->AddComponent<ui::Image>();
    panel.*line = marker;
    marker->SetActive(false);
}

// Under the photometry section: the class boxes (their row is Base1's parent), the spectral
// scale with its subtype scales, the Yerkes row (the code label two levels below it), the
// luminosity line and the peculiarities.
void BuildSpectralRows(PanelBuilder& build, P& panel) {
    // Adds to a section that must already exist: PhotometrySection has to be set, with its content
    // at child 0, before BuildComponentSections runs.
    engine::Transform* content = panel.PhotometrySection->transform()->GetChild(0);
    engine::Transform* classes = build.CaptionedRow(content, "Spectral type")->transform();
    // Base1 must stay a direct child of this row, because the row is found as its parent. An extra
    // holder between them would make that lookup hit the wrong object.
    panel.Base1 = ClassBox(classes, "Base1");
    build.Icon(classes, "Base1Image", &P::Base1Image);
    engine::GameObject* separator = MakeUi("BaseSep", classes);
    MakeUi("Slash", separator->transform())->AddComponent<ui::Text>()->text = "/";
    MakeUi("Dash", separator->transform())->AddComponent<ui::Text>()->text = "-";
    panel.BaseSep = separator;
    panel.Base2 = ClassBox(classes, "Base2");
    build.Icon(classes, "Base2Image", &P::Base2Image);
    classes->gameObject()->SetActive(false);

    engine::Transform* scale = build.Row(content, "SpectralScale")->transform();
    // The images are appended in this order, so O is index 0, G is 4 and Y is 9. Since they are
    // appended and not replaced, building the same panel twice would leave 20 entries.
    for (const char* code : {"O", "B", "A", "F", "G", "K", "M", "L", "T", "Y"}) {
        panel.SpectralTypes.emplace_back(MakeUi(code, scale)->AddComponent<ui::Image>());
    }
    // The three subtype scales and their markers are children of the same row as the letters, so
    // they come after the ten images in its child order.
    SubtypeScale(scale, "WSubtype", panel, &P::WSubtype, &P::WSubtypeLabel, &P::WSubtypeLine);
    SubtypeScale(scale, "DSubtype", panel, &P::DSubtype, &P::DSubtypeLabel, &P::DSubtypeLine);
    SubtypeScale(scale, "CSubtype", panel, &P::CSubtype, &P::CSubtypeLabel, &P::CSubtypeLine);
    panel.WhiteDwarfGradient = MakeUi("WhiteDwarfGradient", scale)->AddComponent<ui::Image>();
    // Like the component item, this is a template without a parent, so it needs its own
    // RectTransform and is kept only through the panel's field.
    engine::GameObject* highlight = engine::GameObject::CreateTemplate("FlashContour");
    highlight->AddComponent<ui::RectTransform>();
    highlight->AddComponent<ui::Image>()->sprite = engine::MakeSprite("Highlight");
    panel.FlashContourTemplate = highlight;

    engine::GameObject* yerkes = build.CaptionedRow(content, "Luminosity class");
    // The holder puts the code label two levels down, so the row is the parent of the label's
    // parent. Removing the holder would make that climb end at the section content.
    engine::Transform* holder = MakeUi("YerkesHolder", yerkes->transform())->transform();
    build.NamedLabel(holder, "YerkesCodeLabel", &P::YerkesCodeLabel);
    build.Label(holder, &P::YerkesDescriptionLabel);
    yerkes->SetActive(false);
    // This row and the peculiarities row have no caption and are not hidden here, unlike the
    // spectral type and luminosity class rows above.
    engine::Transform* luminosity = build.Row(content, "LuminosityRow")->transform();
    build.Label(luminosity, &P::LuminosityLabel);
    build.Label(build.Row(content, "PeculiaritiesRow")->transform(),
                &P::SpectralPeculiaritiesLabel);
}

// One name serves as both the object's name and its sprite's, so renaming an arrow also changes
// the picture it asks for.
engine::GameObject* Arrow(engine::Transform* parent, const char* name) {
    engine::GameObject* arrow = MakeUi(name, parent);
    arrow->AddComponent<ui::Image>()->sprite = engine::MakeSprite(name);
    return arrow;
}

// The host and the body with their names, the direction, period, axis and eccentricity rows,
// then the diagram: the orbit ellipse and the line from its centre with its marker.
void BuildPlanetOrbitSection(PanelBuilder& build, P& panel, engine::Transform* parent) {
    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::PlanetOrbitalInfoSection, "PlanetOrbitalInfoSection", "Orbit"));
    engine::Transform* bodies = build.Row(rows, "OrbitBodies")->transform();
    // The panel stores the object for this icon but the image component for PlanetStarImage, so
    // the image is added to the object that Object returns.
    build.Object(bodies, "PlanetStar1Icon", &P::PlanetStar1Icon)->AddComponent<ui::Image>();
    build.Icon(bodies, "PlanetStarImage", &P::PlanetStarImage);
    build.NamedLabel(bodies, "PlanetOrbitStarText", &P::PlanetOrbitStarText);
    // Neither arrow is hidden here, so both are active until one is switched off.
    panel.DefaultArrow = Arrow(bodies, "DefaultArrow");
    panel.RetrogradeArrow = Arrow(bodies, "RetrogradeArrow");
    build.Icon(bodies, "PlanetSatelliteImage", &P::PlanetSatelliteImage);
    build.NamedLabel(bodies, "PlanetOrbitPlanetText", &P::PlanetOrbitPlanetText);
    build.Label(build.Row(rows, "PeriodRow")->transform(), &P::PlanetOrbitPeriodText);
    engine::Transform* axis = build.Row(rows, "AxisRow")->transform();
    // The pair is made directly because PanelBuilder::Caption returns nothing, and the panel needs
    // both halves: the plain object goes to SMAxisLabel and the rich one to SMAxisRichLabel.
    const LabelPair caption = MakeNamedLabelPair(axis, "Semi-major axis");
    panel.SMAxisLabel = caption.plain->gameObject();
    panel.SMAxisRichLabel = caption.rich->gameObject();
    caption.plain->gameObject()->SetActive(false);
    build.NamedLabel(axis, "PlanetOrbitSMAxisText", &P::PlanetOrbitSMAxisText);
    build.NamedLabel(build.Row(rows, "EccentricityRow")->transform(), "PlanetOrbitEccentricityText",
                     &P::PlanetOrbitEccentricityText);
    engine::Transform* diagram = MakeUi("OrbitDiagram", rows)->transform();
    engine::GameObject* ellipse = MakeUi("PlanetObjectEccentricity", diagram);
    ellipse->AddComponent<ui::EllipseOutline>();
    // The panel keeps the rectangle, which carries the size and shape of the ellipse, and not the
    // outline that draws it.
    panel.PlanetObjectEccentricity = ellipse->GetComponent<ui::RectTransform>();
    ui::Image* line = build.Icon(diagram, "PlanetEccentricityLine1", &P::PlanetEccentricityLine1);
    // The marker is a child of the line, so it follows whatever moves or rotates the line.
    MakeUi("Marker", line->transform())->AddComponent<ui::Image>();
    // Shows or hides the period and axis texts.
    engine::Ref<P> owner(&panel);
    // The toggle hands its new state straight to the panel, and does nothing if the panel
    // reference is empty.
    MakeUi("OrbitTextsToggle", rows)
        ->AddComponent<ui::Toggle>()
        ->onValueChanged.AddListener([owner](bool on) {
            if (owner) {
                owner->ToggleOrbitalInfoContent(on);
            }
        });
}

}  // namespace

// Sections are added to the parent in call order: components, stellar, planetary, orbit, mass
// class, temperature. Moving a call moves its section in the panel. The spectral rows are the
// exception, as they go into the photometry section.
void BuildComponentSections(PanelBuilder& build, P& panel, engine::Transform* parent) {
    engine::GameObject* components =
        build.Section(parent, &P::ComponentsSection, "ComponentsSection", "Components");
    // The items get a container of their own one level below the section's content, so the list
    // can be refilled without touching the section's child order.
    panel.ComponentsContent = MakeUi("ComponentsContent", PanelBuilder::Content(components));
    panel.ComponentItemTemplate = BuildComponentItemTemplate();
    BuildStellarSection(build, parent);
    BuildPlanetarySection(build, panel, parent);
    BuildPlanetOrbitSection(build, panel, parent);
    BuildMassClassSection(build, parent);
    engine::Transform* temperature = PanelBuilder::Content(
        build.Section(parent, &P::TemperatureSection, "TemperatureSection", "Temperature"));
    build.Label(build.Row(temperature, "TemperatureRow")->transform(), &P::TemperatureLabel);
    BuildSpectralRows(build, panel);
    panel.MassCenterSprite = engine::MakeSprite("MassCenter");
    panel.DefaultXrayType = engine::MakeSprite("XrayBinary");
    // The tip that explains a discovery method; shown from its row.
    engine::GameObject* tip = MakeUi("DiscoveryTip", panel.transform());
    panel.infoPanelTipTextNormal = MakeUi("TipText", tip->transform())->AddComponent<ui::Text>();
    panel.infoPanelTipText = MakeUi("TipRichText", tip->transform())->AddComponent<ui::RichText>();
    tip->SetActive(false);
}

// Each table entry pairs a button field with the panel method its tap runs, so one loop binds
// both.
void BindPanelButtons(PanelBuilder& build, P& panel, engine::Transform* view) {
    struct Binding {
        P::ObjectRef P::*button;
        void (P::*onTap)();
    };
    static const Binding bindings[] = {{&P::AddFavoriteButton, &P::AddFavourite},
                                       {&P::RemovetFavoriteButton, &P::RemoveFavourite}};
    engine::Ref<P> owner(&panel);
    for (const Binding& binding : bindings) {
        engine::GameObject* button = (panel.*binding.button).get();
        if (button == nullptr) {
            continue;
        }
        // The binding is captured by value, so the listener keeps its own copy of the two member
        // pointers after the loop has ended.
        button->GetComponent<ui::Button>()->onClick.AddListener([owner, binding] {
            if (owner) {
                (owner.get()->*binding.onTap)();
            }
        });
    }
    // Shown when the selection is kept, and when the tutorial's tooltips were read.
    panel.RemovetFavoriteButton->SetActive(false);
    panel.CloseTutorialTooltip->SetActive(false);
    // The tutorial's tooltips; closing one asks whether all were read.
    for (const char* caption :
         {"Tap a component to see its data", "Compare it with a known body"}) {
        engine::GameObject* tooltip = MakeUi("TutorialTooltip", view);
        build.Caption(tooltip->transform(), caption);
        engine::GameObject* close = MakeUi("Close", tooltip->transform());
        close->AddComponent<ui::Image>();
        // Each tooltip's listener holds its own reference, so a close button hides only the
        // tooltip it sits in.
        engine::Ref<engine::GameObject> shown(tooltip);
        // The tooltip is switched off before the check runs, so the check already finds this one
        // closed. The two references are tested separately: if the tooltip is gone, the panel is
        // still asked.
        close->AddComponent<ui::Button>()->onClick.AddListener([owner, shown] {
            if (shown) {
                shown->SetActive(false);
            }
            if (owner) {
                owner->CheckIfTutorialTooltipsSeen();
            }
        });
        // Tooltips start hidden and are stored in caption order: index 0 is the one about tapping
        // a component, index 1 the one about comparing.
        tooltip->SetActive(false);
        panel.TutorialTooltips.emplace_back(tooltip);
    }
}

}  // namespace scenes
