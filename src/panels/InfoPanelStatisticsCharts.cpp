// The chart builders of the statistics page: item grids and lists, pies, the bar chart and
// the rotating dial, with their colours.

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>

#include "core/StringTables.h"
#include "model/OrvennaGlobals.h"
#include "panels/InfoPanelStatistics.h"
#include "panels/PanelShared.h"
#include "panels/RunningNumber.h"
#include "panels/TemplateCopy.h"
#include "platform/charts/BarChart.h"
#include "platform/charts/ChartError.h"
#include "platform/charts/PieChart.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Orvenna {

namespace {

using Statistic = InfoPanelStatistics::Statistic;

// Common strings the charts show.
constexpr std::size_t kUnknown = 5;
constexpr std::size_t kOtherSystems = 40;
constexpr std::size_t kOtherTypes = 41;
constexpr std::size_t kTotalSystems = 44;

// Pie geometry and labels.
constexpr int kPieSegments = 100;
constexpr float kPieRadius = 200;
constexpr float kPieExtrusion = 7;
constexpr float kWidePieExtrusion = 50;
constexpr float kWidePieSpacing = 5;
constexpr float kPieLineSpacing = 29;
constexpr float kPieHeight = 600;
constexpr float kPieAppearSeconds = 2;
constexpr int kLabelFontSize = 26;
constexpr float kCategorySeparation = 80;
constexpr float kLabelSharpness = 3;
constexpr int kValueDigits = 2;

// The parse result is not checked; the callers are the table entries below, which pass literal
// codes.
engine::Color Html(const char* code) {
    engine::Color color;
    engine::ColorUtility::TryParseHtmlString(code, color);
    return color;
}

struct CodeColor {
    std::string_view code;
    engine::Color color;
};

// Codes are compared whole, so "OB" needs an entry besides "O" and "B". A code without an entry
// gets the fallback colour of GetColor.
const std::vector<CodeColor>& SpectralColors() {
    static const std::vector<CodeColor> colors = {
        {"O", engine::Color(0, 0, 1, 1)},
        {"W", engine::Color(0, 0, 1, 1)},
        {"LBV", engine::Color(0, 0, 1, 1)},
        {"B", engine::Color(0, 1, 1, 1)},
        {"OB", engine::Color(0, 1, 1, 1)},
        {"A", engine::Color(1, 1, 1, 1)},
        {"F", Html("#ffffbc")},
        {"G", engine::Color(1, 0.92156863f, 0.015686275f, 1)},
        {"K", Html("#ffbd30")},
        {"M", engine::Color(1, 0, 0, 1)},
        {"C", engine::Color(1, 0, 0, 1)},
        {"S", Html("#e0752a")},
        {"MS", Html("#ce3300")},
        {"SC", Html("#ce3300")},
        {"L", engine::Color(1, 0, 1, 1)},
        {"T", engine::Color(1, 0, 1, 1)},
        {"Y", engine::Color(1, 0, 1, 1)},
        {"D", Html("#cfefff")},
    };
    return colors;
}

// The two pies of a statistic split it: rows before this index go to the first pie.
int FirstPartRows(Statistic statistic) {
    // The split goes by position, so it relies on the order of the rows: the first two system
    // types, or the first spectral type, have slices of their own in the first pie. 0 means that
    // the statistic is not split.
    if (statistic == Statistic::SystemTypes) {
        return 2;
    }
    return statistic == Statistic::SpectralTypes ? 1 : 0;
}

// Wide pies get an extrusion of 50 instead of 7 and a gap between the slices. Neutron stars count
// as wide only outside scene 0.
bool WidePie(Statistic statistic) {
    return statistic == Statistic::SystemTypes || statistic == Statistic::SpectralTypes ||
           (CommonGlobals::scene != 0 && statistic == Statistic::NeutronStars);
}

std::string Common(std::size_t index) {
    return CommonGlobals::CommonStringAt(index);
}

// A child that is absent or has no graphic is passed over, so templates may differ in their
// children.
void Tint(engine::GameObject* item, int index, engine::Color color) {
    if (auto* graphic = ChildComponent<ui::Graphic>(item, index)) {
        graphic->color = color;
    }
}

// Gives null for an index outside the list, so icon lists of any length can be set in the scene
// data.
template <class T>
engine::SpritePtr At(const std::vector<T>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)]
                                                       : nullptr;
}

// Ties a row's type to a pin icon. The view refers to a string literal, which lives as long as the
// program.
struct TypeIcon {
    std::string_view type;
    // An index of the common pin icons, or of the galaxy side's when galaxy is set.
    int pin;
    bool galaxy;
};

// Types are compared exactly, upper and lower case included; a type spelled otherwise gets no icon
// from here.
const std::vector<TypeIcon>& TypeIcons() {
    static const std::vector<TypeIcon> icons = {
        {"Young Stellar Object", 2, false}, {"Pulsar", 4, false},
        {"Neutron star", 4, false},         {"X-ray binary", 9, false},
        {"Stellar black hole", 0, false},   {"Dark nebula", 0, true},
        {"Emission nebula", 1, true},       {"HII (ionized) region", 2, true},
        {"Nova remnant", 3, true},          {"Planetary nebula", 4, true},
        {"Reflection nebula", 5, true},     {"Supernova remnant", 7, true},
        {"Diffuse nebula", 8, true},        {"Globular cluster", 9, true},
        {"Open cluster", 10, true},
    };
    return icons;
}

}  // namespace

// Each call takes the colour the last one ended on as its start, so slices run into one another:
// 0.25 to 0.17, then 0.17 to 0.09. Below zero the hue wraps, -0.07 becoming 0.93. The seventh call
// ends at 0.69, inside the skipped range, and the eighth starts at 0.25 again.
void InfoPanelStatistics::HueWalk::Colour(engine::Material& material) {
    // Saturation and value are drawn once per call and used for both ends, so a gradient changes
    // in hue only. The cast comes before the division, which would otherwise cut the fraction to
    // 0.
    const float s = static_cast<float>(engine::Random::Range(60, 100)) / 100.0f;
    const float v = static_cast<float>(engine::Random::Range(80, 100)) / 100.0f;
    const auto wrapped = [](float h) { return h < 0 ? h + 1 : h; };
    material.SetColor(ColorFrom, engine::Color::HSVToRGB(wrapped(h_), s, v));
    h_ -= Step;
    material.SetColor(ColorTo, engine::Color::HSVToRGB(wrapped(h_), s, v));
    // Past green the walk starts again, so that neighbouring slices never share a hue.
    const float hue = wrapped(h_);
    if (hue > First && hue <= 0.75f) {
        h_ = First;
    }
}

// A null code or one missing from the table gives green.
engine::Color InfoPanelStatistics::GetColor(const NullableString& code) {
    for (const CodeColor& entry : SpectralColors()) {
        if (code && *code == entry.code) {
            return entry.color;
        }
    }
    return engine::Color(0, 1, 0, 1);
}

// The rich title is brought in line from the plain one, so without ChartTitle neither is written.
// A statistic with several forms writes the same title several times, to no further effect.
void InfoPanelStatistics::WriteTitle(const std::string& title) {
    if (ChartTitle) {
        ChartTitle->text = title;
        CommonGlobals::SyncTexts(ChartTitle.get(), ChartRichTitle.get());
    }
}

// Outside scene 0 some statistics have an icon list of their own, indexed by k. Everything else is
// found by the row's type text. Null means that no icon is known, and DecorateItem then keeps the
// template's.
engine::SpritePtr InfoPanelStatistics::IconFor(Statistic statistic, const DBStats& row,
                                               int k) const {
    const CommonGlobals* globals = CommonGlobals::Instance();
    if (CommonGlobals::scene != 0) {
        switch (statistic) {
            case Statistic::PlanetsByMassClass:
                return At(globals->MassClasses, k);
            case Statistic::NeutronStars:
                return At(NSTypes, k);
            case Statistic::CircumstellarDisks:
                return At(DiskTypes, k);
            case Statistic::PlanetTypes:
                return At(globals->PlanetTypesIcons, k);
            default:
                break;
        }
    }
    // A null type turns into an empty text, which matches none of the comparisons below and ends
    // in null.
    const std::string type = row.TYPE.value_or("");
    if (type == "Star") {
        return At(globals->SystemTypeImages, 0);
    }
    if (type == "Variable Star") {
        return globals->VariableStarSprite;
    }
    for (const TypeIcon& icon : TypeIcons()) {
        if (type != icon.type) {
            continue;
        }
        if (!icon.galaxy) {
            return At(globals->PinIcons, icon.pin);
        }
        // The galaxy side's globals can be absent, and then its types have no icon. The
        // CommonGlobals instance, by contrast, is a precondition of this method.
        const OrvennaGlobals* galaxy = OrvennaGlobals::Instance();
        return galaxy != nullptr ? At(galaxy->PinIcons, icon.pin) : nullptr;
    }
    return nullptr;
}

// Fits a fresh item to its statistic. Spectral types are coloured in both the grid and the list;
// for other statistics only grid items change, since child 1 of a list item is a label and not an
// icon.
void InfoPanelStatistics::DecorateItem(engine::GameObject* item, Statistic statistic,
                                       const DBStats& row, int k, bool iconItem) {
    const CommonGlobals* globals = CommonGlobals::Instance();
    auto* icon = ChildComponent<ui::Image>(item, 1);
    const auto setIcon = [&](engine::SpritePtr sprite) {
        // A list shorter than the statistic keeps the template's icon.
        if (icon != nullptr && sprite) {
            icon->sprite = std::move(sprite);
        }
    };
    if (statistic == Statistic::SpectralTypes) {
        const engine::Color color = GetColor(row.TYPE);
        if (iconItem) {
            // All spectral classes share the first system image; the tint tells them apart. The
            // image's colour and the two labels get the same colour.
            setIcon(At(globals->SystemTypeImages, 0));
            if (icon != nullptr) {
                icon->color = color;
            }
            Tint(item, 3, color);
            Tint(item, 5, color);
        } else {
            Tint(item, 1, color);
        }
        return;
    }
    if (!iconItem) {
        return;
    }
    switch (statistic) {
        case Statistic::SystemTypes:
            setIcon(At(globals->SystemTypeImages, k));
            return;
        case Statistic::VariableStars:
            setIcon(globals->VariableStarSprite);
            return;
        case Statistic::BlackHoles:
            setIcon(At(BHTypes, k));
            return;
        // Statistics without a case of their own go through IconFor, which also looks at the
        // edition and the row's type.
        default:
            setIcon(IconFor(statistic, row, k));
            return;
    }
}

// Fills a container with one copy of the template per row that has a count, and adds the container
// as a form. ShowChart must have destroyed the items of the last statistic before, because nothing
// is removed here.
void InfoPanelStatistics::CreateTemplateChart(const std::string& title,
                                              const std::vector<DBStats>& rows,
                                              const RowNames& names,
                                              const engine::GameObject* chartTemplate,
                                              engine::GameObject* container) {
    WriteTitle(title);
    // The title is already written at this point, but without a template or a container no form is
    // added.
    if (chartTemplate == nullptr || container == nullptr) {
        return;
    }
    const Statistic statistic = StatisticOf(title);
    // The template's name decides the kind of item, so renaming it in the scene changes how its
    // items are decorated.
    const bool iconItem = chartTemplate->name.ends_with("Icon");
    int k = 0;
    for (const DBStats& row : rows) {
        if (row.COUNT == 0) {
            continue;
        }
        engine::GameObject* item =
            engine::GameObject::Instantiate(chartTemplate, container->transform());
        // The texts are found by counting from the end. In an item with six children the rich name
        // is child 5 and the plain name child 3, the two that DecorateItem tints in a spectral
        // grid.
        const int n = item->transform()->childCount();
        auto* rich = ChildComponent<ui::RichText>(item, n - 1);
        auto* plain = ChildComponent<ui::Text>(item, n - 3);
        std::string name = names(row.TYPE);
        // Spectral rows carry a class code, so the name is looked up in two steps: from the code
        // to the class entry, then from the entry's NAME to the display name. "D" has to be looked
        // up as "DA". If no entry matches, the name found directly from the code stays.
        if (statistic == Statistic::SpectralTypes) {
            const std::string code = row.TYPE == "D" ? "DA" : row.TYPE.value_or("");
            for (const SpectralClass& entry : CommonGlobals::spectralClasses) {
                if (entry.CODE == code) {
                    name = names(entry.NAME);
                }
            }
            // Comes after the search so that the common text for unknown replaces whatever was
            // found.
            if (row.TYPE == "UKN") {
                name = Common(kUnknown);
            }
        }
        if (rich != nullptr) {
            rich->SetText(name);
            CommonGlobals::Instance()->RTLFix(rich);
        }
        if (plain != nullptr) {
            plain->text = name;
        }
        if (rich != nullptr && plain != nullptr) {
            CommonGlobals::IsRegularTextLanguage(plain->gameObject(), rich->gameObject());
        }
        // The counter's text references are swapped for their counterparts in the copy, so that
        // each item counts in its own texts and not in the template's. The target is a float,
        // which holds whole counts exactly up to 16,777,216.
        if (auto* count = item->GetComponentInChildren<RunningNumber>(true)) {
            count->progress = panels::CounterpartInCopy(chartTemplate, item, count->progress.get());
            count->progressRich =
                panels::CounterpartInCopy(chartTemplate, item, count->progressRich.get());
            count->targetNum = static_cast<float>(row.COUNT);
        }
        DecorateItem(item, statistic, row, k, iconItem);
        // ShowChart destroys the items through this list; an item left out of it would stay in the
        // container with the next statistic.
        instantiatedChartItems.emplace_back(item);
        ++k;
    }
    if (!rows.empty()) {
        container->SetActive(false);
    }
    AddForm(container);
}

// Builds a pie from code and returns it hidden. The caller keeps it in PieChart1 or PieChart2,
// where ShowChart finds it to destroy it. For a split statistic, mode 1 gives the first rows plus
// one slice for the rest, and mode 2 gives the remaining rows singly.
engine::GameObject* InfoPanelStatistics::CreatePieChart(const std::string& title,
                                                        const std::vector<DBStats>& rows,
                                                        const RowNames& names, int mode) {
    WriteTitle(title);
    const Statistic statistic = StatisticOf(title);
    engine::GameObject* object = engine::GameObject::Create(PieChartName);
    // The second pie is no form of its own; ChangeChartType shows it together with the first.
    if (mode != 2) {
        AddForm(object);
    }
    auto* rect = object->AddComponent<ui::RectTransform>();
    if (StatisticsSection) {
        object->transform()->SetParent(StatisticsSection->transform(), false);
        // Modes 1 and 2 take places 2 and 3 in the section, which puts the second pie after the
        // first.
        object->transform()->SetSiblingIndex(mode + 1);
    }
    object->transform()->localScale = engine::Vector3::one();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    // Only the height is replaced; the width that results from the anchors and offsets is kept.
    rect->sizeDelta = {rect->sizeDelta.x, kPieHeight};

    auto* pie = object->AddComponent<charts::PieChart>();
    pie->meshSegments = kPieSegments;
    pie->prefab = PieShade;
    pie->radius = kPieRadius;
    pie->extrusion = WidePie(statistic) ? kWidePieExtrusion : kPieExtrusion;
    if (WidePie(statistic)) {
        pie->spacingAngle = kWidePieSpacing;
    }
    pie->lineSpacing = kPieLineSpacing;

    // With a split of 0 the tests in the loop do not apply, and every row is offered as a slice
    // whatever the mode.
    const int split = FirstPartRows(statistic);
    HueWalk walk;
    double rest = 0;
    // Declared outside the loop because the slice for the rest takes over the material of the last
    // row.
    engine::MaterialPtr material;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DBStats& row = rows[i];
        material = engine::MakeMaterial(ChartShader);
        pie->lineMaterial = material;
        // The hue steps for skipped rows too, so both pies colour a given row from the same hue.
        // For system types the second pie starts with row 2 at hue 0.09, where the first pie's own
        // rows ended.
        walk.Colour(*material);
        const bool first = static_cast<int>(i) < split;
        // With system type counts of 70, 20, 6 and 4, the first pie shows 70, 20 and a rest of 10,
        // and the second shows 6 and 4.
        if (split > 0 && mode == 1 && !first) {
            rest += row.COUNT;
            continue;
        }
        if (split > 0 && mode == 2 && first) {
            continue;
        }
        // Both ends get the class colour, which replaces the gradient of the walk with a flat
        // colour.
        if (statistic == Statistic::SpectralTypes) {
            material->SetColor(ColorFrom, GetColor(row.TYPE));
            material->SetColor(ColorTo, GetColor(row.TYPE));
        }
        const std::string name = row.TYPE == "UKN" ? Common(kUnknown) : names(row.TYPE);
        try {
            pie->AddSlice(name, row.COUNT, material);
        } catch (const charts::ChartError&) {
            // A name twice (two codes with one display name): the first slice stays.
        }
    }
    // Without rows there is no material, and so no slice for the rest. If no row lies past the
    // split, the slice is requested with a value of 0.
    if (mode == 1 && split > 0 && material) {
        try {
            if (statistic == Statistic::SpectralTypes) {
                // Recolours the material of the last row. When that row lies past the split it has
                // no slice in this pie, so no other slice changes colour.
                material->SetColor(ColorFrom, engine::Color::HSVToRGB(0, 0.5f, 1));
                material->SetColor(ColorTo, engine::Color(1, 0, 0, 1));
                pie->AddSlice(Common(kOtherTypes), rest, material);
            } else {
                pie->AddSlice(Common(kOtherSystems), rest, material);
            }
        } catch (const charts::ChartError&) {
            // The rest keeps no slice of its own when its name is taken.
        }
    }
    // Both label sets are built from the same ChartText template and list their fields in the same
    // order. The value labels have no separation and two digits, while the category labels stand
    // 80 away.
    pie->valueLabels = {true,        ChartText,       kLabelFontSize,
                        0,           kLabelSharpness, charts::ChartLabels::Alignment::Base,
                        kValueDigits};
    pie->categoryLabels = {true,
                           ChartText,
                           kLabelFontSize,
                           kCategorySeparation,
                           kLabelSharpness,
                           charts::ChartLabels::Alignment::Top,
                           0};
    pie->appearTime = kPieAppearSeconds;
    // Stays hidden until DelayedFirstChart or ChangeChartType shows it, like the other forms.
    object->SetActive(false);
    return object;
}

// The bar chart is a scene object that outlives a visit, so its bars are updated in place and not
// rebuilt. Categories are recognised by display name.
void InfoPanelStatistics::CreateBarChart(const std::string& title, const std::vector<DBStats>& rows,
                                         const RowNames& names) {
    WriteTitle(title);
    // Added before the component is looked up, so the object is a form even if it carries no
    // chart. A null reference is ignored here and caught below.
    AddForm(BarChart.get());
    auto* chart = BarChart ? BarChart->GetComponent<charts::BarChart>() : nullptr;
    if (chart == nullptr) {
        return;
    }
    // The full bar is the largest count, so no year is cut off or dwarfed.
    chart->maxValue = 0;
    // The group remains from an earlier visit, so it is added only once.
    if (!chart->HasGroup(BarGroup)) {
        chart->AddGroup(BarGroup);
    }
    std::set<std::string> built;
    HueWalk walk;
    for (const DBStats& row : rows) {
        // A row without a count gets no new bar. If it has one from an earlier visit, its name is
        // missing from the built set and the last loop sets that bar to 0.
        if (row.COUNT == 0) {
            continue;
        }
        const std::string name = names(row.TYPE);
        engine::MaterialPtr material = engine::MakeMaterial(ChartShader);
        walk.Colour(*material);
        try {
            // A bar that already exists keeps its old material; the new one is used only when the
            // category is added.
            if (!chart->HasCategory(name)) {
                chart->AddCategory(name, material);
            }
            chart->SetValue(name, BarGroup, row.COUNT);
            // Comes after SetValue, so a name the chart refuses does not enter the set.
            built.insert(name);
        } catch (const charts::ChartError&) {
            // A name the chart refuses (an empty one) keeps no bar.
        }
    }
    // Bars of an earlier visit that the statistics no longer hold read 0, never a stale count.
    for (const charts::Bar& bar : chart->Bars()) {
        if (built.count(bar.category) == 0) {
            chart->SetValue(bar.category, bar.group, 0);
        }
    }
}

// Writes into the fixed texts and images of the dial and creates nothing, so there are no items
// for ShowChart to destroy. Row i belongs to slot i.
void InfoPanelStatistics::ActivateRotatingChart(const std::string& title,
                                                const std::vector<DBStats>& rows,
                                                const RowNames& names,
                                                engine::GameObject* container) {
    WriteTitle(title);
    const Statistic statistic = StatisticOf(title);
    if (statistic == Statistic::SystemTypes && RotatingChartTotalTitle) {
        // The caption speaks of systems, so it is set for that statistic alone.
        RotatingChartTotalTitle->text = Common(kTotalSystems);
    }
    AddForm(container);
    const CommonGlobals* globals = CommonGlobals::Instance();
    long long total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        total += rows[i].COUNT;
        // The dial has a fixed number of slots; rows past them count in the total only.
        if (i < RotatingCategoryTexts.size() && RotatingCategoryTexts[i]) {
            RotatingCategoryTexts[i]->text = names(rows[i].TYPE);
        }
        if (i < RotatingValueTexts.size() && RotatingValueTexts[i]) {
            RotatingValueTexts[i]->text = text::Format(rows[i].COUNT);
        }
        // The images come from the system type list and would not fit the rows of another
        // statistic.
        if (statistic == Statistic::SystemTypes && i < RotatingImages.size() && RotatingImages[i]) {
            RotatingImages[i]->sprite = At(globals->SystemTypeImages, static_cast<int>(i));
        }
    }
    // Written after the loop, when the total includes the rows that have no slot. With four slots
    // and counts of 50, 30, 10, 6 and 4 it reads 100, though the slots add up to 96.
    if (RotatingChartTotalValue) {
        RotatingChartTotalValue->text = text::Format(total);
    }
}

}  // namespace Orvenna
