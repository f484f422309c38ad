// The statistics carousel: which statistics an edition shows, which forms each gets, and the
// previous, next and change buttons.

#include "panels/InfoPanelStatistics.h"

#include <cstddef>
#include <exception>

#include "core/StringTables.h"
#include "panels/InfoPanelParts.h"
#include "platform/charts/PieChart.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Transform.h"

namespace Orvenna {

namespace {

using Statistic = InfoPanelStatistics::Statistic;
using CG = CommonGlobals;

// Where a title comes from: the string table (its index in StringTables) and the entry.
constexpr std::size_t kCommon = 0;
constexpr std::size_t kGalaxy = 1;
constexpr std::size_t kSector = 4;

// Editions by CommonGlobals::scene, as bits.
constexpr unsigned kGalaxyEdition = 1u << 0;
constexpr unsigned kSectorEdition = 1u << 1;
constexpr unsigned kBothEdition = 1u << 2;
constexpr unsigned kAll = kGalaxyEdition | kSectorEdition | kBothEdition;
// Star-system statistics show for scene 1 and scene 2: the mask is 2 | 4 = 6, so scene 0, whose
// bit is 1, finds no match in it.
constexpr unsigned kStarSystems = kSectorEdition | kBothEdition;
constexpr unsigned kGalaxySide = kGalaxyEdition | kBothEdition;

// A type that the lookup does not find is left out, so its code gets no name from the list.
// NamesOf copies the local vector, which lets the returned function outlive this call.
InfoPanelStatistics::RowNames ClusterNames() {
    std::vector<DefaultInfo> clusters;
    for (const char* name : {"Globular Cluster", "Open Cluster"}) {
        if (std::optional<DefaultInfo> entry = CG::GetSimbadType(name)) {
            clusters.push_back(*entry);
        }
    }
    return InfoPanelStatistics::NamesOf(clusters);
}

// One carousel entry. The title is kept as a place in the string tables and the rows as a pointer
// to the global list, so both are read when the statistic is shown and not when the entry is
// built.
struct StatisticEntry {
    Statistic statistic;
    std::size_t table;
    std::size_t index;
    std::vector<DBStats>* rows;
    // Read when the chart runs, so that lists arriving later show on the next visit.
    InfoPanelStatistics::RowNames (*names)();
    unsigned editions;
};

// The order of the entries is the carousel order, because EditionStatistics walks them from front
// to back. The vector is built on the first call and stays unchanged, so the pointers that EntryOf
// hands out remain valid.
const std::vector<StatisticEntry>& Statistics() {
    static const std::vector<StatisticEntry> entries = {
        {Statistic::SystemTypes, kCommon, 37, &CG::SystemTypes,
         [] { return InfoPanelStatistics::NamesOf(CG::systemTypes); }, kAll},
        {Statistic::SpectralTypes, kCommon, 38, &CG::SpTypes,
         [] { return InfoPanelStatistics::NamesOf(CG::spectralClasses); }, kAll},
        {Statistic::PlanetsByMassClass, kSector, 9, &CG::Planets,
         [] { return InfoPanelStatistics::NamesOf(CG::planetClasses); }, kStarSystems},
        {Statistic::PlanetTypes, kSector, 5, &CG::PlanetTypes,
         [] { return InfoPanelStatistics::NamesOf(CG::planetSubTypes); }, kStarSystems},
        {Statistic::PlanetsPerYear, kSector, 15, &CG::PlanetsYearly,
         [] { return InfoPanelStatistics::NamesOf(CG::planetClasses); }, kStarSystems},
        {Statistic::PlanetStatus, kSector, 109, &CG::PlanetStatus,
         [] { return InfoPanelStatistics::NamesOf(CG::planetStatuses); }, kStarSystems},
        {Statistic::StellarObjects, kCommon, 39, &CG::StellarObjects,
         [] { return InfoPanelStatistics::NamesOf(CG::simbadTypes); }, kAll},
        {Statistic::VariableStars, kCommon, 29, &CG::VariableStarTypes,
         [] { return InfoPanelStatistics::NamesOf(CG::simbadTypes); }, kAll},
        {Statistic::BlackHoles, kCommon, 177, &CG::BlackHoles,
         [] { return InfoPanelStatistics::NamesOf(CG::blackholeTypes); }, kAll},
        {Statistic::CircumstellarDisks, kSector, 11, &CG::CircumstellarDisks,
         [] { return InfoPanelStatistics::NamesOf(CG::diskTypes); }, kStarSystems},
        {Statistic::NeutronStars, kSector, 13, &CG::NeutronStarTypes,
         [] { return InfoPanelStatistics::NamesOf(CG::pulsarTypes); }, kStarSystems},
        {Statistic::Clusters, kGalaxy, 15, &CG::Clusters, &ClusterNames, kGalaxySide},
        {Statistic::InterstellarGas, kGalaxy, 16, &CG::InterstellarGas,
         [] { return InfoPanelStatistics::NamesOf(CG::galacticStructures); }, kGalaxySide},
    };
    return entries;
}

// Null for Statistic::Other, which has no entry; callers have to check.
const StatisticEntry* EntryOf(Statistic statistic) {
    for (const StatisticEntry& entry : Statistics()) {
        if (entry.statistic == statistic) {
            return &entry;
        }
    }
    return nullptr;
}

// Gives an empty string when the table is absent or shorter than the index. StatisticOf depends on
// that to tell a missing title from a real one.
std::string TitleText(const StatisticEntry& entry) {
    const std::vector<std::string>* table = StringTables::Live(entry.table);
    return table != nullptr && entry.index < table->size() ? (*table)[entry.index] : std::string();
}

// Editions 0, 1 and 2 give 1, 2 and 4. Any other number gives 0, which matches no entry and also
// avoids a shift by a negative or too large amount, undefined in C++.
unsigned EditionBit(int edition) {
    return edition >= 0 && edition <= 2 ? 1u << edition : 0u;
}

}  // namespace

// Edition 0 gets 7 statistics, edition 1 gets 11 and edition 2 all 13. An unknown edition gets an
// empty list, which ShowChart accepts.
std::vector<Statistic> InfoPanelStatistics::EditionStatistics(int edition) {
    std::vector<Statistic> shown;
    for (const StatisticEntry& entry : Statistics()) {
        if ((entry.editions & EditionBit(edition)) != 0) {
            shown.push_back(entry.statistic);
        }
    }
    return shown;
}

std::string InfoPanelStatistics::TitleOf(Statistic statistic) {
    const StatisticEntry* entry = EntryOf(statistic);
    return entry != nullptr ? TitleText(*entry) : std::string();
}

Statistic InfoPanelStatistics::StatisticOf(const std::string& title) {
    for (const StatisticEntry& entry : Statistics()) {
        const std::string text = TitleText(entry);
        // Entries without a text are passed over. Otherwise an empty title would match the first
        // entry whose table is absent, instead of ending as Other.
        if (!text.empty() && text == title) {
            return entry.statistic;
        }
    }
    return Statistic::Other;
}

void InfoPanelStatistics::Start() {
    CommonGlobals::LogAnalyticsEvent("InfopanelStatistics", "StartFunction", "ok");
    // Emptied first so that a second run would not double the carousel.
    functions.clear();
    for (Statistic statistic : EditionStatistics(CommonGlobals::scene)) {
        // The edition is read once, here; a later change of scene does not alter the list. The
        // statistic is captured by value because the loop variable is gone when the function runs.
        functions.emplace_back([this, statistic] { RunStatistic(statistic); });
    }
    ShowChart(0);
    if (CommonGlobals::duringTutorial) {
        for (const ObjectRef& tooltip : TutorialTooltips) {
            panels::SetShown(tooltip, true);
        }
    }
}

// The builders receive the title, not the statistic, and turn it back with StatisticOf. With an
// empty title they see Other, which gets just the icon grid and the list.
void InfoPanelStatistics::RunStatistic(Statistic statistic) {
    const StatisticEntry* entry = EntryOf(statistic);
    if (entry == nullptr) {
        return;
    }
    CreateTemplateCharts(TitleText(*entry), *entry->rows, entry->names());
}

// Takes down everything of the last statistic, moves the index, then runs the statistic's
// function, which fills DifferentCharts again through AddForm. The clearing has to come first, as
// the builders only append.
void InfoPanelStatistics::ShowChart(int step) {
    DifferentCharts.clear();
    chartIndex = 0;
    for (const ObjectRef& form : {IconChart, ListChart, BarChart, RotatingChart, EmptyGO}) {
        panels::SetShown(form, false);
    }
    // Pies are created anew for each visit, unlike the scene's own forms above, so they are
    // destroyed and not just hidden. The references are reset because a statistic without pies
    // would otherwise keep the old ones.
    for (ObjectRef* pie : {&PieChart1, &PieChart2}) {
        if (*pie) {
            engine::DestroyImmediate(pie->get());
        }
        *pie = nullptr;
    }
    CommonGlobals::DestroyObjectsInList(instantiatedChartItems);
    const int count = static_cast<int>(functions.size());
    if (count > 0) {
        statIndex += step;
        // With 13 statistics, -1 from index 0 lands on 12, and 1 from index 12 gives 13 % 13 = 0.
        if (statIndex < 0) {
            statIndex = count - 1;
        } else if (statIndex >= count) {
            statIndex %= count;
        }
        functions[static_cast<std::size_t>(statIndex)]();
    }
    // Read after the builders have run; with a single form, such as the bar chart of the planets
    // per year, there is nothing to change to.
    panels::SetShown(ChangeChartsButton, DifferentCharts.size() > 1);
    StartCoroutine(DelayedFirstChart());
    ScrollToTop();
}

engine::Routine InfoPanelStatistics::DelayedFirstChart() {
    co_await engine::WaitForSeconds{0.1f};
    // No forms (an edition without statistics, scene data without containers): the page
    // stays empty rather than reading past its list.
    if (!DifferentCharts.empty()) {
        panels::SetShown(DifferentCharts.front(), true);
    }
}

engine::Routine InfoPanelStatistics::HidePiePointer() {
    co_await engine::WaitForSeconds{1.0f};
    // The pie is looked up after the wait, since ShowChart may have destroyed or replaced it
    // within that second.
    if (auto* pie = PieChart2 ? PieChart2->GetComponent<charts::PieChart>() : nullptr) {
        pie->hoverPointer = false;
    }
}

void InfoPanelStatistics::ShowForm(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(DifferentCharts.size())) {
        panels::SetShown(DifferentCharts[static_cast<std::size_t>(index)], shown);
    }
}

// Hides the current form and shows the next one. The second pie and the spacer are not in
// DifferentCharts, so they are switched by hand along with the form they belong to.
void InfoPanelStatistics::ChangeChartType() {
    if (DifferentCharts.empty()) {
        return;
    }
    const ObjectRef current = DifferentCharts[static_cast<std::size_t>(chartIndex)];
    ShowForm(chartIndex, false);
    panels::SetShown(PieChart2, false);
    if (current && current == BarChart) {
        panels::SetShown(EmptyGO, false);
    }
    // Four forms run 0, 1, 2, 3 and back to 0. The list is not empty here, so the modulo has no
    // zero divisor.
    chartIndex = (chartIndex + 1) % static_cast<int>(DifferentCharts.size());
    const ObjectRef next = DifferentCharts[static_cast<std::size_t>(chartIndex)];
    ShowForm(chartIndex, true);
    if (next && next == PieChart1 && PieChart2) {
        panels::SetShown(PieChart2, true);
        StartCoroutine(HidePiePointer());
    } else if (next && next == BarChart) {
        panels::SetShown(EmptyGO, true);
    }
    ScrollToTop();
}

void InfoPanelStatistics::ScrollToTop() {
    engine::Transform* parent =
        StatisticsSection ? StatisticsSection->transform()->parent() : nullptr;
    if (parent != nullptr) {
        parent->localPosition = engine::Vector3::zero();
    }
}

// A reference missing in the scene data adds no form, so the change button does not count it or
// step onto it.
void InfoPanelStatistics::AddForm(engine::GameObject* form) {
    if (form != nullptr) {
        DifferentCharts.emplace_back(form);
    }
}

// Decides which forms a statistic gets. The order of the calls is the order in which the change
// button shows them: system types get dial, icons, pies, list.
void InfoPanelStatistics::CreateTemplateCharts(const std::string& title,
                                               const std::vector<DBStats>& rows,
                                               const RowNames& names) {
    const Statistic statistic = StatisticOf(title);
    const auto dial = [&] { ActivateRotatingChart(title, rows, names, RotatingChart.get()); };
    const auto icons = [&] {
        CreateTemplateChart(title, rows, names, IconChartTemplate.get(), IconChart.get());
    };
    const auto list = [&] {
        CreateTemplateChart(title, rows, names, ListChartTemplate.get(), ListChart.get());
    };
    if (CommonGlobals::scene != 0) {
        if (statistic == Statistic::PlanetsPerYear) {
            CreateBarChart(title, rows, names);
            return;
        }
        if (statistic == Statistic::SystemTypes) {
            dial();
        }
        // Planet statuses go without an icon grid, so their pie becomes the first form.
        if (statistic != Statistic::PlanetStatus) {
            icons();
        }
        // These four get one pie of the whole statistic. PieChart2 stays null from ShowChart, and
        // ChangeChartType then shows the first pie alone.
        if (statistic == Statistic::PlanetsByMassClass ||
            statistic == Statistic::CircumstellarDisks || statistic == Statistic::NeutronStars ||
            statistic == Statistic::PlanetStatus) {
            PieChart1 = CreatePieChart(title, rows, names, 0);
            list();
            return;
        }
    } else {
        if (statistic == Statistic::SystemTypes) {
            dial();
        }
        icons();
    }
    // Reached from every edition. The two pies count as one form, because CreatePieChart does not
    // add the one built with mode 2.
    if (statistic == Statistic::SystemTypes || statistic == Statistic::SpectralTypes) {
        PieChart1 = CreatePieChart(title, rows, names, 1);
        PieChart2 = CreatePieChart(title, rows, names, 2);
    }
    list();
}

}  // namespace Orvenna
