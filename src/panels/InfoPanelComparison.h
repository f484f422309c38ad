#pragma once

#include <string>
#include <vector>

#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna {

// The comparison page of the information panel: the selected body of the current system next
// to a reference body chosen by kind from HalcyraGlobals::ComparisonItems, quantity by
// quantity, with both kinds, spectral and Yerkes classes and both orbits to scale. Every
// reference is set in scene data; the page only reads the selection.
class InfoPanelComparison : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<ui::Text>;
    using RichRef = engine::Ref<ui::RichText>;
    using ImageRef = engine::Ref<ui::Image>;
    using RectRef = engine::Ref<ui::RectTransform>;

    // One quantity: the row shown or hidden whole, value 1 of the selected body and value 2
    // of the reference, each with its rich copy (StarMassCompValue1 is StarMassComp.Value1).
    struct Row {
        ObjectRef row;
        TextRef Value1, Value2;
        RichRef RichValue1, RichValue2;
    };

    // --- Bodies and kinds
    ImageRef Component1, Component2, Object1ImageComp, Object2ImageComp;
    TextRef CompTypeValueLabel, CompSubTypeValueLabel, CompareCompTypeValueLabel,
        CompareCompSubTypeValueLabel;
    RichRef CompTypeValueRichLabel, CompSubTypeValueRichLabel, CompareCompTypeValueRichLabel,
        CompareCompSubTypeValueRichLabel;
    ImageRef CompTypeIcon, CompareCompTypeIcon;

    // --- Quantity rows
    Row BlackBodyComp, StarMassComp, StarRadiusComp, LuminosityComp, BarPerComp, BarRotComp,
        TempComp, PlanetTempComp, PlanetMassComp, PlanetRadiusComp, PlanetDensityComp,
        StarOblatenessComp, BHCircumferenceComp, AgeComp, AxialTiltComp, MagStrComp, GravityComp,
        VolumeComp, MassClassComp;
    // Zone class captions and values.
    TextRef ZoneClassCompLabel1, ZoneClassCompLabel2, ZoneClassCompValue1, ZoneClassCompValue2;
    RichRef ZoneClassCompRichLabel1, ZoneClassCompRichLabel2, ZoneClassCompRichValue1,
        ZoneClassCompRichValue2;
    // Thermometers of the planet temperature row (filled images).
    ImageRef ThermoBarComp1, ThermoBarComp2;

    // --- Spectral type and Yerkes class
    ObjectRef SpTypeComp;
    ImageRef Base1ImageComp, Base2ImageComp, Base1ImageCompareComp, Base2ImageCompareComp;
    ObjectRef Base1Comp, Base2Comp, BaseSepComp, Base1CompareComp, Base2CompareComp,
        BaseSepCompareComp;
    ObjectRef YerkesComp;
    TextRef YerkesCodeCompLabel, YerkesDescriptionCompLabel, YerkesCodeCompareCompLabel,
        YerkesDescriptionCompareCompLabel;
    RichRef YerkesDescriptionCompRichLabel, YerkesDescriptionCompareCompRichLabel;

    // --- Orbits
    ObjectRef OrbitComp;
    TextRef Object1OrbitTextComp, Object2OrbitTextComp, Object1DataLabel, Object2DataLabel;
    // Rectangles carrying an ellipse outline.
    RectRef ObjectEccentricity1Comp, ObjectEccentricity2Comp;

    // The rows by name, in the order of the page.
    struct RowField {
        const char* name;
        Row InfoPanelComparison::*row;
    };
    static const std::vector<RowField>& RowFields();
    // The other labels the page writes with a rich copy: the copy is named like the label
    // with "Rich" before its last word.
    struct LabelCopy {
        const char* plainName;
        const char* richName;
        TextRef InfoPanelComparison::*plain;
        RichRef InfoPanelComparison::*rich;
    };
    static const std::vector<LabelCopy>& LabelCopies();

    // --- Own state, kept for the unit switches
    ComponentPtr savedSC, savedSCcomp;

    // The view that shows the page, and the "UI" signal that opens it.
    static constexpr const char* ViewName = "InfoPanelComparison";
    static constexpr const char* SolarSystem = "The Solar System";
    // The Moon's orbit in astronomical units, for a reference whose axis is in kilometres.
    static constexpr float MoonOrbitAU = 0.002569f;

    // How one body image is set: the sprite looked up by name, its size delta, its colour.
    struct BodyImage {
        std::string name;
        float size = 0;
        bool moon = false;
        // Colour the image takes; white unless the rule gives one.
        engine::Color color = engine::Color::white();
    };
    // The reference a selected body is compared with: the entry of ComparisonItems and the
    // component looked up in it, with both images.
    struct ReferenceChoice {
        BodyImage image1, image2;
        int index = 0;
        std::string component;
    };
    static ReferenceChoice ChooseReference(const SystemComponent& body, const ObjectInfo& system);
    // The reference body of a choice; null when the reference data does not hold it.
    static ComponentPtr FindReference(const ReferenceChoice& choice);

    // The ellipse of an orbit with that eccentricity at that scale.
    struct Ellipse {
        engine::Vector2 size;
        // Only moved for an eccentric orbit.
        bool moved = false;
        engine::Vector2 position;
        bool coloured = false;
        engine::Color color;
    };
    static Ellipse OrbitEllipse(float eccentricity, float scale);
    // The size an orbit is drawn to scale by: an axis, a mean of its bounds, or 0.
    static float OrbitSize(const SystemComponent& body);
    // Scales of the selected and reference orbits: the larger gets 1.
    static std::pair<float, float> OrbitScales(float selected, float reference);

    void Start() override;
    virtual void CreateComparison();
    void ComparisonComponentParse(const std::vector<ComponentPtr>& list);
    void CheckComponent(ui::Image* image, const std::string& imageName, int size, bool isMoon);
    void GetComponentType(const SystemComponent& component, ui::Text* kindLabel,
                          ui::Text* subkindLabel, ui::Image* kindIcon);
    void SwitchMass();
    void SwitchRadius();
    void SetOrbitDataLabel(const SystemComponent& body, ui::Text* label, ui::RectTransform* ellipse,
                           float scale);

private:
    void Compare(const ComponentPtr& selected);
    void FillPage(const SystemComponent& s, const SystemComponent& r);
    void SetImage(ui::Image* image, const BodyImage& rule);
    void SetKindText(ui::Text* label, const std::string& text);
    // The rich copy of a label the page writes; null for one without a copy.
    ui::RichText* RichOf(const ui::Text* label) const;
    void Sync(ui::Text* label);
    void Write(ui::Text* label, const std::string& text);
    void WriteRow(const Row& row, const std::string& v1, const std::string& v2);
    void ShowRow(const Row& row, bool shown);

    // Rows of the page, in the order they are filled.
    void FillQuantities(const SystemComponent& s, const SystemComponent& r);
    void FillPlanetMass(const SystemComponent& s, const SystemComponent& r);
    void FillPlanetRadius(const SystemComponent& s, const SystemComponent& r);
    void FillCircumference(const SystemComponent& s, const SystemComponent& r);
    void FillMassClass(const SystemComponent& s, const SystemComponent& r);
    void FillTemperature(const SystemComponent& s, const SystemComponent& r);
    void PlanetTemperatureStep(const SystemComponent& s, const SystemComponent& r);
    void FillZoneClass(const SystemComponent& s, const SystemComponent& r);
    void FillSpectralAndYerkes(const SystemComponent& s, const SystemComponent& r);
    void FillOrbits(const SystemComponent& s, const SystemComponent& r);
};

}  // namespace Orvenna
