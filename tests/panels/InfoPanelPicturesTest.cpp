// The orbit diagram and the thermometer drawn from the panel as it was filled.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "panels/ComponentPanelFixture.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/Image.h"
#include "scenes/InfoPanelPictures.h"

namespace {

using namespace componentfixture;

class InfoPanelPicturesTest : public ComponentPanelFixture {
protected:
    // The texel under a point of the panel's canvas, whose origin is the picture's centre.
    static engine::Color At(const engine::Texture& picture, float x, float y) {
        return picture.GetPixel(static_cast<int>(std::lround(x + picture.width() * 0.5f)),
                                static_cast<int>(std::lround(y + picture.height() * 0.5f)));
    }

    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
               std::abs(a.b - b.b) < 0.01f;
    }
};

TEST_F(InfoPanelPicturesTest, TheOrbitIsDrawnWhereThePanelPlacedIt) {
    ComponentPtr planet = Planet("Sys b", "Giant planet", "Gas giant");
    planet->ECCENTRICITY = 0.5f;
    planet->SMAXIS_AU = 2;
    Show(planet);
    const std::unique_ptr<engine::Texture> picture = scenes::OrbitDiagramPicture(*panel);
    ASSERT_NE(picture, nullptr);
    // e = 0.5: an ellipse of 525 x 325 centred at x = -125.
    const engine::Color orbit =
        panel->PlanetObjectEccentricity->GetComponent<ui::EllipseOutline>()->outlineColor;
    const engine::Color background = At(*picture, 0, 200);
    EXPECT_FALSE(Near(orbit, background));
    EXPECT_TRUE(Near(At(*picture, -125, 162.5f), orbit));
    EXPECT_TRUE(Near(At(*picture, -125, -162.5f), orbit));
    EXPECT_TRUE(Near(At(*picture, -125 - 262.5f, 0), orbit));
    EXPECT_TRUE(Near(At(*picture, -125, 100), background)) << "inside the ellipse";
    EXPECT_TRUE(Near(At(*picture, -450, 0), background)) << "left of it";
    // The host in its tint at the left focus (206.2 from the centre), the body at the orbit's
    // right end.
    const engine::Color host = panel->PlanetStar1Icon->GetComponent<ui::Image>()->color;
    EXPECT_TRUE(Near(At(*picture, -125 - 206.2f, 0), host));
    const engine::Transform* marker = panel->PlanetEccentricityLine1->transform()->GetChild(0);
    EXPECT_TRUE(Near(At(*picture, -125 + 262.5f, 0),
                     marker->gameObject()->GetComponent<ui::Image>()->color));
}

TEST_F(InfoPanelPicturesTest, TheThermometerIsFilledToItsAmount) {
    ComponentPtr planet = Planet("Warm", "Terrestrial");
    planet->EST_TEMPERATURE = 288;
    Show(planet);
    const std::unique_ptr<engine::Texture> picture = scenes::ThermometerPicture(*panel);
    ASSERT_NE(picture, nullptr);
    const float fill = panel->ThermoBar->fillAmount();
    ASSERT_GT(fill, 0.1f);
    ASSERT_LT(fill, 0.9f);
    const int x = picture->width() / 2;
    const engine::Color below =
        picture->GetPixel(x, static_cast<int>(picture->height() * (fill - 0.1f)));
    const engine::Color above =
        picture->GetPixel(x, static_cast<int>(picture->height() * (fill + 0.1f)));
    const engine::Color top = picture->GetPixel(x, picture->height() - 10);
    EXPECT_FALSE(Near(below, above));
    EXPECT_TRUE(Near(above, top)) << "empty above the fill";
}

TEST_F(InfoPanelPicturesTest, NothingIsDrawnForWhatThePanelHides) {
    // A star: no orbit section and no thermometer.
    ComponentPtr star = Body("Sys A", "Star");
    star->EST_TEMPERATURE = 5772;
    Show(star);
    EXPECT_EQ(scenes::OrbitDiagramPicture(*panel), nullptr);
    EXPECT_EQ(scenes::ThermometerPicture(*panel), nullptr);
}

}  // namespace
