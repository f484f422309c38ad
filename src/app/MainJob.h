#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/ObjectInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"
#include "scenes/VisitCall.h"

class MobileJoystick;
namespace Orvenna {
class InfoPanel;
}

namespace app {

// The filters of the search panels a user can choose from the command line.
struct SearchOptions {
    // The object kind, as a panel chooses it: "Star", "ALLBH", "NSMAG", "BH", "NS", "Planet",
    // "Moon" or "Disk"; none leaves the default kinds.
    std::optional<std::string> kind;
    std::vector<std::string> spectral, systemTypes, planetTypes, zoneClasses, statuses,
        componentTypes;
    std::optional<std::string> constellation, catalog, designation, pairType;
    bool anyMember = false;
    std::optional<double> eccMin, eccMax;
    int planetCount = 0;
    // 1 for the first page.
    int page = 1;
};

// The --dump values: what each prints in place of the summary.
inline constexpr const char* ObjectInfoDump = "ObjectInfo";
inline constexpr const char* InfoPanelDump = "InfoPanel";
inline constexpr const char* MenuDump = "Menu";
// The --dump values that print its comparison and statistics pages.
inline constexpr const char* ComparisonDump = "Comparison";
inline constexpr const char* StatisticsDump = "Statistics";
// The --dump value that prints every setting the settings pages save.
inline constexpr const char* SettingsDump = "Settings";

// One kind of --dump: its value and what it prints, as --help says it.
struct DumpKind {
    const char* name;
    const char* help;
};
inline constexpr std::array<DumpKind, 6> DumpKinds = {{
    {ObjectInfoDump, "print the saved record as JSON instead of a summary"},
    {InfoPanelDump,
     "open the information panel on the system (or the body of --visit; in the Orvenna "
     "edition, on the galactic object of --system in the galaxy scene) and print it as it "
     "reads: its sections, the component list, the rows of the selected body and the "
     "description (with --pictures, its orbit diagram and temperature bar as PNG pictures)"},
    {MenuDump,
     "print the main menu after its start-up (caption, tip, graphics profile, backdrop, music, "
     "favourites, new-planet log)"},
    {ComparisonDump,
     "print the information panel's comparison page for the body of --visit (else the body "
     "named by --system, else the system's main body) against its reference body"},
    {StatisticsDump,
     "print every database statistic of the edition, chart form by chart form (with "
     "--pictures, also as PNG pictures)"},
    {SettingsDump,
     "print every setting of the graphics, flight-mode and sound pages with its saved value "
     "and unit, as the pages show it (after any --set)"},
}};

// The --list values: the explore menu's lists.
inline constexpr const char* FavouritesList = "Favourites";
inline constexpr const char* NewPlanetsList = "NewPlanets";
inline constexpr const char* BlackHolesList = "BlackHoles";
inline constexpr const char* MagnetarsList = "Magnetars";
// The sector scene's flag menu: its country grid and its leaderboard.
inline constexpr const char* CountriesList = "Countries";
inline constexpr const char* LeaderboardList = "Leaderboard";
// The --list values of the galaxy side's explore screen.
inline constexpr const char* GalaxyExploreList = "GalaxyExplore";
inline constexpr const char* GalaxyFavouritesList = "GalaxyFavourites";
inline constexpr std::array<const char*, 8> ListKinds = {
    FavouritesList, NewPlanetsList,  BlackHolesList,    MagnetarsList,
    CountriesList,  LeaderboardList, GalaxyExploreList, GalaxyFavouritesList};
// Whether the --list value is one of the galaxy side's lists.
bool IsGalaxyList(const std::string& list);

// What the command line asks of one run.
struct Options {
    std::string edition = "Halcyra";
    std::string system = "The Solar System";
    // The data server's base address; none keeps the build's setting (offline by default).
    std::optional<std::string> server;
    std::optional<std::string> language;
    std::optional<std::string> saveDir;
    // Frames stepped in the main menu; none steps until its start-up downloads are over.
    std::optional<int> frames;
    int frameRate = 60;
    // What is printed in place of the summary: one of DumpKinds.
    std::optional<std::string> dump;
    // A body of the system to visit once it is laid out.
    std::optional<std::string> visit;
    // After the visit, leave the orbit again.
    bool exitOrbit = false;
    // With visit: print the walkable version of the visited planet or moon too.
    bool land = false;
    // After the visit, enter ship mode beside the visited body.
    bool ship = false;
    // After the visit, enter ship mode and fly: the move stick held forward for this many
    // seconds of game time.
    std::optional<double> fly;
    // With visit and land: land on the walkable surface and walk forward for this many seconds
    // of game time.
    std::optional<double> walk;
    // An object search instead of a system's record: the typed name (empty: by filter only),
    // the filter chosen as the search panels would, and the page of results to print.
    std::optional<std::string> search;
    SearchOptions searchFilter;
    // The colour picker of the ship menu instead of a system (with --dump Statistics, the
    // statistics charts): the folder its pick area and bar are written to as PNG pictures, the
    // colour typed into its hexadecimal field (none keeps the colour it opens on) and the mode
    // toggle turned on.
    std::optional<std::string> pictures;
    std::optional<std::string> colour;
    std::optional<std::string> pickerMode;
    // A name typed into the search screen's name input: its suggestions are printed.
    std::optional<std::string> autocomplete;
    // In the galaxy scene, what to tap and warp to once the scene is open.
    std::optional<std::string> warp;
    // One of ListKinds: the explore menu's list to fill and print.
    std::optional<std::string> list;
    // Run the guided tutorial from the menu's button to its end with scripted gestures.
    bool tutorial = false;
    // In the galaxy scene opened on this object, its pictures to show and print.
    std::optional<std::string> images;
    // Open the main menu's about page and tap each of its buttons.
    bool about = false;
    // Open the main menu's notifications page: the user's answer to the permission request
    // (one of PermissionAnswerNames; none keeps the device's) and the switches to set
    // ("on" or "off").
    bool notifications = false;
    std::optional<std::string> permission;
    std::optional<std::string> weekly;
    std::optional<std::string> daily;
    // In the sector scene of the system, the character menu's actions to take in turn, comma
    // separated: a cell's English name, "next" or "previous".
    std::optional<std::string> characters;
    // In the sector scene of the system, the ship menu's list to print (one of ShipGridModes)
    // and the code of a cell of it to choose.
    std::optional<std::string> ships;
    std::optional<std::string> choose;
    // "KEY=VALUE" settings to save before the run, each checked by CheckSetting.
    std::vector<std::string> settings;

    // Whether the run does more than save settings: it prints a record, a scene, a list...
    bool HasAction() const;
};

// The --characters actions besides the cells' names: page to the next or previous variant.
inline constexpr const char* NextVariant = "next";
inline constexpr const char* PreviousVariant = "previous";
// The --characters actions, in order; none when one is neither a cell's English name nor a
// paging action.
std::optional<std::vector<std::string>> CharacterActions(const std::string& text);
// The --ships values: the ship menu's three lists.
std::vector<std::string> ShipGridModes();

// The --permission values: the user's possible answers to the notification prompt.
std::vector<std::string> PermissionAnswerNames();
// Scripts the device's notification prompt to give that answer; none leaves it.
void ApplyPermissionAnswer(const std::optional<std::string>& answer);

// The headless main job: start an edition's main menu, let its start-up work end, open one
// system's record from the data server or else the local database, and print it. Each step is
// its own method so that a later one can go on from the menu into the 3D scenes.
class MainJob {
public:
    explicit MainJob(Options options);

    // The process exit code: 0 when the record was printed.
    int Run();

    // Sets up the app and loads the edition's main-menu scene; false when it cannot.
    bool StartMenu();
    // Steps the menu for the asked frames, or until no download is in flight any more.
    void RunStartup();
    // Fetches the system's record into "ObjectInfo"; false when the server gave none.
    bool FetchRecord();
    // Saves the local database's record of the system under "ObjectInfo"; false without one.
    bool UseLocalRecord();
    // Prints the record saved under "ObjectInfo"; the exit code.
    int PrintRecord() const;
    // True when the edition has the sector scene (every edition but the galaxy-only one).
    bool HasSectorScene() const;
    // Hands the system saved under "ObjectInfo" over to the sector scene, loads it from the main
    // menu and steps until the system is laid out and its sector cell listed; false when it was
    // not laid out in time.
    bool OpenInSectorScene();
    // Prints the system as the sector scene laid it out; the exit code.
    int PrintLaidOutSystem() const;
    // Builds the body asked for with --visit as a visit would, and prints what was built; 1
    // when the system holds no body of that name.
    int VisitBody() const;
    // True when the edition is the galaxy one, whose --system names a galactic object.
    bool HasGalaxyScene() const;
    // Selects the galactic object named by --system as the galaxy menu's lists do and opens the
    // galaxy scene over the menu; false when the catalogue has no object of that name.
    bool OpenInGalaxyScene();
    // Prints what the galaxy scene built for the selection; the exit code.
    int PrintGalaxyScene() const;
    // Prints what the galaxy menu settled at start: its loading screen, graphics, backdrop,
    // music and favourites.
    void PrintGalaxyMenu() const;
    // Taps the --warp object in the galaxy scene, presses the pin's warp and prints the view it
    // ends on: the galaxy scene's, or the system the sector scene opens; 1 when the object
    // cannot be picked or warped to from the view.
    int WarpInGalaxyScene() const;
    // Opens the information panel on the system (or the body asked for with --visit), waits
    // for its description, and prints it as a user reads it; the exit code.
    int ShowInfoPanel();
    // The galaxy scene's panel on the object the scene opened on.
    int ShowGalaxyInfoPanel();
    // Opens the scene's panel on the saved selection and prints it once it has settled.
    int ReadInfoPanel();
    // The panel's orbit diagram and temperature bar, as far as shown, written into the
    // --pictures folder; 1 when one cannot be written.
    int WritePanelPictures(const Orvenna::InfoPanel& panel);
    // Opens the comparison page on the body of --visit (else the body named by --system, else
    // the system's main body) and prints it; 1 when there is nothing to compare.
    int ShowComparison();
    // Opens the statistics page and prints every statistic of the edition form by form,
    // writing its pies and bars as pictures into the --pictures folder when given.
    int ShowStatistics();
    // Taps the selected body's item in the panel's component list when its sections did not
    // open by themselves.
    void OpenSelectedComponent(Orvenna::InfoPanel& panel);
    // Runs the search asked for with --search in the search scene, over the data server or
    // else the local database, and prints the asked page; 1 when nothing was found.
    int RunSearch();
    // Opens the ship menu's colour picker, sets the colour and mode asked for with --colour and
    // --mode as a user would, prints what its fields show and writes its pick area and bar as
    // pictures into the --pictures folder; 1 when they cannot be written.
    int RunColorPicker();
    // Types the --autocomplete text into the search screen and prints its suggestions.
    int RunAutocomplete();
    // Prints the state of the star-system or combined main menu after its start-up, once its
    // music plays; 1 without such a menu.
    int PrintMenu() const;
    // Opens the explore menu (or, for the black holes and magnetars, the lists scene) over the
    // main menu, fills the --list list with its button and prints it as a user reads it; 1
    // when the list cannot be opened or its search did not end in time.
    int PrintList() const;
    // Opens the system in the sector scene, taps the flag-menu button (and for the leaderboard
    // its button), waits for the grid or the leaderboard's request and prints it; 1 when the
    // scene cannot be opened.
    int PrintFlagMenu();
    // Presses the menu's tutorial button, opens the Solar System in the sector scene and steps
    // the tutorial with scripted taps and gestures to its end, printing each step and each
    // popup as it shows; 1 when a step cannot be taken.
    int RunTutorial();
    // Opens the galaxy scene's images grid on the --system object (downloading the pictures'
    // pack first when it is not on the device) and prints its pictures and captions; 1 when the
    // grid cannot be opened.
    int PrintImages() const;
    // Opens the galaxy explore screen over the main menu, fills the --list list with its button
    // and prints it as a user reads it; 1 when the screen cannot be opened.
    int PrintGalaxyList() const;
    // Opens the main menu's about page, taps each of its buttons and prints what each handed
    // to the device (the support mail with its subject and body); 1 without the page.
    int PrintAboutPage() const;
    // Lets the menu's notification start-up run (permission, delayed topic subscription),
    // opens the notifications page, sets its switches as asked and prints the page with the
    // permission, push registration, topics and badge; 1 without the page.
    int PrintNotifications() const;
    // Opens the system in the sector scene, taps its character-menu button, prints the menu and
    // takes each --characters action, printing the menu after each (with a missing family's
    // download progress); 1 when the menu cannot be opened.
    int RunCharacterMenu();
    // Opens the system in the sector scene, taps its ship-menu button, prints the --ships list,
    // chooses the --choose cell, leaves the menu and prints the ship the scene then flies; 1
    // when the menu cannot be opened.
    int RunShipMenu();
    // Whether --dump asks for the main menu rather than a saved record.
    bool DumpsMenu() const;
    // Prints the settings pages' saved settings, page by page (only those --set named when
    // all is false); the exit code.
    int PrintSettings(bool all) const;

private:
    bool Online() const;
    // Builds the body asked for with --visit; false when the system holds none of that name.
    bool BuildVisit(std::optional<scenes::VisitCall>& call,
                    engine::Ref<engine::GameObject>& built) const;

    Options options_;
};

// The system named name, else the system holding a body of that name (a star of a pair, a
// planet, a moon); null when there is none.
const ObjectInfo* FindRecord(const std::vector<ObjectInfo>& systems, const std::string& name);

// Why a --set "KEY=VALUE" cannot be saved (an unknown key, a value the setting does not take);
// empty when it can.
std::string CheckSetting(const std::string& assignment);
// Saves each "KEY=VALUE" that CheckSetting accepted, in the settings pages' units.
void SaveSettings(const std::vector<std::string>& assignments);

// The real-time clock's reading the given seconds from now.
double Deadline(double seconds);
// Steps frames until done holds, the deadline passes or the app is asked to quit; done.
bool StepUntil(const std::function<bool()>& done, double deadline);

// Loads the shipped system database over frames; false when it did not arrive.
bool LoadLocalDatabase();
// Reads the shipped galactic structures again; false, with a log line, when they do not read.
bool LoadGalacticStructures();
// Taps the button of that name on a list's screen and steps until its rows have arrived; false,
// with a log line naming the screen, when there is no such button.
bool PressListButton(const std::string& screen, const std::string& name);

// Picks the first of the named targets the system view holds, with a tap where the target pin
// projects it, then presses the pin's visit button and runs the visit to its end; false when
// none can be picked.
bool PickAndVisit(const std::vector<std::string>& names);
// Presses the exit-orbit button and runs the exit until the system view is back; false when no
// orbit is shown.
bool LeaveOrbit();

// Presses the flight-mode button, places the chosen ship and runs until ship mode has
// settled; false when the button is not shown.
bool EnterShipMode();
// Holds the move joystick forward for the given game seconds and prints the ship's path every
// second (distance to the nearest surface, speed, thrust multiplier, field of view); false
// when the ship is not flying.
bool FlyForward(double seconds);

// The finger the job taps with.
inline constexpr int kFinger = 0;
// Frames a game second may take at most, whatever the frame rate asked for.
inline constexpr int kFramesPerSecondCap = 1000;

// text in double quotes, as the job names what a user typed.
std::string Quoted(const std::string& text);
// A screen point in pixels, "(x, y)".
std::string Pixels(engine::Vector3 point);
// text padded with spaces to width characters, for the columns of a printed table.
std::string Padded(std::string text, std::size_t width);
// The move stick's centre and the top of its base on the screen, where a thumb pushes it fully
// forward; false when the stick has no rectangle.
bool StickPoints(const MobileJoystick& stick, engine::Vector2& centre, engine::Vector2& forward);

// Brings the flying ship down over the walkable version of the body, presses the walk button,
// holds the move joystick forward for the given game seconds and prints the walk every second
// (height above the surface, on the ground or not, speed, what the character does), then the
// weather and the flags planted, and boards the ship again; false when it cannot land.
bool LandAndWalk(const std::string& body, double seconds);

// Steps the sector scene until it has laid out the system it opens and the arrival has
// settled; false when it did not lay it out in time.
bool AwaitLaidOutSystem(const std::string& name);

// True when the record is the system named name or holds a body of that name.
bool RecordAnswers(const ObjectInfo& record, const std::string& name);

}  // namespace app
