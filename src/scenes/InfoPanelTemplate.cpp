/*
 * Builds the whole object tree of the info panel and fills the panel's fields on the way.
 * BuildInfoPanel creates the view and the panel, then runs one function per block of sections;
 * these pass pointers to the panel's members to a PanelBuilder, which creates the objects and
 * stores them in those members. Buttons are made and wired once the sections exist, and the view
 * is hidden at the end until its signal shows it. Child order and row tags carry meaning, since
 * layout code and the text summary find their way by them.
 */
#include "scenes/InfoPanelTemplate.h"

#include <string>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/ui/Button.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/InfoPanelBuilder.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

using Orvenna::InfoPanel;
using P = InfoPanel;

// Summary items per row of the grid.
constexpr int kItemsPerSummaryRow = 2;
// The common string the description shows until it is replaced.
constexpr std::size_t kNoConnection = 47;
// The description's font sizes.
constexpr float kSmallestFont = 10;
constexpr float kLargestFont = 60;

// Type and distance: row 0 the distance, rows 1 and 2 rules, row 3 the object variant, row 4
// the system variant with its type.
void BuildTypeAndDistance(PanelBuilder& build, engine::Transform* parent) {
    engine::Transform* rows = PanelBuilder::Content(build.Section(
        parent, &P::SystemTypeDistanceSection, "SystemTypeDistanceSection", "Distance"));
    build.Label(build.CaptionedRow(rows, "Distance from the Sun")->transform(), &P::DistanceValue);
    // The two rules hold indexes 1 and 2. Without them the object variant and the system type
    // would move up from rows 3 and 4.
    MakeUi("Rule1", rows);
    MakeUi("Rule2", rows);
    // The returned row is not kept, because no field of the panel points into it from here.
    build.CaptionedRow(rows, "Catalogue object");
    engine::Transform* system = build.CaptionedRow(rows, "System type")->transform();
    // The icon is created before the label, so it also comes first when the row is read from left
    // to right.
    build.Icon(system, "SystemTypeImage", &P::SystemTypeImage);
    build.Label(system, &P::SystemTypeValue);
}

// One kind of body in the summary grid. The pointers to members name the panel fields to fill,
// which lets a single loop build all kinds; the name serves both as the object's name and as the
// caption.
struct SummaryItem {
    const char* name;
    P::ObjectRef P::*item;
    P::TextRef P::*label;
};

void BuildSummary(PanelBuilder& build, InfoPanel& panel, engine::Transform* parent) {
    // The order of this table is the order in the grid. A new kind needs one entry here with its
    // two panel fields.
    static const SummaryItem items[] = {
        {"Stars", &P::StarSummaryItem, &P::StarSummaryLabel},
        {"Neutron stars", &P::NeutronStarSummaryItem, &P::NeutronStarSummaryLabel},
        {"Black holes", &P::BlackHoleSummaryItem, &P::BlackHoleSummaryLabel},
        {"Magnetars", &P::MagnetarSummaryItem, &P::MagnetarSummaryLabel},
        {"Planets", &P::PlanetSummaryItem, &P::PlanetSummaryLabel},
        {"Brown dwarfs", &P::BrownDwarfSummaryItem, &P::BrownDwarfSummaryLabel},
        {"Dwarf planets", &P::DwarfPlanetSummaryItem, &P::DwarfPlanetSummaryLabel},
        {"Moons", &P::MoonSummaryItem, &P::MoonSummaryLabel},
        {"Disks", &P::DiskSummaryItem, &P::DiskSummaryLabel},
        {"X-ray sources", &P::XraySummaryItem, &P::XraySummaryLabel},
    };
    engine::Transform* content = PanelBuilder::Content(
        build.Section(parent, &P::SystemSummarySection, "SystemSummarySection", "Summary"));
    engine::GameObject* grid = MakeUi("SummaryGrid", content);
    panel.SummaryGrid = grid->AddComponent<ui::GridLayoutGroup>();
    // The row stays null only until the first pass: placed is 0 there, and 0 % 2 == 0 opens a row
    // before it is used.
    engine::Transform* row = nullptr;
    int placed = 0;
    for (const SummaryItem& entry : items) {
        // Items 0 and 1 share the first row, and item 2, the black holes, opens the second. The
        // ten entries make five rows, and SummaryGrids gets one entry for each.
        if (placed++ % kItemsPerSummaryRow == 0) {
            engine::GameObject* line = MakeUi("SummaryRow", grid->transform());
            panel.SummaryGrids.emplace_back(line->AddComponent<ui::HorizontalLayoutGroup>());
            row = line->transform();
        }
        engine::GameObject* item = build.Row(row, std::string(entry.name) + "Item");
        // Writes through the entry's member pointer: for the first entry this sets
        // panel.StarSummaryItem.
        panel.*entry.item = item;
        // The count is the item's first child; the kind's caption follows it.
        build.NamedLabel(item->transform(), "Count", entry.label);
        // With the count first, an item reads as "8  Planets" in the text summary.
        build.Caption(item->transform(), entry.name);
    }
}

// The distance, summary and constellation sections are nested in the system section, so hiding
// that one hides them too. In the text summary their headings are indented by two blanks and their
// rows by four.
void BuildSystemBlock(PanelBuilder& build, InfoPanel& panel, engine::Transform* parent) {
    engine::Transform* content = PanelBuilder::Content(
        build.Section(parent, &P::SystemInfoSection, "SystemInfoSection", "System"));
    BuildTypeAndDistance(build, content);
    BuildSummary(build, panel, content);
    engine::Transform* constellation = PanelBuilder::Content(
        build.Section(content, &P::ConstellationSection, "ConstellationSection", "Constellation"));
    engine::Transform* row = build.Row(constellation, "ConstellationRow")->transform();
    build.Icon(row, "ConstellationImage", &P::ConstellationImage);
    build.Label(row, &P::ConstellationValue);
}

// Two sibling sections placed directly under the parent, so each can be shown or hidden without
// the other, unlike the nested ones of the system block.
void BuildObjectSections(PanelBuilder& build, engine::Transform* parent) {
    engine::Transform* typeRows = PanelBuilder::Content(build.Section(
        parent, &P::ObjectTypeDistanceSection, "ObjectTypeDistanceSection", "Object"));
    engine::Transform* type = build.CaptionedRow(typeRows, "Object type")->transform();
    build.Icon(type, "ObjectTypeIcon", &P::ObjectTypeIcon);
    build.Label(type, &P::ObjectTypeValue);
    build.NamedLabel(build.CaptionedRow(typeRows, "Distance from the Sun")->transform(),
                     "ObjectDistanceValue", &P::ObjectDistanceValue);

    engine::Transform* rows = PanelBuilder::Content(
        build.Section(parent, &P::ObjectInfoSection, "ObjectInfoSection", "Details"));
    engine::Transform* galaxy = build.CaptionedRow(rows, "Galaxy type")->transform();
    build.Icon(galaxy, "GalaxyTypeIcon", &P::GalaxyTypeIcon);
    build.Label(galaxy, &P::GalaxyTypeValue);
    // The subtype shares the row with the galaxy type and follows it on the same line.
    build.Label(galaxy, &P::GalaxySubTypeValue);
    build.Label(build.CaptionedRow(rows, "Radius")->transform(), &P::RadiusValue);
    build.Label(build.CaptionedRow(rows, "Mass")->transform(), &P::MassValue);
    build.Label(build.CaptionedRow(rows, "Diameter")->transform(), &P::DiameterValue);
    // The object has its own constellation icon and label, apart from the fields of the system
    // block, so both must be filled separately.
    engine::Transform* constellation = build.CaptionedRow(rows, "Constellation")->transform();
    build.Icon(constellation, "ObjectConstellationImage", &P::ObjectConstellationImage);
    build.Label(constellation, &P::ObjectConstellationValue);
    build.Label(build.CaptionedRow(rows, "Number of stars")->transform(), &P::NoStarsValue);
}

// The magnitudes sit three levels below their block, the redshift two.
void BuildPhotometry(PanelBuilder& build, engine::Transform* parent) {
    engine::Transform* content = PanelBuilder::Content(
        build.Section(parent, &P::PhotometrySection, "PhotometrySection", "Photometry"));
    // The magnitudes get an extra holder inside their block, so their path is Magnitudes,
    // MagnitudeRows, row; the redshift row lies directly in RedshiftBlock. Adding or removing a
    // holder changes the depth that the comment above states.
    engine::Transform* magnitudes = MakeUi("Magnitudes", content)->transform();
    // The object's name appears once in each block, here and above the redshift, through two
    // fields that both have to be set.
    build.NamedLabel(build.Row(magnitudes, "MagnitudesName")->transform(), "ObjectName1Value",
                     &P::ObjectName1Value);
    engine::Transform* values = MakeUi("MagnitudeRows", magnitudes)->transform();
    build.Label(build.CaptionedRow(values, "Apparent magnitude")->transform(), &P::AppMagValue);
    build.Label(build.CaptionedRow(values, "Absolute magnitude")->transform(), &P::AbsMagValue);
    engine::Transform* redshift = MakeUi("RedshiftBlock", content)->transform();
    build.NamedLabel(build.Row(redshift, "RedshiftName")->transform(), "ObjectName2Value",
                     &P::ObjectName2Value);
    build.Label(build.CaptionedRow(redshift, "Redshift")->transform(), &P::RedshiftValue);
    engine::GameObject* none =
        build.Object(content, "PhotometrySubSection", &P::PhotometrySubSection);
    // This object is created as a plain one, not through Row, so it is tagged by hand. Without the
    // tag the text summary would pass through it and lose its caption.
    none->tag = PanelRowTag;
    build.Caption(none->transform(), "No photometry");
}

// The data and the star texts are children 0 and 1 two levels below the content, where a
// right-to-left layout moves them.
void BuildAstrometry(PanelBuilder& build, engine::Transform* parent) {
    engine::Transform* content = PanelBuilder::Content(
        build.Section(parent, &P::AstrometrySection, "AstrometrySection", "Astrometry"));
    // The holder adds the level that the layout counts on: content, holder, row, and then the two
    // texts.
    engine::Transform* holder = MakeUi("AstrometryHolder", content)->transform();
    engine::Transform* row = build.Row(holder, "AstrometryRow")->transform();
    // Created before the star so that it becomes child 0 and the star child 1.
    build.Label(MakeUi("AstrometryData", row)->transform(), &P::AstrometryDataLabel);
    engine::Transform* star = MakeUi("AstrometryStar", row)->transform();
    // The icon and its text share one parent, so they change places as a unit when the row is
    // mirrored.
    build.Icon(star, "AstrometryStarImage", &P::AstrometryStarImage);
    build.NamedLabel(star, "AstrometryStarText", &P::AstrometryStarText);
}

// An item: 0 and 1 the plain name and designation, 2 and 3 their rich copies.
engine::GameObject* BuildCatalogItemTemplate() {
    engine::GameObject* item = engine::GameObject::CreateTemplate("CatalogItem");
    item->AddComponent<ui::RectTransform>();
    // The row tag makes an item read as a single line with name and designation side by side.
    item->tag = PanelRowTag;
    for (const char* name : {"Catalog", "Designation"}) {
        // The plain labels start hidden and the rich ones active. The text summary skips hidden
        // objects, so a name is not read twice while just one of its copies is active.
        MakeUi(name, item->transform())->AddComponent<ui::Text>()->gameObject()->SetActive(false);
    }
    for (const char* name : {"CatalogRich", "DesignationRich"}) {
        MakeUi(name, item->transform())->AddComponent<ui::RichText>();
    }
    return item;
}

void BuildCatalogs(PanelBuilder& build, InfoPanel& panel, engine::Transform* parent) {
    // No member is passed, so the panel keeps no reference to this section, only to the container
    // in it. While that container is empty the section leaves no heading in the text summary.
    engine::GameObject* block = build.Section(parent, nullptr, "CatalogSection", "Catalogues");
    panel.CatalogContent = MakeUi("CatalogContent", PanelBuilder::Content(block));
    panel.CatalogItemTemplate = BuildCatalogItemTemplate();
}

// An ellipse of the pair diagram; its label is child 3 of its child 1.
ui::RectTransform* BuildEllipse(engine::Transform* parent, const char* name) {
    engine::GameObject* ellipse = MakeUi(name, parent);
    ellipse->AddComponent<ui::EllipseOutline>();
    MakeUi("Fill", ellipse->transform());
    engine::Transform* labels = MakeUi("Labels", ellipse->transform())->transform();
    // "Label" has to stay fourth in this list to be child 3, just as "Fill" has to come before
    // "Labels" to make the latter child 1.
    for (const char* label : {"Periapsis", "Apoapsis", "Focus", "Label"}) {
        MakeUi(label, labels);
    }
    return ellipse->GetComponent<ui::RectTransform>();
}

void BuildStellarOrbit(PanelBuilder& build, InfoPanel& panel, engine::Transform* parent) {
    engine::Transform* rows = PanelBuilder::Content(build.Section(
        parent, &P::StellarOrbitalInfoSection, "StellarOrbitalInfoSection", "Orbit of the pair"));
    // Icon and name of the first star, then those of the second, all in one row, so the pair reads
    // as a single line.
    engine::Transform* stars = build.Row(rows, "PairRow")->transform();
    // Object gives back the bare object and the panel field refers to that, so the image is added
    // in a separate step.
    build.Object(stars, "Star1Icon", &P::Star1Icon)->AddComponent<ui::Image>();
    build.NamedLabel(stars, "StarOrbitStar1Text", &P::StarOrbitStar1Text);
    build.Object(stars, "Star2Icon", &P::Star2Icon)->AddComponent<ui::Image>();
    build.NamedLabel(stars, "StarOrbitStar2Text", &P::StarOrbitStar2Text);
    // This row, like those of the masses and the eccentricity, is built without a caption, so its
    // label has to carry the whole wording.
    build.Label(build.Row(rows, "PeriodRow")->transform(), &P::StarOrbitPeriodText);
    build.NamedLabel(build.CaptionedRow(rows, "Semi-major axis")->transform(),
                     "StarOrbitSMAxisText", &P::StarOrbitSMAxisText);
    build.NamedLabel(build.Row(rows, "MassesRow")->transform(), "MassesLabel", &P::MassesLabel);
    build.NamedLabel(build.Row(rows, "EccentricityRow")->transform(), "StarOrbitEccentricityText",
                     &P::StarOrbitEccentricityText);
    // Both ellipses and the axis line share this parent, so their positions use the same
    // coordinates and can be compared directly.
    engine::Transform* diagram = MakeUi("OrbitDiagram", rows)->transform();
    panel.ObjectEccentricity1 = BuildEllipse(diagram, "ObjectEccentricity1");
    panel.ObjectEccentricity2 = BuildEllipse(diagram, "ObjectEccentricity2");
    ui::Image* line = build.Icon(diagram, "StarEccentricityLine1", &P::StarEccentricityLine1);
    // The end marker is a child of the line and so follows it when the line is moved or turned.
    MakeUi("LineEnd", line->transform())->AddComponent<ui::Image>();
}

void BuildDescription(PanelBuilder& build, InfoPanel& panel, engine::Transform* parent) {
    // This section is not stored in the panel either; the panel keeps the labels and the slider.
    engine::Transform* content =
        PanelBuilder::Content(build.Section(parent, nullptr, "DescriptionSection", "Description"));
    ui::Text* text =
        build.Label(build.Row(content, "DescriptionRow")->transform(), &P::wikiTextNormal);
    // What the description reads until the encyclopedia answers.
    text->text = CommonGlobals::CommonStringAt(kNoConnection);
    // Both labels start with the same string, so the text does not depend on which of them is
    // shown. The reversed label is dereferenced here and must already exist, so this step cannot
    // move ahead of the label's creation.
    panel.wikiTextReversed->SetText(text->text);
    auto* slider = MakeUi("FontSizeSlider", content)->AddComponent<ui::Slider>();
    // The range is set before the listener is attached, so a change of value caused by setting the
    // limits is not saved as the user's font size.
    slider->SetMinValue(kSmallestFont);
    slider->SetMaxValue(kLargestFont);
    panel.FontSizeSlider = slider;
    // The slider's listener may outlive the panel, so it holds a checked reference and does
    // nothing once the panel is gone.
    engine::Ref<InfoPanel> owner(&panel);
    slider->onValueChanged.AddListener([owner](float value) {
        if (owner) {
            owner->SaveWikiTextFontSize(value);
        }
    });
}

void BuildButtons(PanelBuilder& build, engine::Transform* parent) {
    engine::Transform* bar = MakeUi("Buttons", parent)->transform();
    // Pairs the name of a button object with the panel field that receives it, so a further button
    // needs just one more entry.
    struct Entry {
        const char* name;
        P::ObjectRef P::*field;
    };
    static const Entry buttons[] = {
        {"CompareButton", &P::CompareButton},
        {"WikiButton", &P::WikiButton},
        {"ImagesButton", &P::ImagesButton},
        {"AddFavoriteButton", &P::AddFavoriteButton},
        {"RemovetFavoriteButton", &P::RemovetFavoriteButton},
        {"StatisticsButton", &P::StatisticsButton},
        {"CloseTutorialTooltip", &P::CloseTutorialTooltip},
    };
    for (const Entry& entry : buttons) {
        build.Button(bar, entry.name, entry.field);
    }
}

}  // namespace

InfoPanel* BuildInfoPanel(engine::Transform* canvas, SceneGlobals* globals) {
    engine::GameObject* view = MakeUi(std::string(InfoPanel::ViewName) + "View", canvas);
    // The panel sits before the view so that it wakes with the view's first showing.
    auto* panel = view->AddComponent<InfoPanel>();
    view->AddComponent<ui::View>()->viewName = InfoPanel::ViewName;
    // The builder works on this panel, so the component has to exist before it, and the builder
    // must be there before any section is built.
    PanelBuilder build(*panel, globals);
    panel->BHCluster = engine::MakeSprite("BHCluster");
    panel->DefaultBHSprite = engine::MakeSprite("DefaultBHSprite");
    // The title is a child of the view, ahead of the content, so its row comes first in the text
    // summary and stands without indentation.
    engine::Transform* title = MakeUi("Title", view->transform())->transform();
    build.Label(build.Row(title, "TitleRow")->transform(), &P::TitleText);
    engine::GameObject* content = MakeUi("InfoPanelContent", view->transform());
    panel->InfoPanelContent = content->GetComponent<ui::RectTransform>();
    engine::Transform* sections = content->transform();
    // The order of these calls is the order of the sections on the page and in the text summary,
    // since each one appends its objects to the same parent.
    BuildSystemBlock(build, *panel, sections);
    BuildObjectSections(build, sections);
    BuildPhotometry(build, sections);
    BuildAstrometry(build, sections);
    BuildCatalogs(build, *panel, sections);
    BuildStellarOrbit(build, *panel, sections);
    BuildComponentSections(build, *panel, sections);
    BuildDescription(build, *panel, sections);
    // The buttons go under the view itself, beside the content and not in it. This call fills
    // WikiButton and CompareButton, which are dereferenced below, so it must come before them.
    BuildButtons(build, view->transform());
    BindPanelButtons(build, *panel, view->transform());
    // Shown once a description was found; opening it picks the label that can show it.
    panel->WikiButton->SetActive(false);
    // Shown when the selection is a body that can be compared.
    panel->CompareButton->SetActive(false);
    // Captured in place of the raw pointer, so that a click after the panel is gone is ignored.
    engine::Ref<InfoPanel> owner(panel);
    panel->WikiButton->GetComponent<ui::Button>()->onClick.AddListener([owner] {
        if (owner) {
            owner->checkWikiTextLanguage();
        }
    });
    // Ties the panel to the signal that carries its own view name, which is how other code can
    // open it without holding a pointer to it.
    ui::Views::BindShow(panel, appsignals::UI, InfoPanel::ViewName, InfoPanel::ViewName);
    // The view is hidden only after everything is built and bound; the caller gets a complete
    // panel that is not yet visible.
    view->SetActive(false);
    return panel;
}

}  // namespace scenes
