/*
 * Counts the catalogue for the statistics charts and hands out nomenclator entries.
 * StatisticsBuilder takes in one system at a time: AddSystem counts what the record sums up, then
 * walks the component tree and lets AddComponent sort each body into the tallies. Build turns the
 * tallies into the reply's blocks, so it belongs after the last AddSystem. Nomenclators is
 * independent of this and only filters the stored entries by table.
 */
#include "dataserver/StatsEndpoints.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dataserver/StoredRecord.h"
#include "model/SummaryKinds.h"
#include "platform/engine/Application.h"

namespace dataserver {
namespace {

// The nomenclator version the shipped tables carry; an app that has none fetches them.
constexpr int kNomenclatorVersion = 1;
constexpr int kGalacticStructuresVersion = 1;

// Counts by category, listed most frequent first (ties by name).
class Tally {
public:
    void Add(const std::string& type, int count = 1) {
        // Callers rely on this check: they pass absent texts and unwanted kinds as an empty
        // string, and these must not become a category.
        if (!type.empty() && count > 0) {
            counts_[type] += count;
        }
    }
    Json Entries() const {
        std::vector<std::pair<std::string, int>> sorted(counts_.begin(), counts_.end());
        // The map hands the categories over sorted by name and a stable sort keeps that order
        // among equals: A 2, B 5, C 2 becomes B, A, C.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        Json entries = Json::array();
        for (const auto& [type, count] : sorted) {
            entries.push_back({{"TYPE", type}, {"COUNT", count}});
        }
        return entries;
    }
    // Ordered by category instead, for years.
    Json EntriesByType() const {
        Json entries = Json::array();
        for (const auto& [type, count] : counts_) {
            entries.push_back({{"TYPE", type}, {"COUNT", count}});
        }
        return entries;
    }

private:
    std::map<std::string, int> counts_;
};

int Count(const Json& value) {
    // A count that is not a number reads as 0, which Tally then drops.
    return value.is_number() ? value.get<int>() : 0;
}

// Component type names of one nomenclator table ("BlackHoleType" gives "Stellar black hole",
// ...), so the breakdowns follow the tables the app shows.
std::set<std::string> TableNames(const Catalogue& catalogue, const std::string& subtype) {
    std::set<std::string> names;
    for (const Json& entry : catalogue.nomenclators) {
        if (entry.is_object() && TextAt(entry, "SUBTYPE") == subtype) {
            names.insert(TextAt(entry, "NAME"));
        }
    }
    return names;
}

struct Tallies {
    Tally stellarObjects, spTypes, pairTypes, planets, planetTypes, planetsYearly, planetStatus,
        disks, exomoons, exomoonStatus, exomoonsYearly, systemTypes;
    // Keyed by the stellar kind each breakdown belongs to, spelled as in stellarObjects, because
    // StellarBlock joins the two by that text.
    std::map<std::string, Tally> breakdowns;
};

// The summary codes of a stored record as the statistics name them: the stellar kinds only.
std::string StellarKind(const std::string& code) {
    const SummaryKind* kind = SummaryKindOfReplyKey(code);
    // Other codes, known or not, give an empty name, which Tally leaves out.
    return kind != nullptr && kind->stellar ? kind->summaryKey : std::string();
}

class StatisticsBuilder {
public:
    // The tables are read once here and copied into sets, so AddComponent can look up each body's
    // type without going through the nomenclators again.
    explicit StatisticsBuilder(const Catalogue& catalogue)
        : blackHoles_(TableNames(catalogue, "BlackHoleType")),
          neutronStars_(TableNames(catalogue, "NSType")),
          diskTypes_(TableNames(catalogue, "DiskType")) {
        // These two type names count as neutron stars whether or not the table lists them.
        neutronStars_.insert({"Magnetar", "Soft Gamma Repeater"});
    }

    void AddSystem(const Json& system) {
        // Needed for the moons: those of the Solar System are not exomoons.
        const bool solar = TextAt(system, "SystemName") == "The Solar System";
        t_.systemTypes.Add(TextAt(system, "SystemType"));
        t_.pairTypes.Add(TextAt(system, "PairType"));
        if (const auto summary = system.find("SystemSummary");
            summary != system.end() && summary->is_object()) {
            for (const auto& [code, count] : summary->items()) {
                // These totals come from the stored summary and not from the bodies walked below,
                // so a breakdown need not add up to the total of its kind.
                t_.stellarObjects.Add(StellarKind(code), Count(count));
            }
        }
        if (const auto types = system.find("SpTypes");
            types != system.end() && types->is_object()) {
            for (const auto& [code, count] : types->items()) {
                t_.spTypes.Add(code, Count(count));
                // Spectral types are counted twice on purpose of the output: once as a block of
                // their own and once as the breakdown of "Star".
                t_.breakdowns["Star"].Add(code, Count(count));
            }
        }
        if (const Json* components = ListAt(system, "SystemComponents")) {
            // Visits nested bodies and moons too, not just the top level of the list.
            ForEachBody(*components, [&](const Json& component, bool moon) {
                AddComponent(component, moon, solar);
            });
        }
    }

    Json Build() const {
        Json stats = {{"GalacticStructuresVersion", kGalacticStructuresVersion},
                      {"NomenclatorVersion", kNomenclatorVersion},
                      {"OrvennaVersion", engine::Application::version},
                      {"HalcyraVersion", engine::Application::version},
                      {"OrvennaVantorVersion", engine::Application::version},
                      {"AOVIU", ""},
                      {"AOVIH", ""},
                      {"AOVIM", ""},
                      {"AHXIU", ""},
                      {"AHXIH", ""},
                      {"AHXIM", ""}};
        stats["StellarObjects"] = StellarBlock();
        stats["SpTypes"] = Block(t_.spTypes.Entries());
        stats["PairTypes"] = Block(t_.pairTypes.Entries());
        // No tally feeds this block or the next; both are sent with an empty list, so the keys are
        // present in the reply.
        stats["Interstellar gas"] = Block(Json::array());
        stats["Clusters"] = Block(Json::array());
        stats["Planets"] = Block(t_.planets.Entries());
        stats["PlanetTypes"] = Block(t_.planetTypes.Entries());
        // Years are listed in order of time here, unlike the blocks sorted by frequency.
        stats["PlanetsYearly"] = Block(t_.planetsYearly.EntriesByType());
        stats["PlanetStatus"] = Block(t_.planetStatus.Entries());
        stats["CircumstellarDisks"] = Block(t_.disks.Entries());
        stats["Exomoons"] = Block(t_.exomoons.Entries());
        stats["ExomoonStatus"] = Block(t_.exomoonStatus.Entries());
        stats["ExomoonsYearly"] = Block(t_.exomoonsYearly.EntriesByType());
        stats["SystemTypes"] = Block(t_.systemTypes.Entries());
        return stats;
    }

private:
    static Json Block(Json entries) { return {{"SUBTYPES", std::move(entries)}}; }

    Json StellarBlock() const {
        Json entries = t_.stellarObjects.Entries();
        for (Json& entry : entries) {
            // find is used because this method is const and a kind without a breakdown should
            // simply get no "SUBTYPES". A breakdown whose kind is not among the entries is not
            // sent.
            const auto breakdown = t_.breakdowns.find(entry["TYPE"].get<std::string>());
            if (breakdown != t_.breakdowns.end()) {
                entry["SUBTYPES"] = breakdown->second.Entries();
            }
        }
        return Block(std::move(entries));
    }

    // One body can count in several places: its pair type, then one branch by its type, then the
    // exomoon or planet tallies. A pair type is added to the same tally as those of the systems.
    void AddComponent(const Json& component, bool moon, bool solar) {
        const std::string type = TextAt(component, "Type");
        t_.pairTypes.Add(TextAt(component, "PairType"));
        // The first fitting branch wins, so a type name held by two of the tables is counted once.
        if (blackHoles_.count(type) != 0) {
            t_.breakdowns["BlackHole"].Add(type);
        } else if (neutronStars_.count(type) != 0) {
            t_.breakdowns["NeutronStar"].Add(type);
        } else if (type == "Variable Star" || type == "Eclipsing Binary") {
            t_.breakdowns["VariableStar"].Add(type);
        } else if (type == "Pre-main sequence Star") {
            t_.breakdowns["EnvelopedStar"].Add(type);
        } else if (diskTypes_.count(type) != 0) {
            t_.disks.Add(type);
        }
        // Tested before the type, so a moon outside the Solar System is never counted as a planet,
        // whatever its type says.
        if (moon && !solar) {
            AddBody(component, t_.exomoons, t_.exomoonStatus, t_.exomoonsYearly);
        } else if (type == "Planet") {
            AddBody(component, t_.planets, t_.planetStatus, t_.planetsYearly);
            const std::string giant = TextAt(component, "GiantType");
            // A giant type takes precedence over a terrestrial one; a planet with neither is left
            // out of this tally but still counts as a planet type above.
            t_.planetTypes.Add(giant.empty() ? TextAt(component, "TerrestrialType") : giant);
        }
    }

    // Serves planets and exomoons alike; the caller picks the three tallies. Each is filled on its
    // own, so a body without a year still counts by kind and status.
    static void AddBody(const Json& body, Tally& kinds, Tally& status, Tally& yearly) {
        kinds.Add(TextAt(body, "PlanetType"));
        status.Add(TextAt(body, "Status"));
        if (const auto year = body.find("Discovered"); year != body.end() && year->is_number()) {
            yearly.Add(std::to_string(year->get<int>()));
        }
    }

    // Filled from the catalogue by the constructor and not changed after it.
    std::set<std::string> blackHoles_;
    std::set<std::string> neutronStars_;
    std::set<std::string> diskTypes_;
    Tallies t_;
};

}  // namespace

Json Statistics(const Catalogue& catalogue) {
    StatisticsBuilder builder(catalogue);
    for (const CatalogueSystem& system : catalogue.systems) {
        builder.AddSystem(system.record);
    }
    return builder.Build();
}

Reply DBStats(const Catalogue& catalogue) {
    return Reply::Document(Json::array({Statistics(catalogue)}));
}

Reply Nomenclators(const Catalogue& catalogue, const Form& form) {
    const std::vector<std::string> subtypes = form.Array("subtype");
    // A set drops repeated names. The reply follows the stored order of the entries, not the order
    // of the request, and is an empty array when no table is named.
    const std::set<std::string> wanted(subtypes.begin(), subtypes.end());
    Json reply = Json::array();
    for (const Json& entry : catalogue.nomenclators) {
        if (entry.is_object() && wanted.count(TextAt(entry, "SUBTYPE")) != 0) {
            reply.push_back(entry);
        }
    }
    return Reply::Document(reply);
}

}  // namespace dataserver
