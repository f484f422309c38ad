/*
 * Opens the solar system record from the app's own data file and checks the special treatment it
 * gets as the home system, along with the bodies it produces. The record passes through the same
 * sort of opening as other systems, but leaves no visit entry, sends no background signal and uses
 * a fixed viewing distance. Planets are built as children of the Sun and moons around their
 * planets, which the tests confirm through the parent points of the orbits. Since the data is
 * real, a change to the shipped file can change the results here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SpawnerTest.h"
#include "model/AppSignals.h"
#include "platform/engine/TextAsset.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Planet.h"
#include "platform/space/Ring.h"
#include "platform/ui/Slider.h"
#include "server/GenerateLocalFiles.h"
#include "support/platform/SourceDir.h"

namespace {

class SolarSystemTest : public SpawnerTest {
protected:
    // The record the app ships in its local database.
    static std::shared_ptr<ObjectInfo> ShippedSolarSystem() {
        const std::filesystem::path path =
            testsupport::SourceDir() / "data/addressables/LocalDB.json";
        // Opened in binary mode, so the parser gets the bytes exactly as they are stored. A
        // missing file is not reported here: it leaves the text empty.
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const engine::TextAsset asset{"LocalDB", text.str()};
        for (ObjectInfo& info : GenerateLocalFiles().ParseComponents(asset)) {
            if (info.NAME == "The Solar System") {
                // The record is moved out of the parser's temporary list, which lives until the
                // loop is left.
                return std::make_shared<ObjectInfo>(std::move(info));
            }
        }
        // Null means that no record has the expected name, so callers assert on the result before
        // opening it.
        return nullptr;
    }
};

TEST_F(SolarSystemTest, OpensAsTheHomeSystem) {
    // Must be set before opening, because the planets' positions depend on the date. On its
    // reference date Mars stands at exactly 360 degrees, which allows an exact comparison below.
    SetToday(2019, 4, 23);  // Mars's reference date
    std::shared_ptr<ObjectInfo> solar = ShippedSolarSystem();
    ASSERT_NE(solar, nullptr);
    ui::Signals::ClearHistory();
    Open(solar);

    // Other systems leave a visit entry and send the background signal when opened; the home
    // system does neither.
    EXPECT_FALSE(save::KeyExists("LastVisited"));
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::GenerateBackground));
    EXPECT_FLOAT_EQ(save::Load<float>("SystemDefaultDistance"), 4.053658e11f);
    EXPECT_FLOAT_EQ(maintainDistance->distance, 4.053658e11f);
    EXPECT_TRUE(Scene3Globals::TimeSlider->gameObject()->activeSelf());

    // The Sun's planets, built from the star.
    engine::GameObject* mars = Spawned("Mars");
    ASSERT_NE(mars, nullptr) << "the Sun's children are built by CreateStellarObject";
    // The full turn is kept as 360 and not folded back to 0.
    EXPECT_DOUBLE_EQ(OrbitOf(mars)->angle, 360.0);
    EXPECT_EQ(OrbitOf(mars)->parentPoint->gameObject()->name, "Sun");

    engine::GameObject* earth = Spawned("Earth");
    ASSERT_NE(earth, nullptr);
    engine::GameObject* earthModel = earth->transform()->GetChild(0)->GetChild(0)->gameObject();
    // Earth wears the spawner's own material for it instead of a generated look.
    EXPECT_EQ(earthModel->GetComponent<space::Planet>()->material, spawner->Earth);
    EXPECT_EQ(*CommonGlobals::ObjectTypes.Find("Earth"), "planet, saturn, astronomy, galaxy");

    engine::GameObject* saturn = Spawned("Saturn");
    ASSERT_NE(saturn, nullptr);
    auto* ring =
        saturn->transform()->GetChild(0)->gameObject()->GetComponentInChildren<space::Ring>();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->radiusOuter, 2.5f);

    // The Moon orbits the Earth at rank 2: 2 x 5e9 x 1 AU.
    engine::GameObject* moon = Spawned("Moon");
    ASSERT_NE(moon, nullptr);
    // The moon's orbit must hang on the Earth's own floating point and not on the Sun's.
    EXPECT_EQ(OrbitOf(moon)->parentPoint.get(), earth->GetComponent<space::FloatingObject>());
    EXPECT_NEAR(OrbitRadius(moon), 1e10, 1e4);
    EXPECT_EQ(*CommonGlobals::ObjectTypes.Find("Moon"), "moon");

    engine::GameObject* belt = Spawned("Asteroid belt");
    ASSERT_NE(belt, nullptr);
    EXPECT_EQ(*CommonGlobals::ObjectTypes.Find("Asteroid belt"), "Debris");
}

TEST_F(SolarSystemTest, LaysOutEveryPlanetDwarfPlanetAndTheMoonsOfMars) {
    std::shared_ptr<ObjectInfo> solar = ShippedSolarSystem();
    ASSERT_NE(solar, nullptr);
    Open(solar);
    const std::string planetIcon = "planet, saturn, astronomy, galaxy";
    std::vector<std::string> planets;
    // Planets are recognised by the icon text stored under their name. Moons and the asteroid belt
    // carry other texts, and a name without an entry is passed over.
    for (const std::string& name : SpawnedNames()) {
        const std::string* icon = CommonGlobals::ObjectTypes.Find(name);
        if (icon && *icon == planetIcon) {
            planets.push_back(name);
        }
    }
    EXPECT_EQ(planets.size(), 13u) << "8 planets and 5 dwarf planets";
    // Named one by one, because the total of 13 would not tell a missing dwarf planet from one
    // replaced by another body.
    for (const char* dwarf : {"Ceres", "Pluto", "Haumea", "Makemake", "Eris"}) {
        SCOPED_TRACE(dwarf);
        engine::GameObject* body = Spawned(dwarf);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(OrbitOf(body)->parentPoint->gameObject()->name, "Sun");
    }
    engine::GameObject* mars = Spawned("Mars");
    ASSERT_NE(mars, nullptr);
    for (const char* moon : {"Phobos", "Deimos"}) {
        SCOPED_TRACE(moon);
        engine::GameObject* body = Spawned(moon);
        ASSERT_NE(body, nullptr);
        // Being built is not enough: both moons must circle Mars itself.
        EXPECT_EQ(OrbitOf(body)->parentPoint.get(), mars->GetComponent<space::FloatingObject>());
        EXPECT_EQ(*CommonGlobals::ObjectTypes.Find(moon), "moon");
    }
    EXPECT_NE(Spawned("Charon"), nullptr) << "Pluto's moon comes with it";
}

TEST_F(SolarSystemTest, ReopeningRebuildsTheSameBodies) {
    std::shared_ptr<ObjectInfo> solar = ShippedSolarSystem();
    ASSERT_NE(solar, nullptr);
    Open(solar);
    const std::vector<std::string> first = SpawnedNames();
    // Two empty lists would compare as equal, so the first opening must have built something.
    ASSERT_FALSE(first.empty());
    // The same record goes in a second time, with whatever the first opening wrote into it.
    // Comparing the names in order reveals bodies that were left over, doubled or lost.
    Open(solar);
    EXPECT_EQ(SpawnedNames(), first);
    EXPECT_FLOAT_EQ(save::Load<float>("SystemDefaultDistance"), 4.053658e11f);
}

}  // namespace
