// The panel's component list and the sections of one component, with the rows they address
// by index.

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InfoPanelBuilder.h"

namespace scenes {

namespace {

using P = Orvenna::InfoPanel;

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
    engine::GameObject* item = engine::GameObject::CreateTemplate("ComponentItem");
    item->AddComponent<ui::RectTransform>();
    item->AddComponent<ui::Image>();
    item->AddComponent<ui::Button>();
    item->tag = PanelRowTag;
    MakeUi("Icon", item->transform())->AddComponent<ui::Image>()->sprite =
        engine::MakeSprite("Star");
    MakeUi("Name", item->transform())->AddComponent<ui::Text>()->gameObject()->SetActive(false);
    engine::GameObject* mark = MakeUi("SelectionMark", item->transform());
    mark->AddComponent<ui::Image>()->sprite = engine::MakeSprite("Selected");
    mark->SetActive(false);
    MakeUi("NameRich", item->transform())->AddComponent<ui::RichText>();
    return item;
}

// A row of a component section, hidden until a step shows it.
engine::Transform* ValueRow(PanelBuilder& build, engine::Transform* rows, const char* caption,
                            std::initializer_list<P::TextRef P::*> labels) {
    engine::GameObject* row = build.CaptionedRow(rows, caption);
    for (P::TextRef P::*label : labels) {
        build.Label(row->transform(), label);
    }
    row->SetActive(false);
    return row->transform();
}

void BindSwitch(engine::Transform* row, const char* name, P& panel, void (P::*onTap)()) {
    engine::GameObject* control = MakeUi(name, row);
    control->AddComponent<ui::Image>();
    engine::Ref<P> owner(&panel);
    control->AddComponent<ui::Button>()->onClick.AddListener([owner, onTap] {
        if (owner) {
            (owner.get()->*onTap)();
        }
    });
}

// Rows 0 to 14; row 2 is the kind line the dispatch writes.
void BuildStellarSection(PanelBuilder& build, engine::Transform* parent) {
    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::StellarInfoSection, "StellarInfoSection", "Physical data"));
    ValueRow(build, rows, "Black-body temperature", {&P::BlackBodyTemperatureValue});
    ValueRow(build, rows, "Magnetic field", {&P::MagneticFieldValue});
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
    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::PlanetaryInfoSection, "PlanetaryInfoSection", "Planetary data"));
    engine::Transform* kind = build.Row(rows, "PlanetKindRow")->transform();
    build.Icon(kind, "PlanetTypeIcon", &P::PlanetTypeIcon);
    build.Label(kind, &P::PlanetTypeValueLabel);
    build.Label(kind, &P::PlanetSubTypeValueLabel);
    engine::Transform* status = ValueRow(build, rows, "Status", {});
    build.Icon(status, "ObjectStatusImage", &P::ObjectStatusImage);
    build.Label(status, &P::ObjectStatusValue);
    build.Row(rows, "TemperatureRow");
    build.Row(rows, "ZoneRow");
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
    panel.StatusTypes =
        Sprites({"StatusConfirmed", "StatusCandidate", "StatusRetracted", "StatusControversial"});
}

void BuildMassClassSection(PanelBuilder& build, engine::Transform* parent) {
    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::MassClassSection, "MassClassSection", "Mass class"));
    engine::Transform* row = build.Row(rows, "MassClassRow")->transform();
    build.Icon(row, "MassClassIcon", &P::MassClassIcon);
    build.Label(row, &P::MassClassValueLabel);
}

}  // namespace

void BuildComponentSections(PanelBuilder& build, P& panel, engine::Transform* parent) {
    engine::GameObject* components =
        build.Section(parent, &P::ComponentsSection, "ComponentsSection", "Components");
    panel.ComponentsContent = MakeUi("ComponentsContent", PanelBuilder::Content(components));
    panel.ComponentItemTemplate = BuildComponentItemTemplate();
    BuildStellarSection(build, parent);
    BuildPlanetarySection(build, panel, parent);
    build.Section(parent, &P::PlanetOrbitalInfoSection, "PlanetOrbitalInfoSection", "Orbit");
    BuildMassClassSection(build, parent);
    build.Section(parent, &P::TemperatureSection, "TemperatureSection", "Temperature");
    panel.MassCenterSprite = engine::MakeSprite("MassCenter");
    panel.DefaultXrayType = engine::MakeSprite("XrayBinary");
    // The tip that explains a discovery method; shown from its row.
    engine::GameObject* tip = MakeUi("DiscoveryTip", panel.transform());
    panel.infoPanelTipTextNormal = MakeUi("TipText", tip->transform())->AddComponent<ui::Text>();
    panel.infoPanelTipText = MakeUi("TipRichText", tip->transform())->AddComponent<ui::RichText>();
    tip->SetActive(false);
}

}  // namespace scenes
