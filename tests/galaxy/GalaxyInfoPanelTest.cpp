/*
 * Sends the UI signal with the info panel's view name, after saving a catalogued object as the
 * selection, and checks that the view found under that name shows the object's distance and type.
 */
#include <gtest/gtest.h>

#include <string>

#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/GalaxySelectionRecord.h"
#include "model/AppSignals.h"
#include "panels/InfoPanel.h"
#include "platform/ui/Signals.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"

namespace {

using Orvenna::InfoPanel;

class GalaxyInfoPanelTest : public GalaxySceneFixture {};

// The galaxy scene's own panel opens on the picked object, as the pin's tap saves it.
TEST_F(GalaxyInfoPanelTest, TheSignalOpensThePanelOnThePickedObject) {
    OpenOn("Pleiades");
    // The record is saved before the signal goes out, because the panel opens on what the save
    // holds at that moment.
    Orvenna::GalaxyScene::SaveSelection(Catalogued("Pleiades"));
    ui::Signals::Send(appsignals::UI, InfoPanel::ViewName);
    ui::View* view = ui::Views::Find(InfoPanel::ViewName);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    // Visibility is expected at once, but the labels are read after one frame.
    engine::Loop::Step();
    auto* panel = view->gameObject()->GetComponent<InfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->scene()->name(), InfoPanel::GalaxyScene);
    ASSERT_TRUE(panel->DistanceValue);
    EXPECT_NE(panel->DistanceValue->text.find("136"), std::string::npos)
        << panel->DistanceValue->text;
    ASSERT_TRUE(panel->ObjectTypeValue);
    EXPECT_FALSE(panel->ObjectTypeValue->text.empty());
    // A galaxy-side object has no components to list.
    ASSERT_TRUE(panel->ComponentsSection);
    EXPECT_FALSE(panel->ComponentsSection->activeSelf());
}

}  // namespace
