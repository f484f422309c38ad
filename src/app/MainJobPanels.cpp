// The information panel's comparison and statistics pages, opened and read as a user would,
// and the panel's drawings written as pictures.

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/MainJob.h"
#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelComparison.h"
#include "panels/InfoPanelStatistics.h"
#include "platform/charts/BarChart.h"
#include "platform/charts/PieChart.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/InfoPanelPagesSummary.h"
#include "scenes/InfoPanelPictures.h"
#include "scenes/InfoPanelStatisticsTemplate.h"
#include "sector/Scene3Globals.h"

namespace app {

namespace {

using Orvenna::InfoPanelComparison;
using Orvenna::InfoPanelStatistics;

// Frames a page may take to show a form: its first form waits 0.1 s.
constexpr int kFormFrames = 600;
// Side of a pie picture in pixels; a bar chart is as wide but half as high, 512 by 256.
constexpr int kPictureSide = 512;

// Opens a page's view through its signal and steps its first frame; null when the scene has
// no such page.
template <class Page>
Page* OpenPage(const char* viewName) {
    // The view must be visible as soon as the signal has been sent, because the check below runs
    // before any frame is stepped.
    ui::Signals::Send(appsignals::UI, viewName);
    ui::View* view = ui::Views::Find(viewName);
    Page* page = view != nullptr ? view->gameObject()->GetComponent<Page>() : nullptr;
    if (page == nullptr || !view->isVisible()) {
        engine::Log::Line(std::string("The sector scene has no page \"") + viewName + "\" to open");
        return nullptr;
    }
    engine::Loop::Step();
    return page;
}

// The first body of the system that is no mass centre: what a tap on the system's main body
// selects.
std::string MainBody(const std::vector<ComponentPtr>& list) {
    // Searches depth first and in list order: for a mass centre holding A and B, followed by C,
    // the answer is A. Null entries are skipped, and a mass centre without a named body lets the
    // search move on to its next sibling. An empty string means that nothing was found.
    for (const ComponentPtr& component : list) {
        if (!component) {
            continue;
        }
        if (component->TYPE != "Mass Center") {
            return component->NAME.value_or("");
        }
        if (component->CHILDREN) {
            if (std::string name = MainBody(*component->CHILDREN); !name.empty()) {
                return name;
            }
        }
    }
    return {};
}

// A null, hidden or buttonless object gives false and nothing happens, which lets ShowStatistics
// use the result to learn whether there is a further form or statistic to go to.
bool Pressed(const engine::Ref<engine::GameObject>& object) {
    auto* button =
        object && object->activeInHierarchy() ? object->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        return false;
    }
    button->Press();
    return true;
}

// A page without forms counts as shown, or the wait in ShowStatistics would use up all its frames.
// The chart index is not range-checked here, so it must lie within DifferentCharts.
bool FormShown(const InfoPanelStatistics& page) {
    const auto& forms = page.DifferentCharts;
    return forms.empty() || (forms[static_cast<std::size_t>(page.chartIndex)] &&
                             forms[static_cast<std::size_t>(page.chartIndex)]->activeSelf());
}

// The rich title wins while its object is active; otherwise the plain title is used, or an empty
// string if there is none.
std::string ShownTitle(const InfoPanelStatistics& page) {
    if (page.ChartRichTitle && page.ChartRichTitle->gameObject()->activeSelf()) {
        return page.ChartRichTitle->displayedText();
    }
    return page.ChartTitle ? page.ChartTitle->text : std::string();
}

// Makes the --pictures folder; false, with a log line, when it cannot be made.
bool MakeFolder(const std::filesystem::path& folder) {
    // The error code is tested rather than the returned flag, because create_directories also
    // returns false for a folder that already exists.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Line("Cannot make the folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

// Writes one of the panel's drawings; false when it cannot be written.
bool WriteDrawing(const engine::Texture& picture, const std::filesystem::path& path,
                  const char* caption) {
    // A failed write becomes a log line and false, so WritePanelPictures can still go on to its
    // other drawing.
    try {
        picture.WritePng(path.string());
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot write the picture ") + path.string() + ": " +
                          failure.what());
        return false;
    }
    std::cout << caption << ": " << path.string() << '\n';
    return true;
}

// Writes the form's pies or bars as pictures; false when one cannot be written.
bool WritePictures(const InfoPanelStatistics& page, const engine::GameObject* form,
                   const std::filesystem::path& folder, const std::string& stem) {
    try {
        // A form with a bar chart gives one file and is done; the pies are looked for only in
        // other forms.
        if (const auto* bars = form->GetComponent<charts::BarChart>()) {
            const std::filesystem::path path = folder / (stem + "-bars.png");
            bars->WritePng(path.string(), kPictureSide, kPictureSide / 2);
            std::cout << "  Picture: " << path.string() << '\n';
            return true;
        }
        int index = 1;
        // The first pie's form is shown together with a second pie, so both are written: the stem
        // "2-1" gives "2-1-pie1.png" and "2-1-pie2.png". Any other form gives at most one pie
        // file.
        const engine::GameObject* second =
            form == page.PieChart1.get() ? page.PieChart2.get() : nullptr;
        for (const engine::GameObject* object : {form, second}) {
            const auto* pie = object ? object->GetComponent<charts::PieChart>() : nullptr;
            if (pie == nullptr) {
                // The index grows only when a pie is written, so the file numbers have no gaps. A
                // form with neither bars nor pies writes nothing and still counts as a success.
                continue;
            }
            const std::filesystem::path path =
                folder / (stem + "-pie" + std::to_string(index++) + ".png");
            pie->WritePng(path.string(), kPictureSide);
            std::cout << "  Picture: " << path.string() << '\n';
        }
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot write the chart picture: ") + failure.what());
        return false;
    }
}

}  // namespace

// Opens the system, decides which body is selected and prints the comparison page for it. A body
// to visit takes precedence over the system's own name.
int MainJob::ShowComparison() {
    if (!OpenInSectorScene()) {
        return 1;
    }
    std::string selected = options_.system;
    if (options_.visit) {
        std::optional<scenes::VisitCall> call;
        engine::Ref<engine::GameObject> kept;
        if (!BuildVisit(call, kept)) {
            return 1;
        }
        selected = *options_.visit;
    } else if (const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
               system && system->NAME == selected && system->COMPONENT) {
        // A system's name selects its main body.
        selected = MainBody(*system->COMPONENT);
    }
    // Set before the page opens, because the page takes its body from the current selection; an
    // unset savedSC afterwards means that no such body was found.
    CommonGlobals::CurrentName = selected;
    auto* page = OpenPage<InfoPanelComparison>(InfoPanelComparison::ViewName);
    if (page == nullptr) {
        return 1;
    }
    if (!page->savedSC) {
        engine::Log::Line("Nothing to compare: the system has no body named \"" + selected + "\"");
        return 1;
    }
    std::cout << scenes::ComparisonSummary(*page);
    return 0;
}

// Goes through the statistics with the page's own buttons and prints each form on the way. A
// picture that cannot be written makes the result 1 but does not stop the printing.
int MainJob::ShowStatistics() {
    if (!OpenInSectorScene()) {
        return 1;
    }
    std::filesystem::path folder;
    // The folder is made before the page is opened, so a bad path ends the job before anything is
    // printed.
    if (options_.pictures) {
        folder = *options_.pictures;
        if (!MakeFolder(folder)) {
            return 1;
        }
    }
    // Only a notice: the page is still opened and its empty charts are printed.
    if (CommonGlobals::SystemTypes.empty() && CommonGlobals::SpTypes.empty() &&
        CommonGlobals::StellarObjects.empty()) {
        engine::Log::Line(
            "No statistics have been received from the data server: the charts are empty");
    }
    engine::Ref<InfoPanelStatistics> page(
        OpenPage<InfoPanelStatistics>(InfoPanelStatistics::ViewName));
    if (!page) {
        return 1;
    }
    const std::size_t count = page->functions.size();
    bool written = true;
    for (std::size_t statistic = 0; statistic < count && page; ++statistic) {
        // The outcome of the wait is not checked, so a form that stays hidden for all 600 frames
        // is still summarised.
        engine::Loop::RunUntil([&page] { return !page || FormShown(*page); }, kFormFrames);
        std::cout << "[" << ShownTitle(*page) << "]  (" << statistic + 1 << " of " << count
                  << ")\n";
        const std::size_t forms = page->DifferentCharts.size();
        // The loop variable only counts the forms and numbers the files; which form is read comes
        // from the page's chartIndex, which the change button is there to move. Three forms need
        // two presses, so none follows the last.
        for (std::size_t form = 0; form < forms && page; ++form) {
            const engine::GameObject* shown =
                page->DifferentCharts[static_cast<std::size_t>(page->chartIndex)].get();
            std::cout << scenes::StatisticsFormSummary(*page, shown);
            if (options_.pictures && shown != nullptr) {
                const std::string stem =
                    std::to_string(statistic + 1) + "-" + std::to_string(form + 1);
                // The write stands before the && so that an earlier failure does not skip the
                // later pictures.
                written = WritePictures(*page, shown, folder, stem) && written;
            }
            if (form + 1 < forms && Pressed(page->ChangeChartsButton)) {
                engine::Loop::Step();
            }
        }
        // The button is looked up by its path below the page for each statistic. It is not pressed
        // after the last one, and a button that is missing or hidden ends the walk early.
        engine::Transform* next = page->transform()->Find(std::string(scenes::StatisticsButtonBar) +
                                                          "/" + scenes::StatisticsNextButton);
        if (statistic + 1 < count && !Pressed(next ? next->gameObject() : nullptr)) {
            break;
        }
    }
    if (count == 0) {
        std::cout << "No statistics in this edition\n";
    }
    return written ? 0 : 1;
}

// Needs the pictures option to be set, as it is read without a check. A drawing the panel does not
// show is null and is left out without counting as a failure, so a panel with neither drawing
// prints a notice and returns 0.
int MainJob::WritePanelPictures(const Orvenna::InfoPanel& panel) {
    const std::filesystem::path folder(*options_.pictures);
    if (!MakeFolder(folder)) {
        return 1;
    }
    const std::unique_ptr<engine::Texture> orbit = scenes::OrbitDiagramPicture(panel);
    const std::unique_ptr<engine::Texture> thermometer = scenes::ThermometerPicture(panel);
    bool written = true;
    if (orbit) {
        written = WriteDrawing(*orbit, folder / "orbit.png", "Orbit diagram") && written;
    }
    if (thermometer) {
        written =
            WriteDrawing(*thermometer, folder / "temperature.png", "Temperature bar") && written;
    }
    if (!orbit && !thermometer) {
        std::cout << "No orbit diagram or temperature bar is shown for "
                  << CommonGlobals::CurrentName.value_or(options_.system) << '\n';
    }
    return written ? 0 : 1;
}

}  // namespace app
