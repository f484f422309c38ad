/*
 * Turns the black-hole panel's choices into the static filter fields of SearchSystem. A type
 * choice takes two paths: massTypes records whether it is stellar or supermassive, from which
 * ApplyKindRule picks the kind, and ComponentTypesOf expands the name into the entries of
 * blackholetype. Pair choices write systemSummary directly and clear the system types. The remove
 * methods undo the matching fields and hide a clear button when their choice is gone.
 */
#include "search/SearchSystemUIBlackHoles.h"

#include <algorithm>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"
#include "search/ChoiceRows.h"
#include "search/SearchHelpers.h"
#include "search/SearchSystem.h"

namespace Orvenna::SearchSystem {
namespace {

constexpr const char* kStellar = "Stellar black hole";
constexpr const char* kStellarMass = "BlackHole";
constexpr const char* kSupermassiveMass = "SBH";

struct TypeGroup {
    const char* choice;
    std::vector<std::string> types;
};

const std::vector<TypeGroup>& TypeGroups() {
    static const std::vector<TypeGroup> groups = {
        {"Supermassive black hole",
         {"Supermassive black hole", "Quasar", "Blazar", "Seyfert galactic core",
          "Seyfert 1 galactic core", "Seyfert 2 galactic core", "BL Lac", "Radio galaxy core",
          "LINER - type active galactic nucleus"}},
        {"Seyfert galactic core",
         {"Seyfert galactic core", "Seyfert 1 galactic core", "Seyfert 2 galactic core"}},
    };
    return groups;
}

}  // namespace

std::vector<std::string> SearchSystemUIBlackHoles::ComponentTypesOf(const std::string& name) {
    for (const TypeGroup& group : TypeGroups()) {
        if (name == group.choice) {
            return group.types;
        }
    }
    // A name without a group stands for itself, so "Quasar" gives {"Quasar"}, while "Seyfert
    // galactic core" gives three types.
    return {name};
}

void SearchSystemUIBlackHoles::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchSystemUIBlackHoles", "StartFunction", "ok");
    SearchSystem::tidalLockFlag = "N";
    SearchSystem::Instance()->setSystemSummary("ALLBH");
}

// Stellar and supermassive types together search both kinds; stellar ones alone the stellar
// kind; supermassive ones alone leave the kind as it is.
void SearchSystemUIBlackHoles::ApplyKindRule() {
    const bool stellar =
        std::find(massTypes.begin(), massTypes.end(), kStellarMass) != massTypes.end();
    const bool supermassive =
        std::find(massTypes.begin(), massTypes.end(), kSupermassiveMass) != massTypes.end();
    if (stellar && supermassive) {
        SearchSystem::Instance()->setSystemSummary("ALLBH");
    } else if (stellar) {
        SearchSystem::Instance()->setSystemSummary("BH");
    }
}

void SearchSystemUIBlackHoles::AddType(const std::string& name) {
    // One entry goes in for each call, repeats included, so two supermassive choices give two
    // "SBH" entries and removing one of them still leaves the other to count.
    massTypes.emplace_back(name == kStellar ? kStellarMass : kSupermassiveMass);
    ApplyKindRule();
    for (const std::string& type : ComponentTypesOf(name)) {
        // Groups overlap and nothing filters repeats: choosing both groups puts "Seyfert galactic
        // core" in the list twice, one entry for each choice.
        SearchSystem::blackholetype.push_back(type);
    }
}

void SearchSystemUIBlackHoles::RemoveType(const std::string& name) {
    RemoveFirst(massTypes, name == kStellar ? kStellarMass : kSupermassiveMass);
    if (massTypes.empty()) {
        SearchSystem::Instance()->setSystemSummary("ALLBH");
        SetShown(MassTypeClearFilters, false);
    } else {
        // With {"BlackHole", "SBH"}, taking out the supermassive choice leaves a stellar one and
        // the kind becomes "BH"; taking out the stellar one leaves the kind at "ALLBH".
        ApplyKindRule();
    }
    for (const std::string& type : ComponentTypesOf(name)) {
        RemoveFirst(SearchSystem::blackholetype, type);
    }
}

void SearchSystemUIBlackHoles::AddPairType(const std::string& name) {
    SearchSystem::pairtype.reset();
    SearchSystem::systemtype.clear();
    SetToggle(SystemType, true);
    SetToggle(SingleObject, false);
    SetToggle(BinarySystem, true);
    // The supermassive pair is a single kind, {"SBH"}; another companion is listed beside the
    // black hole, as in {"BH", name}.
    SearchSystem::systemSummary = name == kSupermassiveMass
                                      ? std::vector<std::string>{kSupermassiveMass}
                                      : std::vector<std::string>{"BH", name};
}

void SearchSystemUIBlackHoles::RemovePairType() {
    SearchSystem::Instance()->setSystemSummary("ALLBH");
    SearchSystem::pairtype.reset();
    SetShown(PairTypeClearFilters, false);
}

void SearchSystemUIBlackHoles::AddSystemType(const std::string& name) {
    SearchSystem::systemtype.push_back(name);
}

void SearchSystemUIBlackHoles::RemoveSystemType(const std::string& name) {
    // The class name in front matters: without it the call would find this method again and
    // recurse without end.
    SearchSystem::RemoveSystemType(name);
    if (SearchSystem::systemtype.empty()) {
        SetShown(BlackHoleSystemTypeClearFilters, false);
    }
}

}  // namespace Orvenna::SearchSystem
