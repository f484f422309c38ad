#include "app/MainJob.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <utility>

#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "core/Languages.h"
#include "core/SceneGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxySelectionRecord.h"
#include "galaxy/MainMenuChecksS1.h"
#include "galaxy/Scene1Globals.h"
#include "menus/MainMenuChecks.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "panels/InfoPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/MaintainDistance.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popups.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "platform/web/Cipher.h"
#include "platform/web/Transfers.h"
#include "scenes/AppReset.h"
#include "scenes/GalaxySceneSummary.h"
#include "scenes/InfoPanelPictures.h"
#include "scenes/InfoPanelSummary.h"
#include "scenes/LaidOutSystemSummary.h"
#include "scenes/MenuSummary.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ShipModeSummary.h"
#include "scenes/SystemSummary.h"
#include "scenes/TerrainPlanetSummary.h"
#include "scenes/VisitCall.h"
#include "scenes/VisitViewSummary.h"
#include "scenes/VisitedObjectSummary.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "server/BuildSettings.h"
#include "server/DecryptError.h"
#include "server/ObjectInfoRequest.h"
#include "server/RequestPattern.h"

namespace app {
namespace {

// The start-up downloads (statistics, nomenclators, translations) each time out within 10 s;
// past this the menu is taken as started whatever is still in flight.
constexpr double kStartupSeconds = 30;
// Real seconds the menu dump waits for the music to start.
constexpr double kMenuMusicSeconds = 10;
// Frames in a row without a download in flight before the start-up counts as over: a finished
// request may start the next one a frame later.
constexpr int kIdleFrames = 10;
// The record request times out after 10 s, and a 401 may send it a few times.
constexpr double kRecordSeconds = 45;
// The frames the local database may take to arrive before the job gives up on it.
constexpr int kLocalDBFrames = 240;
// The sector scene asks the server for the record and for the cell's list again, each with a
// 10 s time-out and a few resubmissions on 401.
constexpr double kSectorSceneSeconds = 45;
// How near the camera must come to its default distance, relative to it, for the zoom's
// glide to count as over (it ends exactly there, up to rounding).
constexpr float kSettledTolerance = 1e-5f;
// The scene that lays systems out, and the save key it opens the system from.
constexpr const char* kSectorScene = "Halcyra";
constexpr const char* kSystemNameToGO = "SystemNameToGO";
// Frames the galaxy scene may take to load, and the frames it is stepped once loaded.
constexpr int kGalaxySceneFrames = 60;
constexpr int kGalaxySceneSettleFrames = 2;
// The panel's description and record refresh each time out within 10 s.
constexpr double kPanelSeconds = 30;
// Frames after a visit's build for its textures to arrive and its frame-end removals to happen.
constexpr int kVisitFrames = 5;

const std::map<std::string, std::string>& EditionScenes() {
    static const std::map<std::string, std::string> scenes = {
        {"Orvenna", "Main Menu - Orvenna"},
        {"Halcyra", "Main Menu - Halcyra"},
        {"Vantor", "Main Menu - Orvenna Vantor"}};
    return scenes;
}

// Every popup the app shows, and every popup signal the UI turns into one, as the line a user
// would read; on standard error when standard output carries a record or a panel dump.
void PrintPopups(bool toLog) {
    const auto print = [toLog](const std::string& line) {
        if (toLog) {
            engine::Log::Line(line);
        } else {
            std::cout << line << '\n';
        }
    };
    ui::Popups::SetShownObserver(
        [print](const ui::Popup& popup) { print(scenes::PopupLine(popup)); });
    ui::Signals::SetObserver([print](const ui::SignalRecord& signal) {
        if (signal.category == appsignals::Popups) {
            print("Popup: " + (signal.payload.empty() ? signal.name : signal.payload));
        }
    });
}

// The language the user asked for counts as their choice, as a pick from the menu's list would.
void ApplyOptions(const Options& options) {
    if (options.saveDir) {
        save::SaveFile::SetDirectory(*options.saveDir);
    }
    if (options.language) {
        save::Save(Languages::LanguageKey, *options.language);
    }
    // Before the menu starts, so that its start-up reads them as a later run would.
    SaveSettings(options.settings);
    if (options.server) {
        BuildSettings::Set("server_address", *options.server);
        BuildSettings::Set("offline", "false");
    }
    ApplyPermissionAnswer(options.permission);
}

bool CipherIsSet() {
    return BuildSettings::CipherKey().size() == web::Cipher::KeySize &&
           BuildSettings::CipherIv().size() == web::Cipher::IvSize;
}

// What became of the record request.
struct Fetch {
    bool reported = false;
    bool received = false;
    // The reply held a record, now saved under "ObjectInfo".
    bool saved = false;
};

// The reply of the record request, deciphered here rather than by the request pattern, so
// that a wrong key gets a line of its own and is not taken for a server without the record.
void ReadRecordReply(const std::string& body, Fetch& fetch) {
    std::string text;
    try {
        text = CommonGlobals::Decrypt(body);
    } catch (const DecryptError& failure) {
        engine::Log::Line(std::string("The data server's reply does not decipher (") +
                          failure.what() +
                          "); ORVENNA_CIPHER_KEY and ORVENNA_CIPHER_IV must match the server's");
        throw;
    }
    const std::uint64_t before = save::SaveFile::Revision();
    ObjectInfoRequest::HandleReply(text);
    fetch.saved = save::SaveFile::Revision() != before;
}

engine::Routine FetchRecordRoutine(std::string uri, std::shared_ptr<Fetch> fetch) {
    RequestPlan plan = ObjectInfoRequest::Plan(std::move(uri));
    plan.enciphered = false;
    auto read = [fetch](const std::string& body) { ReadRecordReply(body, *fetch); };
    auto report = [fetch](bool received) {
        fetch->reported = true;
        fetch->received = fetch->received || received;
    };
    return RequestPattern::Run(std::move(plan), std::move(read), std::move(report));
}

}  // namespace

double Deadline(double seconds) {
    return engine::Time::realtimeSinceStartupAsDouble() + seconds;
}

bool StepUntil(const std::function<bool()>& done, double deadline) {
    while (!done() && engine::Time::realtimeSinceStartupAsDouble() < deadline &&
           !engine::Application::quitRequested()) {
        engine::Loop::Step();
    }
    return done();
}

bool LoadGalacticStructures() {
    try {
        OrvennaGlobals::LoadLocalDB();
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("The galactic structures could not be read: ") +
                          failure.what());
        return false;
    }
    return true;
}

bool LoadLocalDatabase() {
    HalcyraGlobals::Instance()->LoadLocalDB();
    return engine::Loop::RunUntil([] { return !HalcyraGlobals::firstRunOfLocalDB; },
                                  kLocalDBFrames);
}

namespace {

std::optional<ObjectInfo> SavedRecord() {
    try {
        if (!save::KeyExists(ObjectInfoRequest::SaveKey)) {
            return std::nullopt;
        }
        return save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey);
    } catch (const std::exception& failure) {
        engine::Log::Line(failure.what());
        return std::nullopt;
    }
}

// The arrival is over once the warp has handed the camera back and the zoom has reached the
// system's default distance.
bool ArrivalSettled() {
    if (CommonGlobals::cameraWarping) {
        return false;
    }
    const input::MaintainDistance* camera = Scene3Globals::Scene3MaintainDistance.get();
    if (camera == nullptr || !save::KeyExists(FloatingSpawnerSystem::DefaultDistanceKey)) {
        return true;
    }
    const float target = save::Load<float>(FloatingSpawnerSystem::DefaultDistanceKey);
    return std::abs(camera->distance - target) <= kSettledTolerance * std::abs(target);
}

}  // namespace

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

const ObjectInfo* FindRecord(const std::vector<ObjectInfo>& systems, const std::string& name) {
    if (const ObjectInfo* system = scenes::FindSystem(systems, name)) {
        return system;
    }
    for (const ObjectInfo& system : systems) {
        if (RecordAnswers(system, name)) {
            return &system;
        }
    }
    return nullptr;
}

bool RecordAnswers(const ObjectInfo& record, const std::string& name) {
    if (record.NAME == name) {
        return true;
    }
    return record.COMPONENT &&
           CommonGlobals::FindComponent(name, *record.COMPONENT, nullptr, true).second != nullptr;
}

MainJob::MainJob(Options options) : options_(std::move(options)) {}

int MainJob::Run() {
    if (options_.pictures && options_.dump != StatisticsDump && options_.dump != InfoPanelDump) {
        return RunColorPicker();
    }
    if (!StartMenu()) {
        return 2;
    }
    RunStartup();
    if (options_.dump == SettingsDump || (!options_.settings.empty() && !options_.HasAction())) {
        return PrintSettings(options_.dump == SettingsDump);
    }
    if (options_.about) {
        return PrintAboutPage();
    }
    if (options_.notifications) {
        return PrintNotifications();
    }
    if (DumpsMenu()) {
        return PrintMenu();
    }
    if (options_.tutorial) {
        return RunTutorial();
    }
    if (options_.characters) {
        return RunCharacterMenu();
    }
    if (options_.ships) {
        return RunShipMenu();
    }
    if (options_.list == CountriesList || options_.list == LeaderboardList) {
        return PrintFlagMenu();
    }
    if (options_.list) {
        return PrintList();
    }
    if (HasGalaxyScene()) {
        if (!options_.warp && !options_.dump) {
            PrintGalaxyMenu();
        }
        if (!OpenInGalaxyScene()) {
            return 1;
        }
        if (options_.dump == InfoPanelDump) {
            return ShowGalaxyInfoPanel();
        }
        if (options_.images) {
            return PrintImages();
        }
        return options_.warp ? WarpInGalaxyScene() : PrintGalaxyScene();
    }
    if (options_.search) {
        return RunSearch();
    }
    if (options_.autocomplete) {
        return RunAutocomplete();
    }
    if (!FetchRecord() && !UseLocalRecord()) {
        return 1;
    }
    if (options_.dump == InfoPanelDump) {
        return ShowInfoPanel();
    }
    if (options_.dump == ComparisonDump) {
        return ShowComparison();
    }
    if (options_.dump == StatisticsDump) {
        return ShowStatistics();
    }
    const int printed = PrintRecord();
    if (printed != 0 || options_.dump || !HasSectorScene()) {
        return printed;
    }
    if (!OpenInSectorScene()) {
        return 1;
    }
    const int laidOut = PrintLaidOutSystem();
    return laidOut == 0 && options_.visit ? VisitBody() : laidOut;
}

bool MainJob::Online() const {
    return !BuildSettings::Offline();
}

namespace {

// The language asked for is taken as a pick from the menu's list: its string tables are
// translated, from the translation service or else the app's own translations.
void PickLanguage(const std::optional<std::string>& language) {
    auto* languages = engine::FindFirstObjectByType<Languages>();
    if (language && languages != nullptr) {
        languages->ChgLang(*language);
    }
}

}  // namespace

bool MainJob::StartMenu() {
    scenes::ResetApp();
    engine::Device::ReadFromHost();
    ApplyOptions(options_);
    PrintPopups(options_.dump && !DumpsMenu());
    scenes::RegisterAllScenes();
    engine::Application::targetFrameRate = options_.frameRate;
    engine::Loop::UseRealTime();
    if (Online()) {
        engine::Log::Line("Data server: " + BuildSettings::ServerAddress());
        if (!CipherIsSet()) {
            engine::Log::Line(
                "The cipher key or vector is missing or malformed (ORVENNA_CIPHER_KEY takes 64 "
                "hex digits, ORVENNA_CIPHER_IV 32): the server's replies will not decipher");
        }
    }
    const std::string& name = EditionScenes().at(options_.edition);
    engine::Scene* scene = engine::SceneManager::LoadSceneNow(name);
    if (scene == nullptr) {
        engine::Log::Line("Cannot load the scene '" + name + "'");
        return false;
    }
    engine::Log::Line("Scene '" + scene->name() + "' loaded");
    PickLanguage(options_.language);
    return true;
}

void MainJob::RunStartup() {
    if (options_.frames) {
        for (int frame = 0; frame < *options_.frames && !engine::Application::quitRequested();
             ++frame) {
            engine::Loop::Step();
        }
    } else {
        const double limit = engine::Time::realtimeSinceStartupAsDouble() + kStartupSeconds;
        int idle = 0;
        while (idle < kIdleFrames && engine::Time::realtimeSinceStartupAsDouble() < limit &&
               !engine::Application::quitRequested()) {
            engine::Loop::Step();
            idle = web::Transfers::InFlight() == 0 ? idle + 1 : 0;
        }
    }
    engine::Log::Line("Stepped " + std::to_string(engine::Time::frameCount()) + " frames in " +
                      std::to_string(engine::Time::realtimeSinceStartup()) + " s");
}

bool MainJob::FetchRecord() {
    const std::string& name = options_.system;
    if (!Online()) {
        engine::Log::Line("Offline: taking " + Quoted(name) + " from the local database");
        return false;
    }
    engine::Log::Line("Fetching " + Quoted(name) + " from the data server");
    auto fetch = std::make_shared<Fetch>();
    CommonGlobals::Instance()->StartCoroutine(
        FetchRecordRoutine(CommonGlobals::ObjectInfoAddress(name), fetch));
    if (!StepUntil([fetch] { return fetch->reported; }, Deadline(kRecordSeconds))) {
        engine::Log::Line("The data server did not answer in time; taking " + Quoted(name) +
                          " from the local database");
        return false;
    }
    if (!fetch->received) {
        engine::Log::Line("Could not fetch " + Quoted(name) +
                          " from the data server; taking it from the local database");
        return false;
    }
    const std::optional<ObjectInfo> record = fetch->saved ? SavedRecord() : std::nullopt;
    if (!record || !RecordAnswers(*record, name)) {
        engine::Log::Line("The data server has no record of " + Quoted(name) +
                          "; trying the local database");
        return false;
    }
    engine::Log::Line("Fetched " + Quoted(record->NAME.value_or(name)) + " from the data server");
    return true;
}

bool MainJob::UseLocalRecord() {
    const std::string& name = options_.system;
    if (!LoadLocalDatabase()) {
        engine::Log::Line("The local database could not be loaded");
        return false;
    }
    const ObjectInfo* record = FindRecord(HalcyraGlobals::LocalObjects, name);
    if (record == nullptr) {
        engine::Log::Line("No system or body named " + Quoted(name) + " in the local database");
        return false;
    }
    try {
        // Saved where the fetched record would be, as the sector scene's local fallback does.
        save::Save(ObjectInfoRequest::SaveKey, *record);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot save the record: ") + failure.what());
        return false;
    }
    engine::Log::Line("Took " + Quoted(record->NAME.value_or(name)) + " from the local database");
    return true;
}

int MainJob::PrintRecord() const {
    if (options_.dump) {
        std::optional<save::Json> stored;
        try {
            stored = save::SaveFile().LoadJson(*options_.dump);
        } catch (const std::exception& failure) {
            engine::Log::Line(failure.what());
        }
        if (!stored) {
            engine::Log::Line("Nothing readable is saved under " + Quoted(*options_.dump));
            return 1;
        }
        std::cout << stored->dump(2, ' ', false, save::Json::error_handler_t::replace) << '\n';
        return 0;
    }
    const std::optional<ObjectInfo> record = SavedRecord();
    if (!record) {
        engine::Log::Line("No record is saved under " + Quoted(ObjectInfoRequest::SaveKey));
        return 1;
    }
    std::cout << scenes::SystemSummary(*record);
    return 0;
}

bool MainJob::DumpsMenu() const {
    return options_.dump == MenuDump;
}

namespace {

// The music starts once the menu has registered its tracks.
void AwaitMenuMusic() {
    const double registered =
        engine::Time::timeAsDouble() + Orvenna::SectorScene::S3::MainMenuChecks::MusicRegisterDelay;
    StepUntil([registered] { return engine::Time::timeAsDouble() > registered; },
              Deadline(kMenuMusicSeconds));
}

}  // namespace

int MainJob::PrintMenu() const {
    using Orvenna::SectorScene::S3::MainMenuChecks;
    auto* menu = engine::FindFirstObjectByType<MainMenuChecks>();
    if (menu == nullptr) {
        engine::Log::Line("The edition " + Quoted(options_.edition) +
                          " has no star-system main menu");
        return 1;
    }
    AwaitMenuMusic();
    // The tip the loading screen shows when the user sets off.
    menu->GenerateNewTip();
    std::cout << scenes::MenuSummary(*menu);
    return 0;
}

void MainJob::PrintGalaxyMenu() const {
    auto* menu = engine::FindFirstObjectByType<Orvenna::GalaxyScene::MainMenuChecksS1>();
    if (menu == nullptr) {
        engine::Log::Line("The galaxy menu is missing from its scene");
        return;
    }
    AwaitMenuMusic();
    menu->GenerateNewTip();
    std::cout << scenes::GalaxyMenuSummary(*menu) << '\n';
}

bool MainJob::HasSectorScene() const {
    return !HasGalaxyScene();
}

bool MainJob::HasGalaxyScene() const {
    return options_.edition == "Orvenna";
}

bool MainJob::OpenInGalaxyScene() {
    const std::string& name = options_.system;
    if (!LoadGalacticStructures()) {
        return false;
    }
    const GalacticObject* object = Orvenna::GalaxyScene::Scene1Globals::FindGalacticObjectInList(
        name, *OrvennaGlobals::GalacticObjects);
    auto* moves = engine::FindFirstObjectByType<SceneGlobals>();
    if (object == nullptr) {
        engine::Log::Line("No galactic object named " + Quoted(name));
        return false;
    }
    if (moves == nullptr) {
        engine::Log::Line("Cannot go on into the galaxy scene");
        return false;
    }
    // As a choice in the galaxy menu's lists hands it over.
    Orvenna::GalaxyScene::Scene1Globals::foundObj = *object;
    Orvenna::GalaxyScene::Scene1Globals::warpedToObj = *object;
    CommonGlobals::CurrentName = object->NAME;
    engine::Log::Line("Opening " + Quoted(name) + " in the galaxy scene");
    moves->LoadScene(galaxykeys::GalaxyScene);
    if (!engine::Loop::RunUntil(
            [] { return engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene); },
            kGalaxySceneFrames)) {
        engine::Log::Line("The galaxy scene did not open");
        return false;
    }
    // Its components start on the next frame; removals marked then happen at its end.
    engine::Loop::Run(kGalaxySceneSettleFrames);
    return true;
}

int MainJob::PrintGalaxyScene() const {
    std::cout << scenes::GalaxySceneSummary();
    return 0;
}

bool MainJob::OpenInSectorScene() {
    const std::optional<ObjectInfo> record = SavedRecord();
    auto* moves = engine::FindFirstObjectByType<SceneGlobals>();
    if (!record || !record->NAME || moves == nullptr) {
        engine::Log::Line("Cannot go on into the sector scene");
        return false;
    }
    // The system's own name, also when a body of it was asked for, as a search result hands
    // the system over.
    save::Save(kSystemNameToGO, *record->NAME);
    engine::Log::Line("Opening " + Quoted(*record->NAME) + " in the sector scene");
    moves->LoadScene(kSectorScene);
    return AwaitLaidOutSystem(*record->NAME);
}

bool AwaitLaidOutSystem(const std::string& name) {
    const double deadline = Deadline(kSectorSceneSeconds);
    if (!StepUntil([] { return Scene3Globals::objInfo != nullptr; }, deadline)) {
        engine::Log::Line("The sector scene did not lay out " + Quoted(name) + " in time");
        return false;
    }
    // The arrival warp changes the camera distance, and with it the bodies' scales, for a few
    // seconds: the printout shows the view it settles on.
    if (!StepUntil(ArrivalSettled, deadline)) {
        engine::Log::Line("The arrival at " + Quoted(name) + " did not settle in time");
    }
    // The sector view lists the cell around the system; the laid-out bodies stay.
    engine::Ref<FloatingSpawnerSector> view(engine::FindFirstObjectByType<FloatingSpawnerSector>());
    if (view) {
        view->GoToSector();
        StepUntil([&view] { return !view || !view->firstTime; }, deadline);
    }
    engine::Loop::Step();
    return true;
}

int MainJob::PrintLaidOutSystem() const {
    std::cout << '\n' << scenes::LaidOutSystemSummary();
    return 0;
}

bool MainJob::BuildVisit(std::optional<scenes::VisitCall>& call,
                         engine::Ref<engine::GameObject>& built) const {
    const std::shared_ptr<ObjectInfo> system = Scene3Globals::objInfo;
    Orvenna::SectorScene::Create3DSystemComponent* builder =
        Scene3Globals::Create3DComponentScript.get();
    if (!system || builder == nullptr) {
        engine::Log::Line("Cannot visit: the sector scene has no system or no builder");
        return false;
    }
    call = scenes::VisitCallFor(*system, *options_.visit);
    if (!call) {
        engine::Log::Line("No body named " + Quoted(*options_.visit) + " in " +
                          Quoted(system->NAME.value_or("Unknown")));
        return false;
    }
    // The body's own target; a system's name, or a moon without a target, picks the body the
    // visit builds.
    std::vector<std::string> names = {*options_.visit};
    if (call->sc.second && call->sc.second->NAME) {
        names.push_back(*call->sc.second->NAME);
    }
    if (!PickAndVisit(names)) {
        return false;
    }
    built = Scene3Globals::go;
    engine::Loop::Run(kVisitFrames);
    return true;
}

int MainJob::VisitBody() const {
    std::optional<scenes::VisitCall> call;
    engine::Ref<engine::GameObject> kept;
    if (!BuildVisit(call, kept)) {
        return 1;
    }
    std::cout << '\n' << scenes::VisitedObjectSummary(*call, kept.get());
    std::cout << scenes::VisitViewSummary();
    if (options_.land) {
        engine::GameObject* walkable = scenes::FindTerrainPlanet(*options_.visit);
        if (walkable == nullptr) {
            std::cout << '\n' << Quoted(*options_.visit) << " has no walkable surface to land on\n";
            return 1;
        }
        std::cout << '\n' << scenes::TerrainPlanetSummary(*walkable);
    }
    if (options_.exitOrbit) {
        if (!LeaveOrbit()) {
            return 1;
        }
        std::cout << "\nLeft the orbit; the system view again:\n" << scenes::LaidOutSystemSummary();
    }
    if (options_.ship || options_.fly || options_.walk) {
        if (!EnterShipMode()) {
            return 1;
        }
    }
    if (options_.ship) {
        std::cout << '\n' << scenes::ShipModeSummary();
    }
    if (options_.fly && !FlyForward(*options_.fly)) {
        return 1;
    }
    if (options_.walk && !LandAndWalk(*options_.visit, *options_.walk)) {
        return 1;
    }
    return 0;
}

void MainJob::OpenSelectedComponent(Orvenna::InfoPanel& panel) {
    // A body with moons is listed with them and opens only when its item is tapped.
    if (panel.savedSC || !CommonGlobals::CurrentName) {
        return;
    }
    for (const auto& item : panel.InfoPanelComponents) {
        engine::Transform* name =
            item ? item->transform()->GetChild(Orvenna::InfoPanel::ItemNameChild) : nullptr;
        auto* label = name ? name->gameObject()->GetComponent<ui::Text>() : nullptr;
        if (label != nullptr && label->text == *CommonGlobals::CurrentName) {
            if (auto* button = item->GetComponent<ui::Button>()) {
                button->Press();
                engine::Loop::Step();
            }
            return;
        }
    }
}

int MainJob::ShowInfoPanel() {
    if (!OpenInSectorScene()) {
        return 1;
    }
    if (options_.visit) {
        std::optional<scenes::VisitCall> call;
        engine::Ref<engine::GameObject> kept;
        if (!BuildVisit(call, kept)) {
            return 1;
        }
        // The visited body is the selection, as the target pin makes it.
        CommonGlobals::CurrentName = *options_.visit;
    }
    return ReadInfoPanel();
}

int MainJob::ShowGalaxyInfoPanel() {
    // The object's record, as the galaxy pin saves it when the object is tapped.
    const auto& object = Orvenna::GalaxyScene::Scene1Globals::foundObj;
    if (!object) {
        engine::Log::Line("The galaxy scene has no object to show");
        return 1;
    }
    Orvenna::GalaxyScene::SaveSelection(*object);
    return ReadInfoPanel();
}

int MainJob::ReadInfoPanel() {
    ui::Signals::Send(appsignals::UI, Orvenna::InfoPanel::ViewName);
    ui::View* view = ui::Views::Find(Orvenna::InfoPanel::ViewName);
    engine::Ref<Orvenna::InfoPanel> panel(
        view ? view->gameObject()->GetComponent<Orvenna::InfoPanel>() : nullptr);
    if (!panel || !view->isVisible()) {
        engine::Log::Line("The scene has no information panel to open");
        return 1;
    }
    // The panel starts on its first frame; its description and any record refresh follow.
    int idle = 0;
    StepUntil(
        [&idle] {
            idle = web::Transfers::InFlight() == 0 ? idle + 1 : 0;
            return idle >= kIdleFrames;
        },
        Deadline(kPanelSeconds));
    if (!panel) {
        engine::Log::Line("The information panel closed before it could be read");
        return 1;
    }
    OpenSelectedComponent(*panel);
    // Reading the description opens it, as a tap on its button does.
    if (panel->WikiButton && panel->WikiButton->activeInHierarchy()) {
        if (auto* button = panel->WikiButton->GetComponent<ui::Button>()) {
            button->Press();
            engine::Loop::Step();
        }
    }
    std::cout << scenes::InfoPanelSummary(*panel);
    return options_.pictures ? WritePanelPictures(*panel) : 0;
}

}  // namespace app
