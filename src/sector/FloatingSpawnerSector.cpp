/*
 * Moves the sector view from cell to cell and gets the list of systems for the cell it lands on.
 * The input fields and the step methods change the shared cell in Scene3Globals; CheckSector then
 * either respawns the cell already loaded or asks the data server for a new one. The reply comes
 * back through OnSectorList, which falls back to the local database on failure, updates the shown
 * coordinates and spawns the systems.
 */
#include "sector/FloatingSpawnerSector.h"

#include <cstdint>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Parse.h"
#include "sector/Scene3Globals.h"
#include "server/BuildSettings.h"

// Cell (1, -2, 0) gives the path "SystemsInSectorV4/1/-2/0/"; negative coordinates keep their
// sign.
std::string FloatingSpawnerSector::SectorAddress(int x, int y, int z) {
    return BuildSettings::ServerUrl("SystemsInSectorV4/" + std::to_string(x) + "/" +
                                    std::to_string(y) + "/" + std::to_string(z) + "/");
}

void FloatingSpawnerSector::GoToSector() {
    CommonGlobals::DestroyObjectsInList(Scene3Globals::SectorNameplates);
    CommonGlobals::ShowInterstitialIfTime();
    CheckSector();
}

void FloatingSpawnerSector::CheckSector() {
    const int x = Scene3Globals::sectorX;
    const int y = Scene3Globals::sectorY;
    const int z = Scene3Globals::sectorZ;
    // The old cell starts as (0,0,0), so without firstTime a first visit to that cell would look
    // already loaded and no list would be fetched.
    if (!firstTime && oldX == x && oldY == y && oldZ == z) {
        CreateSector();
        return;
    }
    engine::Ref<FloatingSpawnerSector> self(this);
    StartCoroutine(Scene3Globals::GETSystemsInSector(SectorAddress(x, y, z), [self](bool ok) {
        // The view may have gone with its scene while the request was out.
        if (FloatingSpawnerSector* view = self.get()) {
            view->OnSectorList(ok);
        }
    }));
}

void FloatingSpawnerSector::OnSectorList(bool ok) {
    if (!ok) {
        UseLocalDatabase(Scene3Globals::sectorX, Scene3Globals::sectorY, Scene3Globals::sectorZ);
    }
    // A failed fetch gets here too, so checking the same cell again respawns it without another
    // request.
    firstTime = false;
    oldX = Scene3Globals::sectorX;
    oldY = Scene3Globals::sectorY;
    oldZ = Scene3Globals::sectorZ;
    ShowCell();
    CreateSector();
}

void FloatingSpawnerSector::ShowCell() {
    const std::string x = std::to_string(Scene3Globals::sectorX);
    const std::string y = std::to_string(Scene3Globals::sectorY);
    const std::string z = std::to_string(Scene3Globals::sectorZ);
    if (ChangeSectorX) {
        ChangeSectorX->SetText(x);
    }
    if (ChangeSectorY) {
        ChangeSectorY->SetText(y);
    }
    if (ChangeSectorZ) {
        ChangeSectorZ->SetText(z);
    }
    if (SectorLabel) {
        SectorLabel->text = "(" + x + "," + y + "," + z + ")";
    }
}

// Writes straight to the shared axis and starts no request. Empty input is replaced by a visible
// "0"; text that is no number also sets the axis to 0, but stays in the field until ShowCell
// rewrites it.
void FloatingSpawnerSector::SetFromField(int& axis, ui::InputField* field) {
    if (field == nullptr) {
        return;
    }
    if (field->text().empty()) {
        field->SetText("0");
    }
    std::int32_t value = 0;
    axis = text::TryParseInt(field->text(), value) ? value : 0;
}

void FloatingSpawnerSector::setX() {
    SetFromField(Scene3Globals::sectorX, ChangeSectorX.get());
}

void FloatingSpawnerSector::setY() {
    SetFromField(Scene3Globals::sectorY, ChangeSectorY.get());
}

void FloatingSpawnerSector::setZ() {
    SetFromField(Scene3Globals::sectorZ, ChangeSectorZ.get());
}

// With check false just the number and its field change, so several steps can be made before one
// request; the label waits for ShowCell.
void FloatingSpawnerSector::Step(int& axis, int delta, ui::InputField* field, bool check) {
    axis += delta;
    if (field != nullptr) {
        field->SetText(std::to_string(axis));
    }
    if (check) {
        CheckSector();
    }
}

void FloatingSpawnerSector::plusX(bool check) {
    Step(Scene3Globals::sectorX, 1, ChangeSectorX.get(), check);
}

void FloatingSpawnerSector::minusX(bool check) {
    Step(Scene3Globals::sectorX, -1, ChangeSectorX.get(), check);
}

void FloatingSpawnerSector::plusY(bool check) {
    Step(Scene3Globals::sectorY, 1, ChangeSectorY.get(), check);
}

void FloatingSpawnerSector::minusY(bool check) {
    Step(Scene3Globals::sectorY, -1, ChangeSectorY.get(), check);
}

void FloatingSpawnerSector::plusZ(bool check) {
    Step(Scene3Globals::sectorZ, 1, ChangeSectorZ.get(), check);
}

void FloatingSpawnerSector::minusZ(bool check) {
    Step(Scene3Globals::sectorZ, -1, ChangeSectorZ.get(), check);
}

void FloatingSpawnerSector::ResetScene() {
    OnDisable();
    OnEnable();
}

void FloatingSpawnerSector::UseLocalDatabase(int x, int y, int z) {
    firstTime = false;
    std::vector<Systems> systems;
    for (const ObjectInfo& record : HalcyraGlobals::LocalObjects) {
        // The distance test is negated so that a NaN distance is dropped as well; a distance of
        // exactly MaxLocalDistance is dropped too.
        if (record.SECTORX != x || record.SECTORY != y || record.SECTORZ != z ||
            !(record.DISTANCE_PC < MaxLocalDistance)) {
            continue;
        }
        systems.emplace_back(record.X, record.Y, record.Z, record.DISTANCE_PC, record.NAME,
                             record.SYSTEMTYPE, record.SYSTEMSUMMARY, record.SPTYPES);
    }
    // Saved even when no record matched, so the key then holds an empty list instead of an earlier
    // cell's systems.
    save::Save(CurrentSectorKey, systems);
}
