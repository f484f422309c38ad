/*
 * Turns the state of a running menu into plain text without changing it. The two menu summaries
 * each pass one string stream through a series of Write functions, whose order is the order of the
 * text. These draw on three sources: the objects the menu points to, the static globals, and the
 * saved favourites, which are loaded again on each call. Pointers to menu parts are tested before
 * use, so a partly built menu gives a shorter text. PopupLine works separately, by walking a
 * popup's object tree and gathering the labels that are active.
 */
#include "scenes/MenuSummary.h"

#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "builder/CopyMaterial.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/GenerateBackground.h"
#include "menus/MainMenuChecksVantor.h"
#include "menus/MenuNames.h"
#include "model/Favourites.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "model/SharedKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/services/AudioSource.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::MainMenuChecks;

constexpr std::array<const char*, 4> kProfileNames = {"low", "medium", "high", "ultra"};

// Profiles count from 1 while the array counts from 0: profile 1 reads index 0, "low", and profile
// 4 reads index 3, "ultra". The range test comes first, so 0 or 5 gives "unknown" and never
// reaches the array.
std::string ProfileName(int profile) {
    if (profile < 1 || profile > static_cast<int>(kProfileNames.size())) {
        return "unknown";
    }
    return kProfileNames[static_cast<std::size_t>(profile - 1)];
}

// The texts that are set, joined by ", ".
std::string Joined(std::initializer_list<NullableString> texts) {
    // Null and empty texts are skipped before a separator is added, so gaps leave no stray commas:
    // "A", null, "B" gives "A, B". If nothing is set the result is empty, which WriteFavourites
    // uses as a test.
    std::string joined;
    for (const NullableString& text : texts) {
        if (!text || text->empty()) {
            continue;
        }
        joined += (joined.empty() ? "" : ", ") + *text;
    }
    return joined;
}

// An empty value writes nothing at all, not even the label; WriteLoadingScreen relies on this by
// passing "" for a label object that is missing.
void Line(std::ostringstream& out, const std::string& label, const std::string& value) {
    if (!value.empty()) {
        out << "  " << label << ": " << value << '\n';
    }
}

// The loading screen's caption, version and tip.
void WriteLoadingScreen(std::ostringstream& out, const MainMenuChecks& menu) {
    Line(out, "Caption", menu.loadingText ? menu.loadingText->text : "");
    Line(out, "Version", menu.versionText ? menu.versionText->text : "");
    Line(out, "Tip", menu.tipText ? menu.tipText->displayedText() : "");
}

// The {:g} format drops trailing zeros, so a detail of 2.0 prints as 2 and 0.5 stays 0.5.
void WriteGraphics(std::ostringstream& out) {
    const auto onOff = [](bool value) { return value ? "on" : "off"; };
    out << fmt::format(
        "  Graphics profile: {} ({}); terrain resolution {}, detail {:g}, triangle size {:g}; "
        "rocks {}, surface clouds {}, underwater haze {}\n",
        HalcyraGlobals::GraphicsProfile, ProfileName(HalcyraGlobals::GraphicsProfile),
        HalcyraGlobals::terrainResolution, HalcyraGlobals::terrainDetail,
        HalcyraGlobals::triangleSize, onOff(HalcyraGlobals::spawnRocks),
        onOff(HalcyraGlobals::surfaceClouds), onOff(HalcyraGlobals::underwaterHaze));
}

// A setting that yields no value counts as an empty list, so the heading still appears, with a
// count of 0.
void WriteFavourites(std::ostringstream& out) {
    const std::vector<Favourites> favourites =
        LoadSavedSetting<std::vector<Favourites>>(menus::keys::Favorites)
            .value_or(std::vector<Favourites>{});
    out << "  Favourites (" << favourites.size() << "):\n";
    for (const Favourites& favourite : favourites) {
        const std::string system = favourite.SYSTEMNAME.value_or("");
        const std::string details = Joined({favourite.OBJECTTYPE, favourite.PLANETTYPE,
                                            favourite.PLANETSUBTYPE, favourite.ZONECLASS});
        std::string line = "    " + system;
        // An object that bears its system's name is not repeated: system "X" with object "X"
        // prints "X", while object "X b" prints "X: X b".
        if (favourite.OBJECTNAME && *favourite.OBJECTNAME != system) {
            line += ": " + *favourite.OBJECTNAME;
        }
        const std::string kind = Joined({favourite.SYSTEMTYPE, favourite.PAIRTYPE});
        // The object's own details take precedence; the system and pair types stand in only when
        // none of the four details is set.
        line += details.empty() ? " (" + kind + ")" : " (" + details + ")";
        out << line << '\n';
    }
}

void WritePlanetLog(std::ostringstream& out) {
    const std::vector<PlanetLog>& log = HalcyraGlobals::planetLog;
    if (log.empty()) {
        out << "  New-planet log: no entries\n";
        return;
    }
    out << "  New-planet log (" << log.size() << "):\n";
    for (const PlanetLog& entry : log) {
        // The terrestrial type wins when it is set and not empty; otherwise the giant type is
        // used, and Joined drops it if that is unset too.
        const NullableString subtype = entry.TERRESTRIALTYPE && !entry.TERRESTRIALTYPE->empty()
                                           ? entry.TERRESTRIALTYPE
                                           : entry.GIANTTYPE;
        out << "    " << entry.EVENTNAME.value_or("") << ' ' << entry.OBJECTNAME.value_or("")
            << " in " << entry.SYSTEMNAME.value_or("") << " ("
            << Joined({entry.PLANETTYPE, subtype, entry.ZONECLASS}) << ")\n";
    }
}

void WriteGalaxyFavourites(std::ostringstream& out) {
    const std::vector<GalaxyFavourites> favourites =
        LoadSavedSetting<std::vector<GalaxyFavourites>>(sharedkeys::GalaxyFavourites)
            .value_or(std::vector<GalaxyFavourites>{});
    out << "  Galaxy favourites (" << favourites.size() << "):\n";
    for (const GalaxyFavourites& favourite : favourites) {
        out << "    " << favourite.OBJECTNAME.value_or("") << " ("
            << Joined({favourite.OBJECTTYPE, favourite.GALAXYTYPE}) << ")\n";
    }
}

// The track that plays, with its length, and every track the menu knows.
void WriteMusic(std::ostringstream& out) {
    // The loop does not stop at the first match, so if several sources play at once the last one
    // in the list is named. A source without a clip is passed over, since the name is read from
    // the clip.
    std::string playing = "nothing";
    if (const CommonGlobals* globals = CommonGlobals::Instance()) {
        for (const auto& source : globals->Musicsources) {
            if (source && source->isPlaying() && source->clip) {
                playing = fmt::format("{} ({:g} s)", source->clip->name, source->length());
            }
        }
    }
    std::string tracks;
    for (const std::string& track : CommonGlobals::AudioTracks) {
        tracks += (tracks.empty() ? "" : ", ") + track;
    }
    out << "  Music: " << playing << "; tracks: " << tracks << '\n';
}

// The demo planet's kind, the star's colour and the sky's stars and clouds.
void WriteBackdrop(std::ostringstream& out, const MainMenuChecks& menu) {
    const engine::GameObject* root = menu.MainParent.get();
    const space::Planet* planet =
        root != nullptr ? root->GetComponentInChildren<space::Planet>() : nullptr;
    // The planet decides whether there is a backdrop to report: without one the star and sky are
    // left out as well.
    if (planet == nullptr) {
        out << "  Backdrop: none\n";
        return;
    }
    std::string star;
    if (const CopyMaterial* look = menu.starCopyMatscript.get()) {
        if (const auto* renderer = look->GetComponent<space::MeshRenderer>();
            renderer != nullptr && renderer->material()) {
            star = ", star #" + engine::ColorUtility::ToHtmlStringRGB(
                                    renderer->material()->GetColor(CopyMaterial::kRimColor));
        }
    }
    std::string sky;
    if (const auto* generator = menu.genBGscript.get()) {
        // Both scripts are needed for the sky text. Each holds its number in starCount, so the
        // cloud script's starCount is the number of clouds.
        if (generator->StarScript && generator->CloudScript) {
            sky = fmt::format("; sky of {} stars and {} clouds", generator->StarScript->starCount,
                              generator->CloudScript->starCount);
        }
    }
    out << "  Backdrop: " << planet->gameObject()->name << " planet" << star << sky << '\n';
}

std::string HexOf(engine::Color colour) {
    return "#" + engine::ColorUtility::ToHtmlStringRGB(colour);
}

// The star's colour and the starfield's shape, colour ramp and seed.
void WriteGalaxyBackdrop(std::ostringstream& out,
                         const Orvenna::GalaxyScene::MainMenuChecksS1& menu) {
    std::string star = "none";
    if (const CopyMaterial* look = menu.starCopyMatscript.get()) {
        if (const auto* renderer = look->GetComponent<space::MeshRenderer>();
            renderer != nullptr && renderer->material()) {
            star = HexOf(renderer->material()->GetColor(CopyMaterial::kRimColor));
        }
    }
    std::string field;
    if (const space::StarfieldElliptical* stars = menu.ellipticalScript.get()) {
        const auto& keys = stars->starColors.colorKeys();
        field = fmt::format("; starfield of symmetry {:.2f} and offset {:.2f}, seed {}",
                            stars->symmetry, stars->offset, stars->seed);
        // The ramp is described only when it has exactly two keys, because naming the first and
        // last colours would hide any in between.
        if (keys.size() == 2) {
            field += ", coloured " + HexOf(keys.front().color) + " to " + HexOf(keys.back().color);
        }
    }
    out << "  Backdrop: star " << star << field << '\n';
}

// A label as shown: a rich label's fixed text, a plain label's own.
struct ShownEntry {
    std::string text;
    // The label's text before any change for display; for a plain label it equals text.
    // HasRichCopy compares this field, because a rich label's displayed text can differ from its
    // plain twin's.
    std::string original;
    bool rich = false;
    bool caption = false;
    const engine::Transform* parent = nullptr;
};

// The search starts at the label's own object and climbs to the root, so a caption counts however
// deeply it is nested in its button.
bool InButton(const engine::Transform* transform) {
    for (; transform != nullptr; transform = transform->parent()) {
        if (transform->gameObject()->GetComponent<ui::Button>() != nullptr) {
            return true;
        }
    }
    return false;
}

// Visits a node before its children, and children by index, so the entries follow the hierarchy's
// order. An inactive object ends the descent, leaving out its whole subtree. If an object has both
// kinds of label, only the rich one is taken.
void CollectShown(const engine::Transform* node, std::vector<ShownEntry>& shown) {
    const engine::GameObject* object = node->gameObject();
    if (!object->activeInHierarchy()) {
        return;
    }
    if (const auto* rich = object->GetComponent<ui::RichText>()) {
        shown.push_back(
            {rich->displayedText(), rich->text(), true, InButton(node), node->parent()});
    } else if (const auto* plain = object->GetComponent<ui::Text>()) {
        shown.push_back({plain->text, plain->text, false, InButton(node), node->parent()});
    }
    for (int child = 0; child < node->childCount(); ++child) {
        CollectShown(node->GetChild(child), shown);
    }
}

// A plain label whose rich copy beside it shows the same text is one text on screen.
bool HasRichCopy(const ShownEntry& plain, const std::vector<ShownEntry>& shown) {
    // The copy must have the same parent as well as the same original text, so equal words
    // elsewhere in the popup, such as a title and a button caption, are both kept.
    for (const ShownEntry& other : shown) {
        if (other.rich && other.parent == plain.parent && other.original == plain.original) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string MenuSummary(const MainMenuChecks& menu) {
    std::ostringstream out;
    out << "Main menu\n";
    WriteLoadingScreen(out, menu);
    WriteGraphics(out);
    WriteBackdrop(out, menu);
    WriteMusic(out);
    WriteFavourites(out);
    // The pointer form of the cast gives null for any other menu, so only the combined menu gets
    // the galaxy section, placed between the favourites and the log.
    if (dynamic_cast<const Orvenna::SectorScene::S3::MainMenuChecksVantor*>(&menu) != nullptr) {
        WriteGalaxyFavourites(out);
    }
    WritePlanetLog(out);
    return out.str();
}

std::string GalaxyMenuSummary(const Orvenna::GalaxyScene::MainMenuChecksS1& menu) {
    std::ostringstream out;
    out << "Galaxy menu\n";
    WriteLoadingScreen(out, menu);
    WriteGraphics(out);
    WriteGalaxyBackdrop(out, menu);
    WriteMusic(out);
    WriteGalaxyFavourites(out);
    return out.str();
}

// All labels are collected before any is written, because a plain label's rich copy may come after
// it in the list. Captions are gathered apart from the other texts, so buttons end the line
// wherever they sit in the popup. Texts "A" and "B" with a button "OK" give "Popup: A - B [OK]".
std::string PopupLine(const ui::Popup& popup) {
    std::vector<ShownEntry> shown;
    CollectShown(popup.transform(), shown);
    std::string texts;
    std::string buttons;
    for (const ShownEntry& label : shown) {
        if (label.text.empty() || (!label.rich && HasRichCopy(label, shown))) {
            continue;
        }
        if (label.caption) {
            buttons += " [" + label.text + "]";
        } else {
            texts += (texts.empty() ? "" : " - ") + label.text;
        }
    }
    // A popup with no text outside its buttons is identified by its name instead.
    return "Popup: " + (texts.empty() ? popup.popupName : texts) + buttons;
}

}  // namespace scenes
