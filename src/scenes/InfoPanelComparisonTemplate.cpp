/*
 * Builds the object tree of the comparison page under a canvas and writes a reference to the parts
 * the page needs into its fields. BuildInfoPanelComparison creates the view and its page
 * component, then passes one ComparisonBuilder through the bodies, quantities, classes and orbits
 * builders, and that call order fixes the order of the sections. Small tables of member pointers
 * let one loop fill the fields of both compared sides. Quantity rows and the spectral, Yerkes and
 * orbit sections are left inactive. The view is hidden last, once its show signal and the compare
 * button are connected.
 */
#include "scenes/InfoPanelComparisonTemplate.h"

#include <string>

#include "model/AppSignals.h"
#include "platform/ui/Button.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/InfoPanelTemplate.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

using Orvenna::InfoPanelComparison;
using C = InfoPanelComparison;

// Ties a row field to its caption. The field is a pointer to member, so the table is constant and
// can be searched without a page.
struct RowCaption {
    C::Row C::*row;
    const char* caption;
};

// The English caption of each quantity row.
const RowCaption kCaptions[] = {
    {&C::BlackBodyComp, "Black body temperature"},
    {&C::StarMassComp, "Mass"},
    {&C::StarRadiusComp, "Radius"},
    {&C::LuminosityComp, "Luminosity"},
    {&C::BarPerComp, "Barycentric period"},
    {&C::BarRotComp, "Barycentric rotation"},
    {&C::TempComp, "Temperature"},
    {&C::PlanetTempComp, "Temperature"},
    {&C::PlanetMassComp, "Mass"},
    {&C::PlanetRadiusComp, "Radius"},
    {&C::PlanetDensityComp, "Density"},
    {&C::StarOblatenessComp, "Oblateness"},
    {&C::BHCircumferenceComp, "Circumference"},
    {&C::AgeComp, "Age"},
    {&C::AxialTiltComp, "Axial tilt"},
    {&C::MagStrComp, "Magnetic field"},
    {&C::GravityComp, "Surface gravity"},
    {&C::VolumeComp, "Volume"},
    {&C::MassClassComp, "Mass class"},
};

// Searches the table by comparing member pointers, so &C::AgeComp yields "Age". A row without an
// entry reaches the final return rather than failing, so a quantity added to C::RowFields() needs
// an entry in kCaptions too.
const char* CaptionOf(C::Row C::*row) {
    for (const RowCaption& entry : kCaptions) {
        if (entry.row == row) {
            return entry.caption;
        }
    }
    return "";
}

// Keeps the page by reference, so the page must outlive the builder. The globals pointer may be
// null; captions are then created but not registered.
class ComparisonBuilder {
public:
    ComparisonBuilder(C& page, SceneGlobals* globals) : page_(page), globals_(globals) {}

    // A section: content at child 0, heading at child 1.
    engine::Transform* Section(engine::Transform* parent, const char* name,
                               const std::string& heading, C::ObjectRef C::*field = nullptr) {
        // Content is created before Heading, and that order gives them indexes 0 and 1. The
        // content transform is returned, not the section, so callers can add rows to it directly.
        engine::GameObject* section = MakeUi(name, parent);
        section->tag = PanelSectionTag;
        engine::Transform* content = MakeUi("Content", section->transform())->transform();
        engine::GameObject* title = MakeUi("Heading", section->transform());
        title->tag = PanelHeadingTag;
        Caption(title->transform(), heading);
        // The field is optional: the bodies and quantities sections pass none, while the spectral,
        // Yerkes and orbit sections are stored and later hidden through it.
        if (field != nullptr) {
            page_.*field = section;
        }
        return content;
    }

    engine::GameObject* Row(engine::Transform* parent, const std::string& name) {
        engine::GameObject* row = MakeUi(name, parent);
        row->tag = PanelRowTag;
        return row;
    }

    // Creates both halves of the caption and switches the plain one off, leaving the rich one to
    // be seen.
    void Caption(engine::Transform* parent, const std::string& english) {
        const LabelPair pair = MakeNamedLabelPair(parent, english);
        pair.plain->gameObject()->SetActive(false);
        if (globals_ != nullptr) {
            RegisterLabels(*globals_, pair);
        }
    }

    // A plain label; with a rich copy the copy is the one shown until a language asks for
    // the plain label.
    ui::Text* Label(engine::Transform* parent, const std::string& name, C::TextRef& plain,
                    C::RichRef* rich = nullptr, const std::string& richName = "") {
        // The plain label is stored in its field even when a rich copy hides it, so both stay
        // reachable. Without a rich target the plain label stays active.
        auto* label = MakeUi(name, parent)->AddComponent<ui::Text>();
        plain = label;
        if (rich != nullptr) {
            label->gameObject()->SetActive(false);
            *rich = MakeUi(richName, parent)->AddComponent<ui::RichText>();
        }
        return label;
    }

    // Looks the field up in C::LabelCopies(). A match takes both object names from that entry and
    // builds the hidden plain label with its rich copy; otherwise a single visible label named
    // "Label" is made.
    ui::Text* Copied(engine::Transform* parent, C::TextRef C::*plain) {
        for (const C::LabelCopy& copy : C::LabelCopies()) {
            if (copy.plain == plain) {
                return Label(parent, copy.plainName, page_.*plain, &(page_.*copy.rich),
                             copy.richName);
            }
        }
        return Label(parent, "Label", page_.*plain);
    }

    ui::Image* Image(engine::Transform* parent, const char* name, C::ImageRef* field) {
        auto* image = MakeUi(name, parent)->AddComponent<ui::Image>();
        if (field != nullptr) {
            *field = image;
        }
        return image;
    }

    engine::GameObject* Object(engine::Transform* parent, const char* name, C::ObjectRef& field) {
        engine::GameObject* object = MakeUi(name, parent);
        field = object;
        return object;
    }

    C& page() { return page_; }

private:
    C& page_;
    SceneGlobals* globals_;
};

// Holds the object names and page fields of one compared body, so both bodies go through the same
// code in BuildBodies.
struct BodySide {
    const char* row;
    const char* image;
    const char* large;
    C::ImageRef C::*imageField;
    C::ImageRef C::*largeField;
    C::ImageRef C::*icon;
    C::TextRef C::*kind;
    C::TextRef C::*subkind;
};

void BuildBodies(ComparisonBuilder& build, engine::Transform* parent) {
    static const BodySide sides[] = {
        {"SelectedBody", "Component1", "Object1ImageComp", &C::Component1, &C::Object1ImageComp,
         &C::CompTypeIcon, &C::CompTypeValueLabel, &C::CompSubTypeValueLabel},
        {"ReferenceBody", "Component2", "Object2ImageComp", &C::Component2, &C::Object2ImageComp,
         &C::CompareCompTypeIcon, &C::CompareCompTypeValueLabel, &C::CompareCompSubTypeValueLabel},
    };
    engine::Transform* content = build.Section(parent, "BodiesSection", "Compared with");
    C& page = build.page();
    for (const BodySide& side : sides) {
        // Each body row gets its children in a fixed order: the holder, the type icon, then the
        // kind and subkind labels, with their rich copies where the page lists them.
        engine::Transform* row = build.Row(content, side.row)->transform();
        // The body's name is the third child of its image's parent.
        engine::Transform* holder = MakeUi("Body", row)->transform();
        build.Image(holder, side.image, &(page.*side.imageField));
        build.Image(holder, side.large, &(page.*side.largeField));
        // The two images above take indexes 0 and 1, which puts the name at index 2. Adding a
        // child to the holder before this line would move it.
        MakeUi("Name", holder)->AddComponent<ui::Text>();
        build.Image(row, "TypeIcon", &(page.*side.icon));
        build.Copied(row, side.kind);
        build.Copied(row, side.subkind);
    }
}

// A quantity row: caption, then per side an icon (mass class sprite or thermometer) and the
// value with its rich copy.
void BuildQuantities(ComparisonBuilder& build, engine::Transform* parent) {
    engine::Transform* content = build.Section(parent, "QuantitiesSection", "Properties");
    C& page = build.page();
    // The row list comes from the page, so the order of C::RowFields() is also the order of the
    // rows on screen.
    for (const C::RowField& field : C::RowFields()) {
        C::Row& row = page.*field.row;
        engine::GameObject* object = build.Row(content, field.name);
        row.row = object;
        build.Caption(object->transform(), CaptionOf(field.row));
        const std::string name = field.name;
        // Side 1 fills Value1 and RichValue1, side 2 fills Value2 and RichValue2. Each side has
        // its own holder, "Side1" or "Side2", created after the caption.
        for (int side = 1; side <= 2; ++side) {
            engine::Transform* holder =
                MakeUi("Side" + std::to_string(side), object->transform())->transform();
            ui::Image* icon = MakeUi("Icon", holder)->AddComponent<ui::Image>();
            C::TextRef& value = side == 1 ? row.Value1 : row.Value2;
            C::RichRef& rich = side == 1 ? row.RichValue1 : row.RichValue2;
            const std::string digit = std::to_string(side);
            // The names join the row name, the kind and the side: a row named "X" gets "XValue2"
            // and "XRichValue2" for side 2.
            build.Label(holder, name + "Value" + digit, value, &rich, name + "RichValue" + digit);
            // Only the planet temperature row stores its icons in page fields. The icons of the
            // other rows can be reached only through the tree, as the first child of their side's
            // holder.
            if (field.row == &C::PlanetTempComp) {
                (side == 1 ? page.ThermoBarComp1 : page.ThermoBarComp2) = icon;
            }
        }
        // Quantity rows start inactive, so a row stays unseen until it is switched on. The zone
        // row below is not hidden here.
        object->SetActive(false);
    }
    // Label and value of side 1 come first, then those of side 2. The row has no fixed caption,
    // since its labels are page fields themselves.
    engine::Transform* zone = build.Row(content, "ZoneClassRow")->transform();
    for (C::TextRef C::*label : {&C::ZoneClassCompLabel1, &C::ZoneClassCompValue1,
                                 &C::ZoneClassCompLabel2, &C::ZoneClassCompValue2}) {
        build.Copied(zone, label);
    }
}

// Lists the fields of one side of the spectral row in the order they are laid out: first image and
// block, separator, second image and block.
struct SpectralSide {
    C::ImageRef C::*base1Image;
    C::ObjectRef C::*base1;
    C::ObjectRef C::*separator;
    C::ImageRef C::*base2Image;
    C::ObjectRef C::*base2;
};

// A class block: its type label, then its first and last sub-classes.
void ClassBlock(engine::Transform* parent, const char* name, C::ObjectRef& field) {
    // Only the block is stored. Its three texts are reached by index, 0 for the type, 1 for the
    // first and 2 for the last sub-class, so their order must not change.
    engine::GameObject* block = MakeUi(name, parent);
    field = block;
    for (const char* label : {"Type", "First", "Last"}) {
        MakeUi(label, block->transform())->AddComponent<ui::Text>();
    }
}

void BuildClasses(ComparisonBuilder& build, engine::Transform* parent) {
    static const SpectralSide sides[] = {
        {&C::Base1ImageComp, &C::Base1Comp, &C::BaseSepComp, &C::Base2ImageComp, &C::Base2Comp},
        {&C::Base1ImageCompareComp, &C::Base1CompareComp, &C::BaseSepCompareComp,
         &C::Base2ImageCompareComp, &C::Base2CompareComp},
    };
    C& page = build.page();
    engine::Transform* spectral =
        build.Section(parent, "SpTypeComp", "Spectral type", &C::SpTypeComp);
    for (const SpectralSide& side : sides) {
        engine::Transform* row = build.Row(spectral, "SpectralRow")->transform();
        build.Image(row, "Base1Image", &(page.*side.base1Image));
        ClassBlock(row, "Base1", page.*side.base1);
        // Both separator texts are children of the stored object, so switching it off hides the
        // two together. "/" is child 0 and "-" is child 1.
        engine::GameObject* separator = build.Object(row, "BaseSep", page.*side.separator);
        MakeUi("Slash", separator->transform())->AddComponent<ui::Text>()->text = "/";
        MakeUi("Other", separator->transform())->AddComponent<ui::Text>()->text = "-";
        build.Image(row, "Base2Image", &(page.*side.base2Image));
        ClassBlock(row, "Base2", page.*side.base2);
    }
    // Works through the field that Section filled above, so it has to come after that call.
    page.SpTypeComp->SetActive(false);

    engine::Transform* yerkes = build.Section(parent, "YerkesComp", "Yerkes class", &C::YerkesComp);
    // The two Yerkes rows share one name; the first belongs to the selected body and the second to
    // the reference. The code labels are plain, while the descriptions go through Copied and may
    // get a rich copy.
    engine::Transform* selected = build.Row(yerkes, "YerkesRow")->transform();
    build.Label(selected, "YerkesCodeCompLabel", page.YerkesCodeCompLabel);
    build.Copied(selected, &C::YerkesDescriptionCompLabel);
    engine::Transform* reference = build.Row(yerkes, "YerkesRow")->transform();
    build.Label(reference, "YerkesCodeCompareCompLabel", page.YerkesCodeCompareCompLabel);
    build.Copied(reference, &C::YerkesDescriptionCompareCompLabel);
    page.YerkesComp->SetActive(false);
}

void BuildOrbits(ComparisonBuilder& build, engine::Transform* parent) {
    C& page = build.page();
    engine::Transform* orbits = build.Section(parent, "OrbitComp", "Orbit", &C::OrbitComp);
    struct Side {
        const char* name;
        C::TextRef C::*body;
        C::TextRef C::*data;
        C::RectRef C::*ellipse;
        const char* ellipseName;
    };
    static const Side sides[] = {
        {"Object1Orbit", &C::Object1OrbitTextComp, &C::Object1DataLabel,
         &C::ObjectEccentricity1Comp, "ObjectEccentricity1Comp"},
        {"Object2Orbit", &C::Object2OrbitTextComp, &C::Object2DataLabel,
         &C::ObjectEccentricity2Comp, "ObjectEccentricity2Comp"},
    };
    for (const Side& side : sides) {
        engine::Transform* row = build.Row(orbits, side.name)->transform();
        build.Label(row, "OrbitText", page.*side.body);
        build.Label(row, "DataLabel", page.*side.data);
        engine::GameObject* ellipse = MakeUi(side.ellipseName, row);
        ellipse->AddComponent<ui::EllipseOutline>();
        // The page keeps the ellipse's rectangle, not its outline component.
        page.*side.ellipse = ellipse->GetComponent<ui::RectTransform>();
    }
    page.OrbitComp->SetActive(false);
}

}  // namespace

// Both globals and panel may be null: without globals captions are not registered, and without a
// panel or its compare button no listener is added.
InfoPanelComparison* BuildInfoPanelComparison(engine::Transform* canvas, SceneGlobals* globals,
                                              Orvenna::InfoPanel* panel) {
    engine::GameObject* view = MakeUi(std::string(C::ViewName) + "View", canvas);
    // The page sits before the view so that it starts with the view's first showing.
    auto* page = view->AddComponent<InfoPanelComparison>();
    view->AddComponent<ui::View>()->viewName = C::ViewName;
    ComparisonBuilder build(*page, globals);
    engine::Transform* content = MakeUi("ComparisonContent", view->transform())->transform();
    BuildBodies(build, content);
    BuildQuantities(build, content);
    BuildClasses(build, content);
    BuildOrbits(build, content);
    ui::Views::BindShow(page, appsignals::UI, C::ViewName, C::ViewName);
    // The information panel's compare button opens the page.
    if (auto* button = panel && panel->CompareButton
                           ? panel->CompareButton->GetComponent<ui::Button>()
                           : nullptr) {
        // The button sends the same signal and view name that BindShow was given, so a tap and any
        // other sender open the page by one route. The listener captures nothing and so depends on
        // neither the page nor the panel.
        button->onClick.AddListener([] { ui::Signals::Send(appsignals::UI, C::ViewName); });
    }
    view->SetActive(false);
    return page;
}

}  // namespace scenes
