/*
 * Moves the sector view from cell to cell by direct calls, typed coordinates and tapped cube
 * faces, and checks what is fetched, saved and shown. The current cell lives in the sectorX,
 * sectorY and sectorZ globals, while the view's oldX, oldY and oldZ hold the cell fetched last;
 * comparing them decides whether CheckSector fetches or only rebuilds. Fetches fail here, so the
 * view falls back to the local database, and the tests count the logged errors to count the
 * fetches. A frame has to be stepped after a move before its result can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/HalcyraGlobals.h"
#include "platform/input/TouchSelectable.h"
#include "platform/ui/Text.h"
#include "sector/FloatingSpawnerSectorPyramids.h"
#include "sector/view/SectorViewFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using testing::ElementsAre;

// Logged once for each failed fetch, so its count in the log stands for the number of fetches
// made.
constexpr const char* kOffline = "Something went wrong, and returned error: ";

class SectorNavigationTest : public SectorViewFixture {
protected:
    // The cell and the distance are what the local list filters by; type and summary are the same
    // for every record.
    static ObjectInfo Local(std::string name, int x, int y, int z, float distance) {
        ObjectInfo record;
        record.NAME = std::move(name);
        record.SECTORX = x;
        record.SECTORY = y;
        record.SECTORZ = z;
        record.DISTANCE_PC = distance;
        record.SYSTEMTYPE = "Single Star";
        record.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Star", 1}};
        return record;
    }

    static std::vector<std::string> SavedNames() {
        std::vector<std::string> names;
        for (const Systems& s : save::Load<std::vector<Systems>>("CurrentSector")) {
            // A system without a name shows up as "?" instead of vanishing, so the number of
            // entries stays right.
            names.push_back(s.NAME.value_or("?"));
        }
        return names;
    }

    // Dereferences the optional label list without a check, so it may only be called once
    // CreateSector has filled it.
    static std::vector<std::string> Directions() {
        std::vector<std::string> texts;
        for (const auto& label : *Scene3Globals::directions) {
            texts.push_back(label->text);
        }
        return texts;
    }
};

TEST_F(SectorNavigationTest, LocalListHoldsTheCellsRecordsNearerThan700000Parsecs) {
    // "OtherCell" differs only in the sign of z. The limit itself is excluded: 699999.9f is stored
    // as 699999.875 and passes, while 700000.0f does not.
    HalcyraGlobals::LocalObjects = {
        Local("Near", 1, 0, -2, 4.2f), Local("OtherCell", 1, 0, 2, 4.2f),
        Local("JustInside", 1, 0, -2, 699999.9f), Local("Galaxy", 1, 0, -2, 700000.0f),
        Local("Further", 1, 0, -2, 2.5e6f)};
    ASSERT_TRUE(view->firstTime);
    view->UseLocalDatabase(1, 0, -2);
    EXPECT_FALSE(view->firstTime);
    EXPECT_THAT(SavedNames(), ElementsAre("Near", "JustInside"));
    const Systems first = save::Load<std::vector<Systems>>("CurrentSector")[0];
    EXPECT_EQ(first.DISTANCE_PC, 4.2f);
    EXPECT_EQ(first.SYSTEMTYPE, "Single Star");
    EXPECT_EQ(first.SYSTEMSUMMARY->Find("Star") != nullptr, true);

    // Before the local database is loaded the list is empty, and still saved.
    HalcyraGlobals::LocalObjects.clear();
    view->UseLocalDatabase(1, 0, -2);
    EXPECT_TRUE(SavedNames().empty());
}

TEST_F(SectorNavigationTest, OfflineFetchFallsBackAndShowsTheCell) {
    HalcyraGlobals::LocalObjects = {Local("Near", 2, -1, 0, 4.2f)};
    // Only x and y are set; z keeps its starting value of 0, which the label and the field below
    // confirm.
    Scene3Globals::sectorX = 2;
    Scene3Globals::sectorY = -1;
    view->GoToSector();
    engine::Loop::Step();
    EXPECT_EQ(log.Count(kOffline), 1u);
    EXPECT_EQ(view->SectorLabel->text, "(2,-1,0)");
    EXPECT_EQ(view->ChangeSectorX->text(), "2");
    EXPECT_EQ(view->ChangeSectorY->text(), "-1");
    EXPECT_EQ(view->ChangeSectorZ->text(), "0");
    // The fallback also records the cell as fetched, so a failed request still counts as a visit.
    EXPECT_EQ(view->oldX, 2);
    EXPECT_EQ(view->oldY, -1);
    ASSERT_EQ(SystemObjects().size(), 1u);
    EXPECT_EQ(SystemObjects()[0]->GetComponent<space::FloatingTarget>()->warpName, "Near");
}

TEST_F(SectorNavigationTest, CellFieldsParseAsIntegersAndAnythingElseIsZero) {
    struct Case {
        std::string typed;
        int cell;
        std::string shown;
    } cases[] = {{"-3", -3, "-3"}, {"", 0, "0"}, {"abc", 0, "abc"}, {"4.5", 0, "4.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starting from 7 shows that a result of 0 was really written and not left over.
        Scene3Globals::sectorY = 7;
        view->ChangeSectorY->SetText(c.typed);
        view->setY();
        EXPECT_EQ(Scene3Globals::sectorY, c.cell);
        EXPECT_EQ(view->ChangeSectorY->text(), c.shown);
    }
    EXPECT_EQ(log.Count(kOffline), 0u) << "setting a field fetches nothing";
}

TEST_F(SectorNavigationTest, DirectionLabelsNameTheNeighbourCells) {
    SaveSector({});
    view->CreateSector();
    EXPECT_THAT(Directions(), ElementsAre("+X (1, 0, 0)", "-X (-1, 0, 0)", "+Y (0, 1, 0)",
                                          "-Y (0, -1, 0)", "+Z (0, 0, 1)", "-Z (0, 0, -1)"));
    // Child 0 of the cube holds the origin point, so the faces count from 1 in the order of the
    // labels, which makes 3 the +Y face and 6 the -Z face. A face's text lies two levels down,
    // through its first child.
    Transform* cube = Scene3Globals::Scene2->transform();
    const auto label = [&](int face) {
        return cube->GetChild(face)->GetChild(0)->GetChild(0)->GetComponent<ui::Text>();
    };
    EXPECT_EQ(label(3)->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(label(6)->color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(label(1)->color, engine::Color::white());
    // Face 4, -Y, has its label moved by -10 along x, while face 5, +Z, keeps its label in place.
    EXPECT_EQ(cube->GetChild(4)->GetChild(0)->localPosition, engine::Vector3(-10, 0, 0));
    EXPECT_EQ(cube->GetChild(5)->GetChild(0)->localPosition, engine::Vector3::zero());
    EXPECT_EQ(globals->Scene2Parent.get(), cube->GetChild(0)->GetComponent<space::FloatingPoint>());

    // Six markers, one per face, named after it.
    std::vector<std::string> markers;
    for (space::FloatingObject* marker : view->pyramidScript->Instances()) {
        markers.push_back(marker->gameObject()->name);
    }
    EXPECT_THAT(markers, ElementsAre("+X", "-X", "+Y", "-Y", "+Z", "-Z"));

    Scene3Globals::sectorX = -4;
    Scene3Globals::sectorZ = 12;
    // The texts can be worked out again without building a new cube. From (-4, 0, 12), -X gives -4
    // - 1 = -5 and +Z gives 12 + 1 = 13.
    Scene3Globals::calculateDirections();
    EXPECT_EQ(Directions()[1], "-X (-5, 0, 12)");
    EXPECT_EQ(Directions()[4], "+Z (-4, 0, 13)");
}

TEST_F(SectorNavigationTest, TappingAFaceMovesToThatNeighbourAndFetchesIt) {
    Scene3Globals::sectorX = 2;
    Scene3Globals::sectorY = 3;
    Scene3Globals::sectorZ = 4;
    view->CheckSector();
    engine::Loop::Step();
    ASSERT_EQ(log.Count(kOffline), 1u);
    // The reference reads as null once its object is destroyed, which is how the checks below tell
    // a replaced cube from a reused one.
    engine::Ref<GameObject> firstCube = Scene3Globals::Scene2;

    // Face 6 is -Z, so z goes from 4 to 3. The face's child 0 carries the label and child 1 the
    // part that can be tapped.
    firstCube->transform()
        ->GetChild(6)
        ->GetChild(1)
        ->GetComponent<input::TouchSelectable>()
        ->SelectWithoutFinger();
    engine::Loop::Step();
    EXPECT_EQ(Scene3Globals::sectorZ, 3);
    EXPECT_EQ(view->ChangeSectorZ->text(), "3");
    EXPECT_EQ(log.Count(kOffline), 2u) << "a new cell is fetched";
    EXPECT_EQ(view->oldZ, 3);
    EXPECT_NE(Scene3Globals::Scene2.get(), nullptr);
    EXPECT_EQ(firstCube.get(), nullptr) << "the old cube is gone";

    // Back to the cell fetched last: rebuilt from the saved list, no fetch.
    Scene3Globals::sectorZ = 3;
    engine::Ref<GameObject> secondCube = Scene3Globals::Scene2;
    view->CheckSector();
    engine::Loop::Step();
    EXPECT_EQ(log.Count(kOffline), 2u);
    EXPECT_EQ(secondCube.get(), nullptr) << "rebuilt all the same";
}

TEST_F(SectorNavigationTest, ACubeWithoutFacesGetsNoLabelsButItsMarkers) {
    // The bare cube keeps only the child with the FloatingPoint, which serves as origin for the
    // placed objects, and has no faces.
    view->Scene2Prefab = GameObject::CreateTemplate("Bare");
    GameObject::Create("Origin", view->Scene2Prefab->transform())
        ->AddComponent<space::FloatingPoint>();
    SaveSector({});
    view->CreateSector();
    // An empty list is not the same as an unset one: the labels were looked for and none were
    // found. The six markers do not depend on the faces.
    ASSERT_TRUE(Scene3Globals::directions.has_value());
    EXPECT_TRUE(Scene3Globals::directions->empty());
    EXPECT_EQ(view->pyramidScript->Instances().size(), 6u);
}

}  // namespace
