/*
 * Reads the comparison page and one chart form of the statistics page back into plain text from
 * the live objects, not from the data behind them. ComparisonSummary takes its sections from
 * PanelSummary and appends the orbit ellipses. StatisticsFormSummary compares the form's pointer
 * with the page's fields and hands it to one helper. The helpers append to the caller's stream,
 * and those that need a chart or rectangle write nothing when it is absent, so an empty result
 * means there was nothing to read.
 */
#include "scenes/InfoPanelPagesSummary.h"

#include <cmath>
#include <sstream>

#include "panels/RunningNumber.h"
#include "platform/charts/BarChart.h"
#include "platform/charts/PieChart.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/InfoPanelSummary.h"

namespace scenes {

namespace {

using Orvenna::InfoPanelStatistics;

std::string Number(float value) {
    return text::Format(value, "0.#");
}

void Ellipse(std::ostringstream& out, const char* which, const ui::RectTransform* rect) {
    if (rect == nullptr) {
        return;
    }
    out << "  " << which << " orbit: " << Number(rect->sizeDelta.x) << " x "
        << Number(rect->sizeDelta.y) << " at (" << Number(rect->anchoredPosition.x) << ", "
        << Number(rect->anchoredPosition.y) << ")";
    // The outline is optional: without the component the line ends after the position.
    if (const auto* outline = rect->gameObject()->GetComponent<ui::EllipseOutline>()) {
        out << ", outline #" << engine::ColorUtility::ToHtmlStringRGB(outline->outlineColor);
    }
    out << '\n';
}

void Pie(std::ostringstream& out, const engine::GameObject* object) {
    // A null object and an object without a pie both end up as null here, so one test covers both.
    const auto* pie = object != nullptr ? object->GetComponent<charts::PieChart>() : nullptr;
    if (pie == nullptr) {
        return;
    }
    const std::vector<charts::PieSlice> slices = pie->Slices();
    out << "  Pie (" << slices.size() << (slices.size() == 1 ? " slice" : " slices") << ")\n";
    for (const charts::PieSlice& slice : slices) {
        // Slice angles are in degrees, and 360 / 100 = 3.6 turns them into percent: a slice of 90
        // reads 25.0 %.
        out << "    " << slice.categoryLabel << "  " << slice.valueLabel << "  "
            << text::Format(slice.angle / 3.6, "0.0") << " %\n";
    }
}

// The name as shown: the rich copy (child n - 1) unless the plain label (n - 3) stands in.
std::string ItemName(const engine::Transform* item) {
    // The names are counted from the end. With the six children of the item templates the rich
    // name is child 5 and the plain name child 3. Fewer than three children would make n - 3
    // negative, so such an item has no name.
    const int n = item->childCount();
    if (n < 3) {
        return {};
    }
    const auto* rich = item->GetChild(n - 1)->gameObject();
    if (rich->activeSelf()) {
        if (const auto* label = rich->GetComponent<ui::RichText>()) {
            return label->displayedText();
        }
    }
    const auto* plain = item->GetChild(n - 3)->gameObject()->GetComponent<ui::Text>();
    return plain != nullptr ? plain->text : std::string();
}

void Items(std::ostringstream& out, const engine::GameObject* container, const char* kind) {
    const engine::Transform* at = container->transform();
    out << "  " << kind << " (" << at->childCount() << (at->childCount() == 1 ? " item" : " items")
        << ")\n";
    for (int k = 0; k < at->childCount(); ++k) {
        const engine::Transform* item = at->GetChild(k);
        out << "    ";
        // Child 1 is an image in the icon grid but a text marker in the list, so list lines get no
        // bracketed sprite name.
        const auto* icon = item->childCount() > 1
                               ? item->GetChild(1)->gameObject()->GetComponent<ui::Image>()
                               : nullptr;
        if (icon != nullptr && icon->sprite) {
            out << "[" << icon->spriteName() << "]  ";
        }
        out << ItemName(item);
        // The count as it reads once it has run up.
        if (const auto* count = item->gameObject()->GetComponentInChildren<RunningNumber>(true)) {
            out << "  " << text::Format(count->targetNum);
        }
        out << '\n';
    }
}

void Dial(std::ostringstream& out, const InfoPanelStatistics& page) {
    out << "  Dial\n";
    for (std::size_t slot = 0; slot < page.RotatingCategoryTexts.size(); ++slot) {
        const auto& category = page.RotatingCategoryTexts[slot];
        // Slots without a category text are unused and leave no line.
        if (!category || category->text.empty()) {
            continue;
        }
        // The value list may be shorter than the category list; a missing value prints as blank
        // instead of reading past the end.
        const auto& value = slot < page.RotatingValueTexts.size() ? page.RotatingValueTexts[slot]
                                                                  : InfoPanelStatistics::TextRef();
        out << "    " << category->text << "  " << (value ? value->text : std::string()) << '\n';
    }
    if (page.RotatingChartTotalTitle && page.RotatingChartTotalValue) {
        out << "    " << page.RotatingChartTotalTitle->text << "  "
            << page.RotatingChartTotalValue->text << '\n';
    }
}

void Bars(std::ostringstream& out, const engine::GameObject* object) {
    const auto* chart = object->GetComponent<charts::BarChart>();
    if (chart == nullptr) {
        return;
    }
    out << "  Bars\n";
    for (const charts::Bar& bar : chart->Bars()) {
        // Bars at zero are dropped, though the heading above is written even when no bar remains.
        if (bar.value > 0) {
            out << "    " << bar.category << "  " << bar.valueLabel << '\n';
        }
    }
}

}  // namespace

std::string ComparisonSummary(const Orvenna::InfoPanelComparison& page) {
    std::ostringstream out;
    out << PanelSummary(page.transform());
    if (page.OrbitComp && page.OrbitComp->activeSelf()) {
        out << "[Orbit ellipses]\n";
        Ellipse(out, "Selected", page.ObjectEccentricity1Comp.get());
        Ellipse(out, "Reference", page.ObjectEccentricity2Comp.get());
    }
    return out.str();
}

std::string StatisticsFormSummary(const InfoPanelStatistics& page, const engine::GameObject* form) {
    std::ostringstream out;
    // This must come before the comparisons: a null form would equal a chart field that is unset,
    // and Items or Bars would then dereference it.
    if (form == nullptr) {
        return {};
    }
    if (form == page.RotatingChart.get()) {
        Dial(out, page);
    } else if (form == page.IconChart.get()) {
        Items(out, form, "Icon grid");
    } else if (form == page.ListChart.get()) {
        Items(out, form, "List");
    } else if (form == page.BarChart.get()) {
        Bars(out, form);
    } else {
        // Any form not matched above is read as a pie, so a form without a pie chart gives an
        // empty string. The second pie is added only when the first was asked for.
        Pie(out, form);
        if (form == page.PieChart1.get() && page.PieChart2) {
            Pie(out, page.PieChart2.get());
        }
    }
    return out.str();
}

}  // namespace scenes
