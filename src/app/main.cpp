/*
 * Turns the command line into one set of run options and hands it to the job that carries out the
 * run. Helpers register groups of flags on the parser, which writes into the options while it
 * parses. Many rules about which flags go together are declared to the parser; rules that turn on
 * a flag's value or on the edition are checked by hand after parsing. A refused command line ends
 * with exit code 2 before the job starts; otherwise the job's result is the exit code.
 * Registration order matters, because a flag named by its text in another flag's rule must already
 * exist.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/MainJob.h"
#include "core/Languages.h"
#include "extras/ColorHex.h"
#include "extras/ColorPickerMode.h"
#include "galaxy/GalaxyKeys.h"
#include "scenes/ShipMenuScene.h"

namespace {

// An http or https address without blanks or control characters, which curl would take apart.
bool IsServerAddress(const std::string& url) {
    const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    // The loop variable is unsigned so that bytes from 0x80 up compare as large numbers. As a
    // signed char they would be negative, fall under the blank and be refused.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7F) {
            return false;
        }
    }
    return scheme && url.find("://") + 3 < url.size();
}

// Game seconds of a flight: a plain number above 0 and at most an hour.
bool IsFlightTime(const std::string& text) {
    constexpr double kLongestFlight = 3600.0;
    // std::stod throws when the text holds no number or one beyond the range of a double; both
    // exceptions derive from std::exception and end as a plain "no" instead of leaving the
    // validator.
    try {
        std::size_t used = 0;
        const double seconds = std::stod(text, &used);
        // stod stops at the first character it cannot use, so "12s" gives 12 with used = 2 against
        // a size of 3 and is refused. It also reads "inf" and "nan", which the finite test turns
        // away. 3600 itself is accepted.
        return used == text.size() && std::isfinite(seconds) && seconds > 0.0 &&
               seconds <= kLongestFlight;
    } catch (const std::exception&) {
        return false;
    }
}

// Parses the list only to see whether it is well formed and drops the result, so the flag accepts
// exactly what app::CharacterActions can read.
bool IsCharacterActionList(const std::string& text) {
    return app::CharacterActions(text).has_value();
}

// Wraps a yes-or-no test as a parser check. CLI11 takes an empty string as a pass and other text
// as the error message, so a failure returns the explanation followed by the refused value. The
// lambda keeps only the pointer to the explanation, which must therefore outlive parsing; the
// callers pass string literals. The name is what the help shows for the value.
CLI::Validator Check(bool (*valid)(const std::string&), const char* what, const char* name) {
    return CLI::Validator(
        [valid, what](std::string& value) {
            return valid(value) ? std::string() : std::string(what) + value;
        },
        name);
}

// "--dump"'s help: each kind with what it prints.
std::string DumpHelp() {
    // The separator goes in front of each entry but the first, which is recognised by the text
    // still being empty. Two kinds A and B give "A: help; B: help".
    std::string help;
    for (const app::DumpKind& kind : app::DumpKinds) {
        help += (help.empty() ? "" : "; ") + std::string(kind.name) + ": " + kind.help;
    }
    return help;
}

// Reads the same table as the help text, so a kind added there is accepted by the flag and
// described in its help together.
std::vector<std::string> DumpNames() {
    std::vector<std::string> names;
    for (const app::DumpKind& kind : app::DumpKinds) {
        names.emplace_back(kind.name);
    }
    return names;
}

// The object search and the filters of its panels.
void AddSearchOptions(CLI::App& cli, app::Options& options, CLI::Option* dump) {
    app::SearchOptions& filter = options.searchFilter;
    CLI::Option* search =
        cli.add_option("--search", options.search,
                       "Search for objects by name (\"\" for the filters alone) and print a "
                       "page of results, from the data server or else the local database")
            ->excludes(dump);
    // Makes a filter flag an error unless --search is given too. The search option is captured by
    // its pointer, so it has to be registered before the first filter. CLI11's needs works one
    // way: --search alone stays valid.
    const auto needsSearch = [&cli, search](CLI::Option* option) { option->needs(search); };
    // IsMember without a transform compares exactly, letter case included: "BH" is accepted and
    // "bh" is not.
    needsSearch(cli.add_option("--kind", filter.kind, "Object kind of the search")
                    ->check(CLI::IsMember(
                        {"Star", "ALLBH", "NSMAG", "BH", "NS", "Planet", "Moon", "Disk"})));
    needsSearch(cli.add_option("--spectral", filter.spectral,
                               "Spectral type code, such as G (repeat for more)"));
    // CLI::Range includes both ends, so page 1 is the lowest accepted and page 0 is refused during
    // parsing.
    needsSearch(cli.add_option("--page", filter.page, "Page of results to print, from 1")
                    ->check(CLI::Range(1, 1000000)));
    needsSearch(cli.add_option("--system-type", filter.systemTypes,
                               "System type, such as \"Binary\" (repeat for more)"));
    needsSearch(cli.add_option("--planet-type", filter.planetTypes,
                               "Planet type, such as \"Terrestrial\" (repeat for more)"));
    needsSearch(cli.add_option("--zone-class", filter.zoneClasses,
                               "Temperature zone: Cold, Warm, Hot or \"Ultra hot\" (repeat)"));
    needsSearch(cli.add_option("--status", filter.statuses,
                               "Planet status, such as Confirmed (repeat for more)"));
    needsSearch(cli.add_option("--component-type", filter.componentTypes,
                               "Black-hole, neutron-star or disk type (repeat for more)"));
    needsSearch(
        cli.add_option("--constellation", filter.constellation, "Constellation of the main star"));
    needsSearch(cli.add_flag("--any-member", filter.anyMember,
                             "The constellation may hold any member, not only the main star"));
    needsSearch(cli.add_option("--catalog", filter.catalog, "Catalogue code, such as HD"));
    needsSearch(cli.add_option("--designation", filter.designation,
                               "Designation in the catalogue given with --catalog"));
    needsSearch(cli.add_option("--pair-type", filter.pairType, "Pair type of a binary"));
    needsSearch(cli.add_option("--planet-count", filter.planetCount, "Least number of planets")
                    ->check(CLI::Range(0, 100)));
    needsSearch(cli.add_option("--ecc-min", filter.eccMin, "Least orbital eccentricity")
                    ->check(CLI::Range(0.0, 1.0)));
    needsSearch(cli.add_option("--ecc-max", filter.eccMax, "Greatest orbital eccentricity")
                    ->check(CLI::Range(0.0, 1.0)));
    // Stands apart from the filters: it does not need --search but excludes it, as the two are
    // separate ways to look up a name.
    cli.add_option("--autocomplete", options.autocomplete,
                   "Type a name into the search screen and print the suggestions it offers "
                   "(from 3 characters)")
        ->excludes(dump)
        ->excludes(search);
}

// One to six hexadecimal digits, as the picker's field takes them (short codes get leading zeros).
bool IsColourCode(const std::string& code) {
    // The length test must come before the padding. For seven characters 6 - code.size() would
    // wrap round to a huge unsigned count and the string could not be built. A short code is
    // filled from the left: "f80" is tested as "000f80".
    return !code.empty() && code.size() <= 6 &&
           ColorPickerUtil::ColorHex::IsValid(std::string(6 - code.size(), '0') + code);
}

// The ship menu's colour picker, written out as pictures.
CLI::Option* AddPictureOptions(CLI::App& cli, app::Options& options) {
    // The option is returned so that the caller can add exclusions once the other flags exist;
    // --colour and --mode below already depend on it.
    CLI::Option* pictures =
        cli.add_option("--pictures", options.pictures,
                       "Open the ship menu's colour picker and write its pick area and bar as PNG "
                       "pictures into this folder; with --dump Statistics, write the statistics' "
                       "pies and bars there instead; with --dump InfoPanel, the selected body's "
                       "orbit diagram and temperature bar");
    cli.add_option("--colour", options.colour,
                   "Colour typed into the picker's hexadecimal field, such as ff8000")
        ->check(Check(&IsColourCode, "not 1 to 6 hexadecimal digits: ", "HEX"))
        ->needs(pictures);
    // Builds the accepted values from the picker's own table of names, so the check follows that
    // table; the names in the help text are written by hand and have to be kept in step.
    std::vector<std::string> modes(ColorPickerUtil::kColorPickerModeNames.begin(),
                                   ColorPickerUtil::kColorPickerModeNames.end());
    cli.add_option("--mode", options.pickerMode,
                   "Picker mode: the component on the bar (HSV_H, HSV_S, HSV_V, RGB_R, RGB_G, "
                   "RGB_B, Lab_L, Lab_a or Lab_b)")
        ->check(CLI::IsMember(modes))
        ->needs(pictures);
    return pictures;
}

// The about page and the notifications page of the main menu.
// The sector scene's character and ship menus.
void AddChoiceMenuOptions(CLI::App& cli, app::Options& options, CLI::Option* dump) {
    CLI::Option* characters =
        cli.add_option("--characters", options.characters,
                       "Open the system (--system) in the sector scene, open its character menu "
                       "and print it (cells, the preview on the stand, the saved character); then "
                       "take each comma-separated action in turn and print the menu again: a "
                       "cell to tap (\"Female android\", \"Male soldiers\", \"Alien soldiers\", "
                       "\"Cyborgs\"; a family whose pack is not on the device is downloaded "
                       "first, with its progress) or next or previous to page through the "
                       "family's variants")
            ->check(
                Check(&IsCharacterActionList,
                      "not a comma-separated list of cell names, next and previous: ", "ACTIONS"));
    // These names are looked up on the parser at once, and CLI11 throws for one it does not know.
    // The function therefore has to run after all nine flags are registered, which is why main
    // calls it late. An exclusion holds in both directions, so the other flags need no matching
    // entry.
    for (const char* other : {"--list", "--search", "--visit", "--autocomplete", "--warp",
                              "--tutorial", "--images", "--about", "--notifications"}) {
        characters->excludes(other);
    }
    characters->excludes(dump);
    // Shares its exclusions with --characters and excludes that flag as well, so a run opens one
    // of the two menus and not both.
    CLI::Option* ships =
        cli.add_option("--ships", options.ships,
                       "Open the system (--system) in the sector scene, open its ship menu and "
                       "print one of its lists: Ship (the ships), Shield or Thruster (the looks, "
                       "shown by their icons), with the chosen cell, the ship on the stand and "
                       "the saved choices; then leave the menu and print the ship the sector "
                       "scene flies and its gravity, which the open menu holds off")
            ->check(CLI::IsMember(app::ShipGridModes()))
            ->excludes(characters)
            ->excludes(dump);
    for (const char* other : {"--list", "--search", "--visit", "--autocomplete", "--warp",
                              "--tutorial", "--images", "--about", "--notifications"}) {
        ships->excludes(other);
    }
    // Only the presence of --ships can be demanded here. Which codes are valid depends on the list
    // chosen with --ships, so main checks the code itself after parsing.
    cli.add_option("--choose", options.choose,
                   "With --ships: the code of the list's cell to tap before leaving (a ship "
                   "such as AlienFighter, whose pack is downloaded first when it is not on the "
                   "device; a shield or thruster look such as RedShield or CustomThruster)")
        ->needs(ships);
}

void AddMenuPageOptions(CLI::App& cli, app::Options& options, CLI::Option* dump) {
    cli.add_flag("--about", options.about,
                 "Open the main menu's about page, tap each of its buttons and print what each "
                 "hands to the device: the social, catalogue and store links and the support "
                 "mail with its subject and body (nothing is opened or sent)")
        ->excludes(dump);
    // Kept in a variable because --permission and the two switches below hang on it. The exclusion
    // of --about by name works because that flag is registered just above.
    CLI::Option* notifications =
        cli.add_flag("--notifications", options.notifications,
                     "Let the main menu ask for notification permission and subscribe the "
                     "weekly push topic, open its notifications page and print it with the "
                     "permission, the push registration, the subscribed topics and the badge")
            ->excludes(dump)
            ->excludes("--about");
    cli.add_option("--permission", options.permission,
                   "With --notifications: the user's answer to the permission request on a "
                   "first start (granted, denied or undecided)")
        ->check(CLI::IsMember(app::PermissionAnswerNames()))
        ->needs(notifications);
    // Registers the two switches with one body. Each tuple carries the address of its field, so
    // dereferencing it binds the parser to the member of the options itself; binding to a copy
    // held by the loop would lose the parsed value. Both fields must have the same type, or the
    // list of tuples would not compile.
    for (auto [flag, value, what] :
         {std::tuple{"--weekly", &options.weekly, "weekly new-planet message"},
          std::tuple{"--daily", &options.daily, "daily new-planet message"}}) {
        cli.add_option(flag, *value,
                       std::string("With --notifications: turn the page's switch of the ") + what +
                           " on or off, as a tap would")
            ->check(CLI::IsMember({"on", "off"}))
            ->needs(notifications);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The parser keeps references to the members of this object and fills them during parsing, so
    // it has to live at least until cli.parse returns and must not be moved before then.
    app::Options options;
    CLI::App cli{"Orvenna: a 3D astronomy explorer, run headless"};
    cli.add_option("--edition", options.edition, "Edition to start")
        ->check(CLI::IsMember({"Orvenna", "Halcyra", "Vantor"}));
    cli.add_option("--server", options.server,
                   "Data server address, such as http://127.0.0.1:8080/; without it the build's "
                   "setting holds (offline by default)")
        ->check(Check(&IsServerAddress, "not an http or https address: ", "URL"));
    // The option is kept because two later steps need it: its count tells whether the user named a
    // system, and --images excludes it.
    CLI::Option* system = cli.add_option(
        "--system", options.system,
        "System whose record is printed; in the Orvenna edition, the galactic object the galaxy "
        "scene opens on (\"Milky Way Galaxy\" by default)");
    // Letters and dashes only: the code ends up in request addresses and the save file.
    cli.add_option("--language", options.language, "UI language code, such as \"de\"")
        ->check(Check(&Languages::IsLanguageCode, "not a language code: ", "CODE"));
    cli.add_option("--save-dir", options.saveDir, "Folder of the save files");
    cli.add_option("--frames", options.frames,
                   "Frames to step in the main menu; without it, until its downloads are over")
        ->check(CLI::Range(0, 10000000));
    cli.add_option("--fps", options.frameRate, "Target frame rate")->check(CLI::Range(1, 1000));
    // Kept for the many exclusions below and for the edition check after parsing. --visit is not
    // excluded here, because some kinds of dump do combine with it; that is decided later from the
    // value.
    CLI::Option* dump =
        cli.add_option("--dump", options.dump, DumpHelp())->check(CLI::IsMember(DumpNames()));
    // The check runs on each assignment during parsing. One bad entry among several therefore ends
    // the program with code 2 before the job starts, and the good ones are not saved either.
    cli.add_option("--set", options.settings,
                   "Save settings of the graphics, flight-mode and sound pages before the run, "
                   "each as KEY=VALUE in the pages' units (FPS=60, MusicVolume=35 for 35 %, "
                   "SpawnRocks=off, TerrainDetail=2, GraphicsProfile=4, AudioTracks=A,B; see "
                   "--dump Settings for every key); alone, prints what was saved. An unknown "
                   "key or a bad value saves nothing")
        ->check(CLI::Validator(
            [](std::string& assignment) { return app::CheckSetting(assignment); }, "KEY=VALUE"));
    CLI::Option* visit =
        cli.add_option("--visit", options.visit,
                       "Body of the system to visit once it is laid out: tapped on the target pin, "
                       "warped to, visited and built; prints what is then on screen");
    cli.add_flag("--exit", options.exitOrbit,
                 "With --visit: leave the orbit again once the visit has settled; prints the "
                 "restored system view")
        ->needs(visit)
        ->excludes(dump);
    cli.add_flag("--land", options.land,
                 "With --visit: also print the walkable version of the visited planet or moon "
                 "(radius, relief, sampled heights, sea, atmosphere, surface objects, gravity); "
                 "exits 1 for a body without one")
        ->needs(visit)
        ->excludes(dump);
    // From here on some rules name --visit and --exit by their text instead of by a variable,
    // which relies on both being registered above.
    cli.add_flag("--ship", options.ship,
                 "With --visit: press the flight-mode button once the visit has settled and "
                 "place the chosen ship; prints the ship's place beside the body and the scales "
                 "ship mode gave the system's bodies")
        ->needs("--visit")
        ->excludes("--exit")
        ->excludes(dump);
    cli.add_option("--fly", options.fly,
                   "With --visit: enter ship mode beside the body once the visit has settled and "
                   "hold the move joystick forward for this many seconds of game time (more than "
                   "0, at most 3600); prints the ship's path every second: distance to the "
                   "nearest surface, speed, thrust multiplier and field of view, and as they "
                   "happen the close-up view, a body's walkable surface swapped in or out, the "
                   "landing offer and the stages inside a gas giant")
        ->check(
            Check(&IsFlightTime, "not a number of seconds above 0 and at most 3600: ", "SECONDS"))
        ->needs("--visit")
        ->excludes("--exit")
        ->excludes(dump);
    // Needs --land, which in turn needs --visit, so the body to visit is demanded through that
    // chain. --walk without --land is refused, and --walk with --land but no --visit fails on the
    // rule of --land.
    cli.add_option("--walk", options.walk,
                   "With --visit and --land: enter ship mode, bring the ship down over the "
                   "walkable surface, press the walk button and hold the move joystick forward "
                   "for this many seconds of game time (more than 0, at most 3600); prints every "
                   "second the character's height above the surface, whether it stands on the "
                   "ground, its speed and what it does, then the weather and the flags planted, "
                   "and boards the ship again")
        ->check(
            Check(&IsFlightTime, "not a number of seconds above 0 and at most 3600: ", "SECONDS"))
        ->needs("--land")
        ->excludes("--exit")
        ->excludes("--fly")
        ->excludes(dump);
    cli.add_option("--warp", options.warp,
                   "Orvenna edition: tap this object in the galaxy scene opened on --system (a "
                   "satellite, a region, a structure of the arm map, a member star or \"The Solar "
                   "System\"), warp to it and print the view the warp ends on; a star opens its "
                   "system in the sector scene")
        ->excludes(dump)
        ->excludes("--visit");
    // Must run before --list, --tutorial and the page rules, as they exclude --search and
    // --autocomplete by name.
    AddSearchOptions(cli, options, dump);
    cli.add_option("--list", options.list,
                   "Open the explore menu and print one of its lists as it reads: Favourites "
                   "(the saved favourites), NewPlanets (the planets the new-planet log added), "
                   "BlackHoles or Magnetars (systems with one, from the search or offline from "
                   "the local database); or open the system (--system) in the sector scene and "
                   "print its flag menu: Countries (the country grid, the user's language "
                   "first, with the chosen flag) or Leaderboard (the flags planted per country "
                   "in the edition, from the data server); with a galaxy edition (Orvenna or "
                   "Vantor), the galaxy explore screen's GalaxyExplore (the catalogued galactic "
                   "objects) or GalaxyFavourites (the built-in and saved galaxy favourites)")
        ->check(CLI::IsMember(app::ListKinds))
        ->excludes(dump)
        ->excludes("--search")
        ->excludes("--visit")
        ->excludes("--autocomplete");
    cli.add_flag("--tutorial", options.tutorial,
                 "Press the main menu's tutorial button and take the guided tutorial in the "
                 "Solar System to its end with scripted taps and gestures, printing each step "
                 "and each tutorial popup as it shows")
        ->excludes(dump)
        ->excludes("--list")
        ->excludes("--search")
        ->excludes("--visit")
        ->excludes("--autocomplete")
        ->excludes("--warp");
    // Excludes --system because its own value takes that option's place after parsing; with both
    // given, one would be lost without notice.
    cli.add_option("--images", options.images,
                   "Orvenna edition: open the galaxy scene on this galactic object and print the "
                   "pictures its images grid shows, with their captions in the UI language (the "
                   "pictures' pack is downloaded first when it is not on the device)")
        ->excludes(dump)
        ->excludes(system)
        ->excludes("--warp")
        ->excludes("--list");
    AddMenuPageOptions(cli, options, dump);
    // Adds the same exclusions to both page flags once every flag named here exists. They could
    // not be set where the two flags are registered without tying that helper to a longer order of
    // calls.
    for (const char* page : {"--about", "--notifications"}) {
        cli.get_option(page)
            ->excludes("--list")
            ->excludes("--search")
            ->excludes("--visit")
            ->excludes("--autocomplete")
            ->excludes("--warp")
            ->excludes("--tutorial")
            ->excludes("--images");
    }
    // Comes after the page flags, since the character and ship menus exclude --about and
    // --notifications by name.
    AddChoiceMenuOptions(cli, options, dump);
    CLI::Option* pictures = AddPictureOptions(cli, options);
    // Excludes no --dump and no --visit, because pictures can go with some of their combinations.
    // Those are sorted out after parsing, where the kind of dump is known.
    pictures->excludes("--search")
        ->excludes("--autocomplete")
        ->excludes("--about")
        ->excludes("--notifications")
        ->excludes("--characters")
        ->excludes("--ships");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version exit 0; every bad flag or value exits 2, whatever its kind.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    // Splits the lists into those of the galaxy and those of star systems, which need opposite
    // editions. With Orvenna, GalaxyExplore passes the next checks and Favourites is refused; with
    // Halcyra it is the other way round; Vantor is refused neither.
    const bool galaxyList = options.list && app::IsGalaxyList(*options.list);
    if ((options.search || options.autocomplete || options.tutorial) &&
        options.edition == "Orvenna") {
        std::cerr << "--search, --autocomplete and --tutorial need an edition with star systems "
                     "(Halcyra or Vantor)\n";
        return 2;
    }
    if (options.list && !galaxyList && options.edition == "Orvenna") {
        std::cerr << "--list " << *options.list
                  << " needs an edition with star systems (Halcyra or Vantor)\n";
        return 2;
    }
    if (galaxyList && options.edition == "Halcyra") {
        std::cerr << "--list " << *options.list
                  << " needs an edition with the galaxy (Orvenna or Vantor)\n";
        return 2;
    }
    if ((options.characters || options.ships) && options.edition == "Orvenna") {
        std::cerr << "--characters and --ships need an edition with star systems (Halcyra or "
                     "Vantor)\n";
        return 2;
    }
    if (options.choose) {
        // --choose needs --ships in the parser's rules, so the value read here is present. The
        // accepted codes are those of the chosen list: a shield look is no valid choice while the
        // list is Ship.
        const std::vector<std::string> codes = scenes::ShipMenuCodes(*options.ships);
        if (std::find(codes.begin(), codes.end(), *options.choose) == codes.end()) {
            std::string known;
            for (const std::string& code : codes) {
                // Collects the valid codes for the error message, separated by commas, so the user
                // can correct the call without another look-up.
                known += (known.empty() ? "" : ", ") + code;
            }
            std::cerr << "--choose " << *options.choose << ": the " << *options.ships
                      << " list has no such cell (its cells: " << known << ")\n";
            return 2;
        }
    }
    if (options.autocomplete && options.visit) {
        std::cerr << "--autocomplete and --visit cannot be combined\n";
        return 2;
    }
    // The count is tested first because an empty optional compares unequal to every value. Without
    // that test, a plain Orvenna run with no --dump would be refused here.
    if (options.edition == "Orvenna" && dump->count() > 0 && options.dump != app::InfoPanelDump &&
        options.dump != app::SettingsDump) {
        std::cerr << "--dump needs an edition with star systems (Halcyra or Vantor); the Orvenna "
                     "edition prints only --dump "
                  << app::InfoPanelDump << " and --dump " << app::SettingsDump << "\n";
        return 2;
    }
    // Only the colour picker is meant: --pictures with a --dump prints from another screen, and
    // settings may be saved before that.
    if (!options.settings.empty() && options.pictures && !options.dump) {
        std::cerr << "--set does not combine with the colour picker (--pictures without --dump)\n";
        return 2;
    }
    // Asks whether the flag was given, not what the option holds, so a default already in the
    // field is replaced for this edition while a system named by the user stays.
    if (options.edition == "Orvenna" && system->count() == 0) {
        options.system = galaxykeys::MilkyWayGalaxy;
    }
    if (options.search && options.visit) {
        std::cerr << "--search and --visit cannot be combined\n";
        return 2;
    }
    // Applies only when both flags are present; --pictures alone means the colour picker and
    // passes.
    if (options.pictures && options.dump && *options.dump != app::StatisticsDump &&
        *options.dump != app::InfoPanelDump) {
        std::cerr << "--pictures combines with --dump " << app::StatisticsDump << " or "
                  << app::InfoPanelDump << " only\n";
        return 2;
    }
    // Compares the optional itself, so a missing --dump counts as "not InfoPanel". --pictures with
    // --visit and no dump is refused here, as is the pair with Statistics; only InfoPanel gets
    // through.
    if (options.pictures && options.visit && options.dump != app::InfoPanelDump) {
        std::cerr << "--pictures and --visit combine only with --dump " << app::InfoPanelDump
                  << "\n";
        return 2;
    }
    // The parser already ties both flags to --pictures, but --pictures may stand beside a dump.
    // "--pictures out --dump Statistics --colour ff8000" passes every check above and is stopped
    // here.
    if (options.dump && (options.colour || options.pickerMode)) {
        std::cerr << "--colour and --mode belong to the colour picker, not to --dump "
                  << *options.dump << "\n";
        return 2;
    }
    // Lets a visit go with two kinds of dump, InfoPanel and Comparison. If --pictures is given as
    // well, the checks above have already narrowed this to InfoPanel.
    if (options.visit && options.dump && *options.dump != app::InfoPanelDump &&
        *options.dump != app::ComparisonDump) {
        std::cerr << "--visit cannot be combined with --dump " << *options.dump
                  << " (see --help)\n";
        return 2;
    }
    if (options.images && options.edition != "Orvenna") {
        std::cerr << "--images needs the Orvenna edition and its galaxy scene\n";
        return 2;
    }
    // Must follow the default set for the Orvenna edition. --images excludes --system, so the
    // count there is 0 and the default is filled in; run the other way round, it would overwrite
    // the object asked for.
    if (options.images) {
        options.system = *options.images;
    }
    if (options.warp && options.edition != "Orvenna") {
        std::cerr << "--warp needs the Orvenna edition and its galaxy scene\n";
        return 2;
    }
    // The galaxy edition has no sector scene to visit in.
    if (options.visit && options.edition == "Orvenna") {
        std::cerr << "--visit needs an edition with star systems (Halcyra or Vantor)\n";
        return 2;
    }
    // The options are given away here, so nothing may read them afterwards. Every check that needs
    // them has to stand above this line.
    return app::MainJob(std::move(options)).Run();
}
