#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/DBStats.h"
#include "model/RecordTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/maths/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna {

// The statistics page of the information panel: a carousel over the database statistics of
// the edition, one statistic at a time in one to four chart forms (icon grid, list, one or two
// pies, bar chart, rotating dial). Every reference is set in scene data.
class InfoPanelStatistics : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<ui::Text>;
    using RichRef = engine::Ref<ui::RichText>;
    using ImageRef = engine::Ref<ui::Image>;
    // The display name of a row's type code in the UI language.
    using RowNames = std::function<std::string(const NullableString&)>;

    // The statistics a title stands for, in carousel order.
    enum class Statistic {
        SystemTypes,
        SpectralTypes,
        PlanetsByMassClass,
        PlanetTypes,
        PlanetsPerYear,
        PlanetStatus,
        StellarObjects,
        VariableStars,
        BlackHoles,
        CircumstellarDisks,
        NeutronStars,
        Clusters,
        InterstellarGas,
        Other,
    };

    // --- Scene data of the carousel
    TextRef ChartTitle;
    RichRef ChartRichTitle;
    ObjectRef ChangeChartsButton;
    // The pies' container; its parent is the scrolled content.
    ObjectRef StatisticsSection;
    ObjectRef IconChart, ListChart, RotatingChart, BarChart;
    // Spacer shown with the bar chart.
    ObjectRef EmptyGO;
    std::vector<ObjectRef> TutorialTooltips;

    // --- Scene data of the builders
    // Text template of the pie labels and slice template of the pies.
    ObjectRef ChartText, PieShade;
    // The gradient shader of every slice and bar, with "_ColorFrom" and "_ColorTo".
    std::string ChartShader = "ChartGradient";
    // Item templates: the first's name ends in "Icon", the second's in "List". With n
    // children, child n - 1 is the rich name, n - 3 the plain name, child 1 the icon (Icon) or
    // a tinted label (List); children 3 and 5 of an Icon item are tinted too.
    ObjectRef IconChartTemplate, ListChartTemplate;
    std::vector<TextRef> RotatingCategoryTexts, RotatingValueTexts;
    std::vector<ImageRef> RotatingImages;
    // The dial's total: its caption and the sum of the counts.
    TextRef RotatingChartTotalTitle, RotatingChartTotalValue;
    // Icons of the neutron-star, disk and black-hole kinds, in the order of their rows.
    std::vector<engine::SpritePtr> NSTypes, DiskTypes, BHTypes;

    // --- Own state
    std::vector<std::function<void()>> functions;
    int statIndex = 0;
    // The forms of the current statistic, in build order.
    std::vector<ObjectRef> DifferentCharts;
    int chartIndex = 0;
    ObjectRef PieChart1, PieChart2;
    std::vector<ObjectRef> instantiatedChartItems;

    // The view that shows the page, and the "UI" signal that opens it.
    static constexpr const char* ViewName = "InfoPanelStatistics";
    static constexpr const char* PieChartName = "PieChart";
    static constexpr const char* BarGroup = "Group 1";
    static constexpr const char* ColorFrom = "_ColorFrom";
    static constexpr const char* ColorTo = "_ColorTo";

    void Start() override;

    // -1 previous, 1 next, 0 the current statistic again; wraps at both ends.
    void ShowChart(int step);
    // Cycles the forms of the current statistic; bound to the change button.
    void ChangeChartType();
    engine::Routine DelayedFirstChart();
    engine::Routine HidePiePointer();

    template <class T>
    void CreateTemplateCharts(const std::string& title, const std::vector<DBStats>& rows,
                              const std::vector<T>& nomenclator) {
        CreateTemplateCharts(title, rows, NamesOf(nomenclator));
    }
    void CreateTemplateCharts(const std::string& title, const std::vector<DBStats>& rows,
                              const RowNames& names);

    // --- Builders; each writes the title first.
    void CreateTemplateChart(const std::string& title, const std::vector<DBStats>& rows,
                             const RowNames& names, const engine::GameObject* chartTemplate,
                             engine::GameObject* container);
    // mode: 0 the whole statistic, 1 its first part, 2 the rest. A new hidden pie object.
    engine::GameObject* CreatePieChart(const std::string& title, const std::vector<DBStats>& rows,
                                       const RowNames& names, int mode);
    void CreateBarChart(const std::string& title, const std::vector<DBStats>& rows,
                        const RowNames& names);
    void ActivateRotatingChart(const std::string& title, const std::vector<DBStats>& rows,
                               const RowNames& names, engine::GameObject* container);
    // The charts' colour of a spectral class code.
    static engine::Color GetColor(const NullableString& code);

    // The statistic a title names, compared with the string-table entries.
    static Statistic StatisticOf(const std::string& title);
    // The title of a statistic from the string tables; empty when its table is absent.
    static std::string TitleOf(Statistic statistic);
    // The statistics of an edition (CommonGlobals::scene), in carousel order.
    static std::vector<Statistic> EditionStatistics(int edition);

    // Each slice's and bar's gradient: "_ColorFrom" at hue h, "_ColorTo" at the next hue.
    class HueWalk {
    public:
        static constexpr float First = 0.25f;
        static constexpr float Step = 0.08f;
        float hue() const { return h_; }
        // Colours the material with random saturation and value, and steps the hue.
        void Colour(engine::Material& material);

    private:
        float h_ = First;
    };

    template <class T>
    static RowNames NamesOf(const std::vector<T>& nomenclator) {
        // A copy: some lists are built for one call.
        return [list = nomenclator](const NullableString& code) {
            return CommonGlobals::GetNomenclatorTranslation(list, code).value_or("");
        };
    }

private:
    void WriteTitle(const std::string& title);
    void RunStatistic(Statistic statistic);
    void AddForm(engine::GameObject* form);
    void ShowForm(int index, bool shown);
    void ScrollToTop();
    void DecorateItem(engine::GameObject* item, Statistic statistic, const DBStats& row, int k,
                      bool iconItem);
    engine::SpritePtr IconFor(Statistic statistic, const DBStats& row, int k) const;
};

}  // namespace Orvenna
