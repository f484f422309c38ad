// One body's sections: the entry, the kind dispatch with its type lines and icon, and the
// planet type rows.

#include <string>

#include "core/CommonGlobals.h"
#include "panels/ComponentKinds.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelStrings.h"
#include "panels/PanelShared.h"

namespace Orvenna {

namespace {

using panels::IsSet;
using panels::KindRow;

template <class List>
NullableString Tr(const List& list, const NullableString& name) {
    return CommonGlobals::GetNomenclatorTranslation(list, name);
}

NullableString Simbad(const NullableString& name) {
    return Tr(CommonGlobals::simbadTypes, name);
}

// Every "Xray" of a type as the object-type list spells it.
std::string XrayAsListed(std::string type) {
    static const std::string from = "Xray";
    static const std::string to = "X-ray Binary";
    // The search resumes behind the inserted text, so a replacement is not scanned again. "Xray"
    // becomes "X-ray Binary", and a type without the word comes back unchanged.
    for (std::size_t at = type.find(from); at != std::string::npos;
         at = type.find(from, at + to.size())) {
        type.replace(at, from.size(), to);
    }
    return type;
}

}  // namespace

void InfoPanel::ShowRow(const ObjectRef& section, int row, bool shown) {
    panels::SetShown(panels::Row(section.get(), row), shown);
}

// Takes a member pointer rather than a label so that RichCopyOf can find the rich copy that
// belongs to it. Either label may be missing: the plain one is tested first, and a field without a
// rich copy yields a null member pointer.
void InfoPanel::ClearLabel(TextRef InfoPanel::*plain) {
    if (ui::Text* label = (this->*plain).get()) {
        label->text.clear();
    }
    if (RichRef InfoPanel::*rich = RichCopyOf(plain); rich && (this->*rich)) {
        (this->*rich)->SetText("");
    }
}

// Needed after code has written straight to the plain label's text, as FillPlanetTypeRows does,
// because such a write does not reach the rich copy.
void InfoPanel::SyncLabel(TextRef InfoPanel::*plain) {
    RichRef InfoPanel::*rich = RichCopyOf(plain);
    CommonGlobals::SyncTexts((this->*plain).get(), rich ? (this->*rich).get() : nullptr);
}

void InfoPanel::CreateComponentInfo(ComponentPtr comp, ComponentPtr massCenter) {
    if (!comp) {
        return;
    }
    // FavouriteOfSelection reads this later to build the entry of a selected body. A null
    // component has returned above, so the body remembered before it stays.
    savedSC = comp;
    // All three are hidden first because SetStellarKind and SetPlanetaryKind only ever show a
    // section; without this the sections of the previous body would stay open.
    for (const ObjectRef* section :
         {&StellarInfoSection, &PlanetaryInfoSection, &PlanetOrbitalInfoSection}) {
        panels::SetShown(*section, false);
    }
    // The match ignores case and accepts the word anywhere in the type, so "Natural" sets the
    // flag. A missing type counts as empty text and clears it.
    naturalComp = panels::LowerCase(comp->TYPE.value_or("")).find("natural") != std::string::npos;
    // Undoes the black tint that DispatchStar gives a mass centre; otherwise the next body's icon
    // would be drawn black too.
    if (StellarTypeIcon) {
        StellarTypeIcon->color = engine::Color(1, 1, 1, 1);
    }
    // Must come before FillPlanetTypeRows: it writes the subtype line and the icon by kind, and
    // the planet rows then keep or replace them depending on the planet type.
    DispatchKind(*comp);
    FillPlanetTypeRows(*comp);
    FillStellarSizeRows(*comp);
    FillDiscoveryRows(*comp);
    FillPlanetSizeRows(*comp);
    FillStellarFieldRows(*comp);
    FillMassClassAndEarth(*comp);
    FillTemperatureRows(*comp);
    FillZoneClass(*comp);
    FillRedshiftAndBlackBody(*comp);
    FillCatalogList(comp->CATALOGS);
    FillSpectralType(*comp);
    FillYerkesAndLuminosity(*comp);
    FillLuminosityRow(*comp);
    FillPeculiarities(*comp);
    FillComponentAstrometry(*comp);
    FillBarycentricRows(*comp);
    FillOrbitDiagram(*comp, massCenter);
}

// Fills the icon and both type lines even when showSection is false; in that case the section's
// visibility and stellarInfo are left as they were. An absent kind clears the first line, and an
// absent subtype writes empty text to the second.
void InfoPanel::SetStellarKind(engine::SpritePtr icon, const NullableString& kind,
                               const NullableString& subtype, bool showSection) {
    if (showSection) {
        panels::SetShown(StellarInfoSection, true);
        stellarInfo = true;
    }
    if (StellarTypeIcon) {
        StellarTypeIcon->sprite = std::move(icon);
    }
    if (kind) {
        SetLabel(&InfoPanel::MagnetarTypeValue, *kind);
    } else {
        ClearLabel(&InfoPanel::MagnetarTypeValue);
    }
    SetLabel(&InfoPanel::MagnetarSubTypeValue, subtype.value_or(""));
}

void InfoPanel::SetPlanetaryKind(engine::SpritePtr icon, const NullableString& subtype) {
    panels::SetShown(PlanetaryInfoSection, true);
    planetaryInfo = true;
    if (PlanetTypeIcon) {
        PlanetTypeIcon->sprite = std::move(icon);
    }
    // The kind goes on the subtype line alone. FillPlanetTypeRows, which runs next, leaves that
    // line standing for a body without a planet type, unless it is a brown dwarf.
    ClearLabel(&InfoPanel::PlanetTypeValueLabel);
    SetLabel(&InfoPanel::PlanetSubTypeValueLabel, subtype.value_or(""));
}

void InfoPanel::DispatchKind(const SystemComponent& comp) {
    const CommonGlobals* globals = CommonGlobals::Instance();
    const NullableString& type = comp.TYPE;
    const auto pin = [globals](std::size_t index) { return SpriteAt(globals->PinIcons, index); };
    const engine::SpritePtr starImage = SpriteAt(globals->SystemTypeImages, 0);
    // A missing type is dispatched as empty text. Each row ends in a return, and the lookups below
    // still receive the original nullable type.
    switch (panels::DispatchRow(type.value_or(""))) {
        case KindRow::Natural:
            SetPlanetaryKind(SpriteAt(globals->PlanetTypesIcons, panels::NaturalSatelliteIcon),
                             CommonGlobals::CommonStringAt(panels::CS::NaturalSatellite));
            return;
        case KindRow::Disk:
            // Two lookups in a row: the result of the object-type lookup is the key for the disk
            // list.
            SetPlanetaryKind(globals->DefaultDiskIcon, Tr(CommonGlobals::diskTypes, Simbad(type)));
            return;
        case KindRow::Magnetar:
            SetStellarKind(pin(panels::PinIcon::Magnetar), std::nullopt,
                           Tr(CommonGlobals::MagnetarTypes, Simbad(type)));
            return;
        // Shares the magnetar icon but fills both lines: the first names the magnetar group, the
        // second the body's own type. The Magnetar row above leaves the first line empty.
        case KindRow::SoftGammaRepeater:
            SetStellarKind(pin(panels::PinIcon::Magnetar),
                           Tr(CommonGlobals::MagnetarTypes, Simbad(std::string("Magnetar"))),
                           Tr(CommonGlobals::MagnetarTypes, Simbad(type)));
            return;
        case KindRow::Pulsar:
            // The pulsar list is searched with the raw type here, without the object-type lookup
            // that the magnetar rows do first.
            SetStellarKind(pin(panels::PinIcon::NeutronStar),
                           Tr(CommonGlobals::pulsarTypes, std::string("Neutron Star")),
                           Tr(CommonGlobals::pulsarTypes, type));
            return;
        case KindRow::Neutron:
            SetStellarKind(pin(panels::PinIcon::NeutronStar), std::nullopt,
                           Tr(CommonGlobals::pulsarTypes, type));
            return;
        case KindRow::BlackHole:
            SetStellarKind(pin(panels::PinIcon::BlackHole), std::nullopt, Simbad(type));
            return;
        case KindRow::Xray:
            SetStellarKind(DefaultXrayType, std::nullopt, Simbad(XrayAsListed(type.value_or(""))));
            return;
        case KindRow::Star:
            DispatchStar(comp, starImage);
            return;
        case KindRow::Other:
            SetStellarKind(starImage, std::nullopt, Simbad(type));
            return;
    }
}

void InfoPanel::DispatchStar(const SystemComponent& comp, const engine::SpritePtr& starImage) {
    // A body with a planet type is described by the planet type rows alone.
    if (IsSet(comp.PLANETTYPE)) {
        return;
    }
    // A missing type compares unequal to the text, so such a body takes the star branch.
    const bool massCentre = comp.TYPE == "Mass Center";
    // A body with a zone class is shown by its temperature rows instead.
    SetStellarKind(massCentre ? MassCenterSprite : starImage,
                   massCentre ? NullableString("") : Simbad(std::string("Star")), Simbad(comp.TYPE),
                   !IsSet(comp.ZONECLASS));
    // The tint lasts until CreateComponentInfo sets the icon back to white for the next body.
    if (massCentre && StellarTypeIcon) {
        StellarTypeIcon->color = engine::Color(0, 0, 0, 1);
    }
}

void InfoPanel::FillPlanetTypeRows(const SystemComponent& comp) {
    ui::Text* type = PlanetTypeValueLabel.get();
    ui::Text* subtype = PlanetSubTypeValueLabel.get();
    // Both labels are required before either is written, because the code below copies and
    // compares their texts.
    if (type == nullptr || subtype == nullptr) {
        return;
    }
    if (!IsSet(comp.PLANETTYPE)) {
        ClearLabel(&InfoPanel::PlanetTypeValueLabel);
        // Only a brown dwarf gets new text here. For other bodies the line keeps what DispatchKind
        // wrote, and the sync passes that on.
        if (comp.TYPE == "Brown Dwarf") {
            subtype->text = Tr(CommonGlobals::StarTypes, comp.TYPE).value_or("");
        }
        SyncLabel(&InfoPanel::PlanetSubTypeValueLabel);
        return;
    }
    // The type list is searched for "Rocky" where the data says "Terrestrial". The icon key below
    // is still built from the original word.
    const std::string listed = comp.PLANETTYPE == "Terrestrial" ? "Rocky" : *comp.PLANETTYPE;
    type->text = Tr(CommonGlobals::planetTypes, listed).value_or("");
    const std::string key = panels::PlanetIconKey(comp.PLANETTYPE, comp.PLANETSUBTYPE);
    if (!IsSet(comp.PLANETSUBTYPE)) {
        // With no subtype the type name moves down to the subtype line. The copy has to happen
        // before ClearLabel empties the type text.
        subtype->text = type->text;
        SyncLabel(&InfoPanel::PlanetSubTypeValueLabel);
        ClearLabel(&InfoPanel::PlanetTypeValueLabel);
        SearchPlanetTypeIcon(key, true);
        return;
    }
    // Set before the search so that it serves as the default: it stays when no sprite matches the
    // key and is replaced when one does.
    if (comp.PLANETTYPE == "Giant planet" && PlanetTypeIcon) {
        PlanetTypeIcon->sprite =
            SpriteAt(CommonGlobals::Instance()->PlanetTypesIcons, panels::GiantPlanetIcon);
    }
    SearchPlanetTypeIcon(key, false);
    subtype->text = Tr(CommonGlobals::planetSubTypes, comp.PLANETSUBTYPE).value_or("");
    // One name for both lines shows once, as the subtype.
    if (type->text == subtype->text) {
        type->text.clear();
    }
    SyncLabel(&InfoPanel::PlanetTypeValueLabel);
    SyncLabel(&InfoPanel::PlanetSubTypeValueLabel);
}

void InfoPanel::SearchPlanetTypeIcon(const std::string& key, bool terrestrialRule) {
    if (!PlanetTypeIcon) {
        return;
    }
    // Every match replaces the one before: the last in list order wins.
    for (const engine::SpritePtr& sprite : CommonGlobals::Instance()->PlanetTypesIcons) {
        if (!sprite) {
            continue;
        }
        // Names are compared in lower case, so the key must be in lower case as well. The prefix
        // may run either way: key "terrestrial" meets a sprite "Terrestrial_2", and key "ice
        // giant" meets a sprite "Ice". The "Barren" test uses the sprite's original spelling and
        // applies only when the caller allows it.
        const std::string name = panels::LowerCase(sprite->name);
        const bool matches =
            name.starts_with(key) || key.starts_with(name) ||
            (terrestrialRule && key == "terrestrial" && sprite->name.starts_with("Barren"));
        if (matches) {
            PlanetTypeIcon->sprite = sprite;
        }
    }
}

}  // namespace Orvenna
