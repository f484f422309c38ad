/*
 * Fills the disk panel and passes its choices to SearchSystem. Start sets the kind to "Disk" and
 * builds two groups of rows, whose actions edit the shared disktype and systemtype lists. The
 * slider writes diskCount separately, and the clear methods work on one part of the filter at a
 * time.
 */
#include "search/SearchSystemUIDisks.h"

#include <cmath>

#include "core/CommonGlobals.h"
#include "platform/ui/Text.h"
#include "search/SearchSystem.h"
#include "search/SearchSystemUIFilters.h"

namespace Orvenna::SearchSystem {

void SearchSystemUIDisks::Start() {
    CommonGlobals::LogAnalyticsEvent("SearchSystemUIDisks", "StartFunction", "ok");
    SearchSystem::tidalLockFlag = "N";
    SearchSystem::Instance()->setSystemSummary("Disk");
    const std::vector<engine::SpritePtr>& icons = DiskTypeIcons;
    const auto icon = [&icons](const NullableString& code, std::size_t) {
        // A disk type without a code is looked up by an empty one.
        return SpriteByCode(icons, code.value_or(""));
    };
    BuildChoiceRows(HorizontalItemTemplate.get(), DiskTypeContent.get(),
                    ChoicesOf(CommonGlobals::diskTypes, icon), diskTypes,
                    AddTo(SearchSystem::disktype, diskTypes),
                    RemoveFrom(SearchSystem::disktype, diskTypes));
    BuildSystemTypeRows(HorizontalItemTemplate.get(), SystemTypeContent.get(), systemTypes);
}

void SearchSystemUIDisks::SetNumberOfDisks(float value) {
    // The fraction is dropped, so 2.9 counts as 2; a value below 1 gives 0, which the label shows
    // as "1".
    SearchSystem::diskCount = static_cast<int>(std::trunc(value));
    if (ui::Text* label = DiskCounterText.get()) {
        label->text = CounterText(SearchSystem::diskCount);
    }
}

void SearchSystemUIDisks::ClearDiskNo() {
    SearchSystem::diskCount = 0;
}

void SearchSystemUIDisks::ClearDiskTypes() {
    ClearSection(diskTypes);
}

void SearchSystemUIDisks::ClearSystemTypes() {
    ClearSystemTypeSection(systemTypes);
}

}  // namespace Orvenna::SearchSystem
