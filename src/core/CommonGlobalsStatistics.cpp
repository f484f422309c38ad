// The database statistics and nomenclator download, and its completion.

#include <exception>
#include <memory>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/NomenclatorParser.h"
#include "core/StringTables.h"
#include "model/AppSignals.h"
#include "model/SharedKeys.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "server/BuildSettings.h"
#include "server/JsonReadError.h"
#include "server/NomenclatorRequest.h"
#include "server/RequestPattern.h"
#include "server/StatsRequest.h"
#include "server/SystemRecordParser.h"
#include "server/TextResources.h"

namespace {

using json::JsonNode;

// Saves the deciphered nomenclator reply unparsed. A reply that is not a nomenclator array
// throws before anything is saved, so a damaged download never replaces a usable saved text.
void KeepNomenclators(const std::string& text) {
    // The parsed result is dropped; the call is here for the exception it throws on a bad reply,
    // so it has to stay ahead of the save.
    NomenclatorParser::ParseDocument(text);
    save::Save(NomenclatorRequest::SaveKey, text);
}

constexpr const char* kNomVerKey = "NomVer";
constexpr const char* kBuiltInNomenclators = "nomenclators";
constexpr const char* kNomenclatorType = "NOM";

// A version that cannot be read counts as none, so the nomenclators are fetched again.
int SavedNomenclatorVersion() {
    try {
        // Zero is also the default when no version is saved, so any server version above 0 then
        // counts as newer.
        return save::Load<int>(kNomVerKey, 0);
    } catch (const std::exception& failure) {
        engine::Log::Line(failure.what());
        return 0;
    }
}

// The reply's first element holds everything; anything else is not a statistics reply.
JsonNode ParseStats(const std::string& text) {
    const JsonNode root = SystemRecordParser::ParseDocument(text);
    if (!root.IsArray() || !root[0].IsObject()) {
        throw JsonReadError(json::JsonError::UnsupportedOperation,
                            "the statistics reply is not an array holding an object");
    }
    // The whole array is returned, not its first element, because GetMainType indexes N[0] itself.
    return root;
}

// Replaces the units that start-up took from the build's settings, using the same prefix. With
// prefix "p/" and a reply value of "7" the unit becomes "p/7".
void SetInterstitials(const JsonNode& stats, const char* ultra, const char* high,
                      const char* medium) {
    const std::string prefix = CommonGlobals::Instance()->adUnitPrefix;
    CommonGlobals::ultraHighInterstitial = prefix + stats[ultra].AsString();
    CommonGlobals::highInterstitial = prefix + stats[high].AsString();
    CommonGlobals::mediumInterstitial = prefix + stats[medium].AsString();
}

// All editions save their version under one key; the scene number decides which field of the reply
// goes there. Scene 2 gets no interstitials, and any number other than 1 or 2 is handled as
// edition 0.
void SaveEditionVersion(const JsonNode& stats) {
    if (CommonGlobals::scene == 1) {
        save::Save(sharedkeys::AppVersion, stats["HalcyraVersion"].AsString());
        SetInterstitials(stats, "AHXIU", "AHXIH", "AHXIM");
        return;
    }
    if (CommonGlobals::scene == 2) {
        save::Save(sharedkeys::AppVersion, stats["OrvennaVantorVersion"].AsString());
        return;
    }
    save::Save(sharedkeys::AppVersion, stats["OrvennaVersion"].AsString());
    SetInterstitials(stats, "AOVIU", "AOVIH", "AOVIM");
}

// One row of the table below: which block of the reply fills which list. An empty subcategory
// takes the block's own entries; a set one takes the entries nested under the entry of that type.
// The list pointer refers to a static list of CommonGlobals and owns nothing.
struct StatsSource {
    const char* block;
    std::optional<std::string> subcategory;
    std::vector<DBStats>* list;
};

void FillStatistics(const JsonNode& N) {
    using CG = CommonGlobals;
    const StatsSource sources[] = {
        {"StellarObjects", std::nullopt, &CG::StellarObjects},
        {"StellarObjects", "EnvelopedStar", &CG::EnvelopedStarTypes},
        {"StellarObjects", "VariableStar", &CG::VariableStarTypes},
        {"StellarObjects", "Star", &CG::StarTypes},
        {"StellarObjects", "NeutronStar", &CG::NeutronStarTypes},
        {"StellarObjects", "BlackHole", &CG::BlackHoles},
        {"SpTypes", std::nullopt, &CG::SpTypes},
        {"PairTypes", std::nullopt, &CG::PairTypes},
        {"Interstellar gas", std::nullopt, &CG::InterstellarGas},
        {"Clusters", std::nullopt, &CG::Clusters},
        {"Planets", std::nullopt, &CG::Planets},
        {"PlanetTypes", std::nullopt, &CG::PlanetTypes},
        {"PlanetsYearly", std::nullopt, &CG::PlanetsYearly},
        {"PlanetStatus", std::nullopt, &CG::PlanetStatus},
        {"CircumstellarDisks", std::nullopt, &CG::CircumstellarDisks},
        {"Exomoons", std::nullopt, &CG::Exomoons},
        {"ExomoonStatus", std::nullopt, &CG::ExomoonStatus},
        {"ExomoonsYearly", std::nullopt, &CG::ExomoonsYearly},
        {"SystemTypes", std::nullopt, &CG::SystemTypes},
    };
    // Each list is refilled from scratch. The "StellarObjects" block is walked six times: once for
    // its own entries and once for each of its five subcategories.
    for (const StatsSource& source : sources) {
        CG::GetMainType(source.block, source.subcategory, N, *source.list);
    }
}

// A saved text that cannot be read counts as none; a failure to write the lists does not,
// so it never costs the saved text.
bool RebuiltFromSaved() {
    if (!save::KeyExists(NomenclatorRequest::SaveKey)) {
        return false;
    }
    try {
        // Only the two read errors below mean "not usable". Anything else passes through to
        // CompleteStatsAndNoms, which logs it without calling UseBuiltInNomenclators, whose save
        // would overwrite the downloaded text.
        CommonGlobals::CheckNomenclators();
        return true;
    } catch (const JsonReadError&) {
        return false;
    } catch (const save::LoadError&) {
        return false;
    }
}

void UseBuiltInNomenclators() {
    std::string text;
    // When the load throws, the function returns before the save, so whatever text is stored stays
    // as it is.
    try {
        text = TextResources::Load(kBuiltInNomenclators)->text;
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Can't find file ") + failure.what());
        return;
    }
    save::Save(NomenclatorRequest::SaveKey, text);
    // The shipped text takes the same route as a downloaded one, through the save store. The
    // result is ignored because there is no further text to fall back on.
    RebuiltFromSaved();
}

// Whatever the download did, the store is rebuilt: from the saved text while it is usable
// (a newer download outlives an offline start), else from the text shipped with the app.
void CompleteStatsAndNoms(bool /*received*/) {
    try {
        if (!RebuiltFromSaved()) {
            UseBuiltInNomenclators();
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(failure.what());
    }
}

// Wraps the caller's action for the nomenclator request. The version travels by value, because the
// callback runs after the statistics handler that read it has returned.
CommonGlobals::RequestCallback NomenclatorCompletion(int serverVersion,
                                                     CommonGlobals::RequestCallback action) {
    return [serverVersion, action = std::move(action)](bool received) {
        if (received) {
            // Recorded only on success. After a failure the old number stands, so the next
            // statistics reply still counts as newer and the download is tried again.
            save::Save(kNomVerKey, serverVersion);
            if (action) {
                action(true);
            }
            return;
        }
        engine::Log::Line("Error when loading nomenclators.");
        if (action) {
            action(false);
        }
    };
}

}  // namespace

void CommonGlobals::GetStatsAndNoms(bool onlyNoms) {
    // Scene data tells the editions apart by the string tables a scene carries.
    const EditionTables tables =
        editionTables ? editionTables()
                      : EditionTables{StringTables::IsPresent(StringTables::Group::Galaxy),
                                      StringTables::IsPresent(StringTables::Group::Sector)};
    std::string editionKey = StatsRequest::EditionKey(tables.galaxy, tables.sector);
    // This reads editionKey before it is moved into the request below, so the two statements
    // cannot be swapped. Without an edition key the saved version is not looked up.
    const int savedVersion = editionKey.empty() ? 0 : SavedNomenclatorVersion();
    StartCoroutine(POSTDBstatsV3(BuildSettings::ServerUrl(StatsRequest::Path), language,
                                 {savedVersion, std::move(editionKey)}, onlyNoms,
                                 &CompleteStatsAndNoms));
}

// Fetches the statistics and, if needed, starts the nomenclator request from inside the reply's
// handler. The handler and the report are separate callbacks that share one flag through a shared
// pointer; a plain bool captured by value would leave the report unaware of what the handler did.
engine::Routine CommonGlobals::POSTDBstatsV3(std::string uri, std::string language,
                                             std::pair<int, std::string> version, bool onlyNoms,
                                             RequestCallback action) {
    // Once the nomenclator request is started it reports in this request's place.
    auto handedOver = std::make_shared<bool>(false);
    auto handle = [language, version, onlyNoms, action, handedOver](const std::string& text) {
        // Throws on a malformed reply before anything is saved or any list is cleared.
        const JsonNode N = ParseStats(text);
        const JsonNode stats = N[0];
        save::Save("GStructVerServer", stats["GalacticStructuresVersion"].AsInt());
        SaveEditionVersion(stats);
        // Sent after the version is saved, so a listener that reads the store finds the new one.
        ui::Signals::Send(appsignals::VersionCheck, "");
        FillStatistics(N);

        const int serverVersion = stats["NomenclatorVersion"].AsInt();
        const std::vector<std::string>& subtypes = NomenclatorRequest::Subtypes(version.second);
        // With version 7 saved, a server version of 7 stops here and 8 goes on to the download;
        // onlyNoms goes on in both cases. An edition without subtypes stops here even with
        // onlyNoms.
        if (subtypes.empty() || !(onlyNoms || serverVersion > version.first)) {
            return;
        }
        *handedOver = true;
        Instance()->StartCoroutine(POSTNomList(BuildSettings::ServerUrl(NomenclatorRequest::Path),
                                               language, kNomenclatorType, subtypes,
                                               NomenclatorCompletion(serverVersion, action)));
    };
    auto report = [action, handedOver](bool received) {
        // Without this test a successful hand-over would run action twice: once now, before the
        // nomenclators have arrived, and once from NomenclatorCompletion.
        if (received && *handedOver) {
            return;
        }
        if (action) {
            action(received);
        }
    };
    return RequestPattern::Run(StatsRequest::Plan(std::move(uri)), std::move(handle),
                               std::move(report));
}

// The handler only checks and saves the text; rebuilding the store from it is left to the action.
engine::Routine CommonGlobals::POSTNomList(std::string uri, std::string language, std::string type,
                                           std::vector<std::string> subtype,
                                           RequestCallback action) {
    return RequestPattern::Run(NomenclatorRequest::Plan(std::move(uri), language, type, subtype),
                               &KeepNomenclators, std::move(action));
}

// For an entry of type "Star" with count 9 and one nested entry "A" with count 4, a call without a
// subcategory adds a row with count 9 under the relabelled type, while the subcategory "Star" adds
// "A" with 4.
void CommonGlobals::GetMainType(const std::string& name,
                                const std::optional<std::string>& subcategory, const JsonNode& N,
                                std::vector<DBStats>& finalStats) {
    // The lists outlive a download, so without this a second reply would append its rows to the
    // first one's.
    finalStats.clear();
    for (const JsonNode& entry : N[0][name]["SUBTYPES"].Elements()) {
        const std::string type = entry["TYPE"].AsString();
        if (!subcategory) {
            finalStats.emplace_back(StatsRequest::Relabel(type), entry["COUNT"].AsInt());
        } else if (type == *subcategory) {
            GetSubTypes(entry["SUBTYPES"], finalStats);
        }
    }
}

// Appends without clearing, since GetMainType has already emptied the list and may call this for
// more than one matching entry. The types are kept as received, without relabelling.
void CommonGlobals::GetSubTypes(const JsonNode& node, std::vector<DBStats>& finalStats) {
    for (const JsonNode& entry : node.Elements()) {
        finalStats.emplace_back(entry["TYPE"].AsString(), entry["COUNT"].AsInt());
    }
}

// Makes the saved version read as 0, so the next statistics reply with a version above 0 downloads
// the nomenclators again. The saved nomenclator text is left in place.
void CommonGlobals::DeleteVersion() {
    if (save::KeyExists(kNomVerKey)) {
        save::DeleteKey(kNomVerKey);
    }
}

// Both signals refresh the statistics and ignore the signal's text. They differ in the
// nomenclators: the first fetches them only when the server's version is newer, the second
// whatever the version.
void CommonGlobals::BindStatsAndNomsSignals() {
    ui::Signals::Bind(this, appsignals::TriggerGetStatsAndNoms,
                      [this](const std::string&) { GetStatsAndNoms(false); });
    ui::Signals::Bind(this, appsignals::TriggerGetOnlyNoms,
                      [this](const std::string&) { GetStatsAndNoms(true); });
}
