// The nomenclator store and its translated lookups.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/NomenclatorParser.h"
#include "model/NomenclatorKinds.h"
#include "model/SaveTypes.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Case.h"
#include "server/JsonReadError.h"
#include "server/NomenclatorRequest.h"

namespace {

constexpr const char* kSavedTranslationsKey = "SavedTranslations";

// Replaces the shared lists as a group. Pointers and references into the old lists, such as a
// result of FindClass, must not be used afterwards. The asterisms are not stored here and have to
// be taken out of the set beforehand.
void SetLists(NomenclatorSet set) {
    CommonGlobals::diskTypes = std::move(set.diskTypes);
    CommonGlobals::blackholeTypes = std::move(set.blackholeTypes);
    CommonGlobals::simbadTypes = std::move(set.simbadTypes);
    CommonGlobals::planetTypes = std::move(set.planetTypes);
    CommonGlobals::planetStatuses = std::move(set.planetStatuses);
    CommonGlobals::planetSubTypes = std::move(set.planetSubTypes);
    CommonGlobals::spectralInfos = std::move(set.spectralInfos);
    CommonGlobals::systemTypes = std::move(set.systemTypes);
    CommonGlobals::galacticStructures = std::move(set.galacticStructures);
    CommonGlobals::catalogs = std::move(set.catalogs);
    CommonGlobals::pulsarTypes = std::move(set.pulsarTypes);
    CommonGlobals::yerkesClasses = std::move(set.yerkesClasses);
    CommonGlobals::zoneClasses = std::move(set.zoneClasses);
    CommonGlobals::discMethods = std::move(set.discMethods);
    CommonGlobals::facilities = std::move(set.facilities);
    CommonGlobals::constellations = std::move(set.constellations);
    CommonGlobals::planetClasses = std::move(set.planetClasses);
    CommonGlobals::GalaxyTypes = std::move(set.GalaxyTypes);
    CommonGlobals::spectralClasses = std::move(set.spectralClasses);
}

// Reads the shared lists, so it has to run after SetLists or it would save the previous contents.
// Asterisms arrive as an argument because SetLists keeps no shared copy of them. Some lists, such
// as the catalogues and facilities, are not written.
void SaveLists(const std::vector<Asterism>& asterisms) {
    save::Save(nomenclator::SpectralClass, CommonGlobals::spectralClasses);
    save::Save(nomenclator::Asterism, asterisms);
    save::Save(nomenclator::Constellation, CommonGlobals::constellations);
    save::Save(nomenclator::DiskType, CommonGlobals::diskTypes);
    save::Save(nomenclator::BlackHoleType, CommonGlobals::blackholeTypes);
    save::Save(nomenclator::GalaxyType, CommonGlobals::GalaxyTypes);
    save::Save(nomenclator::PlanetClass, CommonGlobals::planetClasses);
    save::Save(nomenclator::SimbadType, CommonGlobals::simbadTypes);
    save::Save(nomenclator::SpectralInfo, CommonGlobals::spectralInfos);
    save::Save(nomenclator::SystemType, CommonGlobals::systemTypes);
    save::Save(nomenclator::YerkesClass, CommonGlobals::yerkesClasses);
    save::Save(nomenclator::ZoneClass, CommonGlobals::zoneClasses);
}

// Null means that there is no entry for the current language, which keeps that case apart from a
// translation that is an empty string. The pointer leads into the entry's own map.
const std::string* Translation(const NullableMap<std::string, std::string>& translations) {
    if (!translations) {
        return nullptr;
    }
    return translations->Find(CommonGlobals::language);
}

bool HasCategory(const GalaxyType& entry, const std::string& name) {
    if (!entry.CATEGORIES) {
        return false;
    }
    return std::any_of(entry.CATEGORIES->begin(), entry.CATEGORIES->end(),
                       [&](const NOM_GalaxyType& category) { return category.CODE == name; });
}

// The code itself, a qualified or combined code (SB(r)b, E0/S0), or one of its sub-types.
bool GalaxyTypeDecides(const GalaxyType& entry, const std::string& name) {
    if (!entry.CODE) {
        return false;
    }
    const std::string& code = *entry.CODE;
    if (name == code) {
        return true;
    }
    // A name that does not begin with the code can be dropped before the search through the
    // sub-types.
    if (!name.starts_with(code)) {
        return false;
    }
    const bool qualified =
        name.find('(') != std::string::npos || name.find('/') != std::string::npos;
    // For the code "SB", the name "SB(r)b" is decided by its bracket, while "SBc" needs a category
    // with exactly that code. An entry with the code "S" would also accept "SB(r)b", so the order
    // of the list decides which type wins.
    return qualified || HasCategory(entry, name);
}

// Exact-name lists where an entry without a translation lets the search go on.
template <class T>
NullableString TranslateExact(const std::vector<T>& nomenclator, const NullableString& name) {
    if (!name) {
        return name;
    }
    // Comparison is exact, including case, and a null name has already left above, so it cannot
    // match an entry without a name.
    for (const T& entry : nomenclator) {
        if (entry.NAME != name) {
            continue;
        }
        if (const std::string* translation = Translation(entry.TRANSLATION)) {
            return *translation;
        }
    }
    return name;
}

// The text before the character that precedes the last "(" (Moon (satellite) gives Moon);
// nothing when there is no "(" after the first character.
std::optional<std::string> CutBeforeQualifier(const std::string& text) {
    const std::size_t open = text.rfind('(');
    // The test for position 0 is needed because the position is unsigned: 0 - 1 would wrap to the
    // largest value and substr would return the whole text. For "Moon (satellite)" the bracket is
    // at 5, so four characters are kept.
    if (open == std::string::npos || open == 0) {
        return std::nullopt;
    }
    return text.substr(0, open - 1);
}

// The saved pairs are read again only when a save file has changed since the last read.
const std::vector<SaveTranslations>& SavedPairs() {
    // Returns a reference to the one shared cache. A later call can refill it, so callers should
    // not hold on to the reference or to elements in it.
    CommonGlobals::TranslationCache& cache = CommonGlobals::statics.translationCache;
    const std::uint64_t revision = save::SaveFile::Revision();
    if (cache.filled && cache.revision == revision) {
        return cache.pairs;
    }
    // The cache is emptied and marked as filled before the read. If the read fails, the list stays
    // empty and is not tried again until the revision changes, which keeps repeated lookups from
    // repeating the same failure.
    cache = CommonGlobals::TranslationCache{};
    cache.filled = true;
    cache.revision = revision;
    try {
        std::optional<save::Json> stored = save::SaveFile().LoadJson(kSavedTranslationsKey);
        if (stored) {
            cache.pairs = SaveTranslationsArraySaveType::Read(*stored);
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot read the saved translations: ") + failure.what());
    }
    return cache.pairs;
}

}  // namespace

// Loads the saved text, parses it into a local set, and only then replaces the shared lists and
// saves them one by one. With no saved text it returns and leaves the lists as they were. Load and
// parse failures are logged and thrown on, so callers must be ready for both.
void CommonGlobals::CheckNomenclators() {
    if (!save::KeyExists(NomenclatorRequest::SaveKey)) {
        return;
    }
    std::string text;
    try {
        text = save::Load<std::string>(NomenclatorRequest::SaveKey);
    } catch (const save::LoadError& failure) {
        engine::Log::Line(failure.what());
        throw;
    }
    NomenclatorSet set;
    try {
        set = NomenclatorParser::Parse(text);
    } catch (const JsonReadError& failure) {
        // The lists of the last good text stay: a damaged text never blanks them.
        engine::Log::Line(std::string("Cannot parse JSON\n") + failure.what());
        throw;
    }
    // Must come before the next line, which moves the rest of the set away along with anything
    // still in it.
    std::vector<Asterism> asterisms = std::move(set.asterisms);
    SetLists(std::move(set));
    SaveLists(asterisms);
}

// This overload ignores case, while the other list types are compared exactly. A match without a
// translation does not end the search, and when nothing is found the name returns in the spelling
// it came in.
NullableString CommonGlobals::GetNomenclatorTranslation(const std::vector<DefaultInfo>& nomenclator,
                                                        const NullableString& name) {
    if (!name) {
        return name;
    }
    // Names come from the server's data in any script.
    const std::string wanted = text::FoldCase(*name);
    for (const DefaultInfo& entry : nomenclator) {
        if (!entry.NAME || text::FoldCase(*entry.NAME) != wanted) {
            continue;
        }
        if (const std::string* translation = Translation(entry.TRANSLATION)) {
            return *translation;
        }
    }
    return name;
}

NullableString CommonGlobals::GetNomenclatorTranslation(const std::vector<PlanetClass>& nomenclator,
                                                        const NullableString& name) {
    return TranslateExact(nomenclator, name);
}

NullableString CommonGlobals::GetNomenclatorTranslation(
    const std::vector<SpectralClass>& nomenclator, const NullableString& name) {
    return TranslateExact(nomenclator, name);
}

NullableString CommonGlobals::GetNomenclatorTranslation(
    const std::vector<Constellation>& nomenclator, const NullableString& name) {
    if (!name) {
        return name;
    }
    // The first entry with this name ends the search even without a translation, unlike the lists
    // handled by TranslateExact, where a later duplicate may still supply one.
    for (const Constellation& entry : nomenclator) {
        if (entry.NAME != name) {
            continue;
        }
        if (const std::string* translation = Translation(entry.TRANSLATION)) {
            return *translation;
        }
        return entry.NAME;
    }
    return name;
}

// The answer describes the deciding type and not the full name: "SB(r)b" decided by the entry "SB"
// gives the translation of that entry, or its NAME when there is none. A name that no entry
// decides comes back as it was.
NullableString CommonGlobals::GetNomenclatorTranslation(const std::vector<GalaxyType>& nomenclator,
                                                        const NullableString& name) {
    if (!name) {
        return name;
    }
    for (const GalaxyType& entry : nomenclator) {
        if (!GalaxyTypeDecides(entry, *name)) {
            continue;
        }
        if (const std::string* translation = Translation(entry.TRANSLATION)) {
            return *translation;
        }
        return entry.NAME;
    }
    return name;
}

NullableString CommonGlobals::GetStringTranslation(const NullableString& name) {
    // English needs no lookup, so the saved pairs are not read at all in that case.
    if (!name || language == "en") {
        return name;
    }
    for (const SaveTranslations& pair : SavedPairs()) {
        // Both sides are dereferenced below, so half-filled pairs have to be skipped here.
        if (!pair.ENGLISH || !pair.TRANSLATION) {
            continue;
        }
        // A full match keeps the qualifier in the translation, whereas a match on the shortened
        // English text shortens the translation too. With the pair "Moon (satellite)" and "Luna
        // (satelite)", the name "Moon" gives "Luna". Pairs are tried in saved order, so an earlier
        // shortened match wins over a later full one.
        if (*pair.ENGLISH == *name) {
            return pair.TRANSLATION;
        }
        const std::optional<std::string> english = CutBeforeQualifier(*pair.ENGLISH);
        if (english && *english == *name) {
            // A translation without a qualifier of its own is shown whole.
            return CutBeforeQualifier(*pair.TRANSLATION).value_or(*pair.TRANSLATION);
        }
    }
    return name;
}

// Returns a copy, so the result stays valid after the lists are replaced. A null name finds
// nothing, even if an entry has no name itself.
std::optional<DefaultInfo> CommonGlobals::GetSimbadType(const NullableString& name) {
    for (const DefaultInfo& entry : simbadTypes) {
        if (name && entry.NAME == name) {
            return entry;
        }
    }
    return std::nullopt;
}
