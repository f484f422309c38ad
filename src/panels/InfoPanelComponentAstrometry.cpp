// A component's catalogue list and its position with the small image of the object.

#include <string>

#include "core/CommonGlobals.h"
#include "panels/ComponentKinds.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelStrings.h"
#include "panels/InfoPanelTexts.h"

namespace Orvenna {

namespace {

namespace CS = panels::CS;

// An index past the end gives a null sprite instead of reading outside the list.
engine::SpritePtr PinIcon(std::size_t index) {
    const auto& icons = CommonGlobals::Instance()->PinIcons;
    return index < icons.size() ? icons[index] : nullptr;
}

}  // namespace

void InfoPanel::FillComponentAstrometry(const SystemComponent& comp) {
    // A right ascension hour of 0 counts as no position and hides the whole section.
    if (comp.RAJ2000_h == 0) {
        panels::SetShown(AstrometrySection, false);
        return;
    }
    astrometryInfo = true;
    panels::SetShown(AstrometrySection, true);
    // Without a record the distance passed on is 0.
    const float distance = Record() ? Record()->DISTANCE_PC : 0.0f;
    SetLabel(
        &InfoPanel::AstrometryDataLabel,
        panels::AstrometryText(comp, distance, CommonGlobals::CommonStringAt(CS::RightAscension),
                               CommonGlobals::CommonStringAt(CS::Declination),
                               CommonGlobals::CommonStringAt(CS::Parallax)));
    if (AstrometryStarText) {
        AstrometryStarText->text = comp.NAME.value_or("");
    }
    ui::Image* image = AstrometryStarImage.get();
    if (image == nullptr) {
        return;
    }
    // Tint from the spectral class. It lasts just for the general image; the compact objects below
    // reset it.
    image->color = CommonGlobals::GetColor(comp.BASE1);
    const std::string type = comp.TYPE.value_or("");
    const std::string lower = panels::LowerCase(type);
    engine::SpritePtr compact;
    // The order matters: black holes are tested first, then the exact magnetar types, then any
    // type containing "pulsar" or "neutron".
    if (panels::IsBlackHoleType(type)) {
        compact = DefaultBHSprite;
    } else if (type == "Magnetar" || type == "Soft Gamma Repeater") {
        compact = PinIcon(panels::PinIcon::Magnetar);
    } else if (lower.find("pulsar") != std::string::npos ||
               lower.find("neutron") != std::string::npos) {
        compact = PinIcon(panels::PinIcon::NeutronStar);
    } else {
        // Returns early so that the tint set above survives. An empty image list clears the
        // sprite.
        const auto& images = CommonGlobals::Instance()->SystemTypeImages;
        image->sprite = images.empty() ? nullptr : images[0];
        return;
    }
    image->sprite = compact;
    // White leaves the icon's own colours unchanged, since an image's colour multiplies its
    // sprite.
    image->color = engine::Color(1, 1, 1, 1);
}

}  // namespace Orvenna
