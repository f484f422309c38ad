#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "panels/InfoPanelFixture.h"
#include "panels/InfoPanelParts.h"
#include "platform/ui/Button.h"

namespace componentfixture {

using Orvenna::InfoPanel;
using Label = engine::Ref<ui::Text> InfoPanel::*;
using Rich = engine::Ref<ui::RichText> InfoPanel::*;

// A body as the record parser leaves it before any value: masses and radii of 1 and a period
// of 100 days stand for none.
inline ComponentPtr Body(const std::string& name, const std::string& type) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    body->BASE1 = "G";
    body->MASS_SOL = body->RADIUS_SOL = body->MASS_EARTH = body->RADIUS_EARTH = 1.0f;
    body->MASS_JUPITER = body->RADIUS_JUPITER = body->RADIUS_KM = 1.0f;
    body->PERIOD_DAYS = 100.0f;
    return body;
}

inline ComponentPtr Planet(const std::string& name, const std::string& planetType,
                           const std::string& subtype = "") {
    ComponentPtr planet = Body(name, "Planet");
    // A planet has no spectral class; with one, the temperature step hides its section.
    planet->BASE1.reset();
    planet->PLANETTYPE = planetType;
    if (!subtype.empty()) {
        planet->PLANETSUBTYPE = subtype;
    }
    return planet;
}

// The panel opened on one body of a small system, and how its rows read.
class ComponentPanelFixture : public InfoPanelFixture {
protected:
    // Opens the panel on a system of one star, with the body as its only planet (or the
    // body itself when it is no planet or moon), selected.
    void Show(const ComponentPtr& body, const std::string& systemName = "Sys",
              float distancePc = 0) {
        ObjectInfo record;
        record.NAME = systemName;
        record.SYSTEMTYPE = "Single Star";
        record.DISTANCE_PC = distancePc;
        if (body->TYPE == "Planet" || body->TYPE == "Natural" || body->TYPE == "Debris Disk") {
            ComponentPtr star = Body("Sys A", "Star");
            star->CHILDREN = std::vector<ComponentPtr>{body};
            record.COMPONENT = std::vector<ComponentPtr>{star};
        } else {
            record.COMPONENT = std::vector<ComponentPtr>{body};
        }
        ASSERT_NE(Open(record, body->NAME.value_or("")), nullptr);
        ASSERT_TRUE(panel->savedSC);
        ASSERT_EQ(panel->savedSC->NAME, body->NAME);
    }

    std::string Text(Label plain) const {
        const Rich rich = InfoPanel::RichCopyOf(plain);
        return Shown(panel.get()->*plain, rich ? panel.get()->*rich : engine::Ref<ui::RichText>());
    }

    // One label and the text it should read.
    struct Reads {
        Label label;
        std::string text;
    };
    // Checks every label of the list; a failure names the label by its place in the list.
    void ExpectTexts(const std::vector<Reads>& expected, const std::string& what = "") const {
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(Text(expected[k].label), expected[k].text) << what << " label #" << k;
        }
    }

    bool StellarRow(int k) const {
        return IsShown(Orvenna::panels::Row(panel->StellarInfoSection.get(), k));
    }
    bool PlanetRow(int k) const {
        return IsShown(Orvenna::panels::Row(panel->PlanetaryInfoSection.get(), k));
    }

    // Checks that each listed row of a section is shown (or hidden).
    void ExpectStellarRows(std::initializer_list<int> rows, bool shown) const {
        for (int row : rows) {
            EXPECT_EQ(StellarRow(row), shown) << "stellar row " << row;
        }
    }
    void ExpectPlanetRows(std::initializer_list<int> rows, bool shown) const {
        for (int row : rows) {
            EXPECT_EQ(PlanetRow(row), shown) << "planetary row " << row;
        }
    }

    void TapSwitch(const char* name) {
        const int row = std::string(name) == "SwitchMass" ? InfoPanel::PlanetMassRow
                                                          : InfoPanel::PlanetRadiusRow;
        engine::GameObject* rowObject =
            Orvenna::panels::Row(panel->PlanetaryInfoSection.get(), row);
        for (int k = 0; k < rowObject->transform()->childCount(); ++k) {
            engine::GameObject* child = rowObject->transform()->GetChild(k)->gameObject();
            if (child->name == name) {
                child->GetComponent<ui::Button>()->Press();
                return;
            }
        }
        FAIL() << "no control " << name;
    }
};

}  // namespace componentfixture
