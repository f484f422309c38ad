#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Color.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingSpawner.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "server/RequestPattern.h"

class FloatingSpawnerSectorPyramids;
struct Systems;

// The sector view: every catalogued system of one ten-parsec cell as a cluster of star
// billboards at its true place, with a name label, inside the cube whose faces lead to the
// neighbouring cells. It keeps the cell in Scene3Globals::sectorX/Y/Z, fetches the cell's list
// (or builds it from the local database) and spawns one system object per entry from template
// 0 of its list; it never spawns by itself.
//
// Split by topic: navigation and the fetch (FloatingSpawnerSector.cpp), placing the systems
// (...Placement.cpp), the cube frame (...Cube.cpp), the list request (...List.cpp).
class FloatingSpawnerSector : public space::FloatingSpawner {
public:
    // One parsec in scene units of the sector view, and the scatter radius of a billboard.
    static constexpr float ParsecToScene = 5e11f;
    static constexpr float BillboardScatter = 5e10f;
    // Local records this far away or further are no neighbours of anything.
    static constexpr float MaxLocalDistance = 700000.0f;
    // The save key of the current cell's list.
    static constexpr const char* CurrentSectorKey = "CurrentSector";

    // --- Scene data
    engine::Ref<engine::GameObject> Scene2Prefab;
    engine::Ref<ui::Text> SectorLabel;
    engine::Ref<ui::InputField> ChangeSectorX;
    engine::Ref<ui::InputField> ChangeSectorY;
    engine::Ref<ui::InputField> ChangeSectorZ;
    engine::Ref<FloatingSpawnerSectorPyramids> pyramidScript;

    // --- Run-time state: the cell whose list was fetched last
    int oldX = 0;
    int oldY = 0;
    int oldZ = 0;
    bool firstTime = true;

    void SpawnAll() override {}

    // --- Navigation
    void GoToSector();
    void CheckSector();
    void setX();
    void setY();
    void setZ();
    void plusX(bool check);
    void minusX(bool check);
    void plusY(bool check);
    void minusY(bool check);
    void plusZ(bool check);
    void minusZ(bool check);
    // The package's disable and enable steps, which register the spawner with its point again.
    void ResetScene();
    // The address of a cell's list on the data server.
    static std::string SectorAddress(int x, int y, int z);

    // --- The cell's list, saved under "CurrentSector" (...List.cpp)
    // How the data server is asked for it: 401 only is sent again, and no server-down popup.
    static RequestPlan ListRequestPlan(std::string uri);
    // Reads the deciphered reply and saves the list; throws, saving nothing, when the reply is
    // not a list of systems.
    static void HandleListReply(const std::string& text);
    // The list from the local database instead.
    void UseLocalDatabase(int x, int y, int z);

    // --- Placing the systems
    void CreateSector();
    void CreateExtraBillboard(int index, space::FloatingObject* instance, engine::Color newCol,
                              const std::string& key);
    void CheckDisplacement();

    // --- The cube frame
    void RecreateScene2();

private:
    void OnSectorList(bool ok);
    void ShowCell();
    void Step(int& axis, int delta, ui::InputField* field, bool check);
    static void SetFromField(int& axis, ui::InputField* field);
    void DestroyEarlierSystems();
    void PlaceSystem(const Systems& system, int index);
    // One billboard or compact-object model per body the system's counts name.
    void AddBillboards(const Systems& system, space::FloatingObject* instance);
    void ConnectFaces(engine::Transform* cube);
};
