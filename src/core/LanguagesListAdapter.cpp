/*
 * Builds the language menu from CommonGlobals::languageDDList after a short wait and turns a tap
 * on a row into a language change. Start requests a fill; the fill replaces the rows and remembers
 * them in savedItems, so that the next one can take them out first. Rows are reused, so
 * UpdateViewsHolder sets up the labels and the button anew at each call.
 */
#include "core/LanguagesListAdapter.h"

#include <algorithm>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/Languages.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Views.h"

void LanguagesListAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent("LanguagesListAdapter", "StartFunction", "ok");
    CreateData();
    Init();
    if (CommonGlobals::languageDDList) {
        RetrieveDataAndUpdate(static_cast<int>(CommonGlobals::languageDDList->size()));
    }
}

void LanguagesListAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Routine LanguagesListAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::WaitForSeconds{FillDelay};
    (void)count;
    // The rows come from the list as it is now: one that was replaced while waiting neither
    // overruns the fill nor leaves empty rows.
    std::vector<LanguagesListItemModel> models;
    if (CommonGlobals::languageDDList) {
        for (const GoogleLanguages& language : *CommonGlobals::languageDDList) {
            models.push_back({language.LANGUAGE.value_or(""), language.CODE.value_or("")});
        }
    }
    if (savedItems) {
        // Held to the smaller count, so no more rows are removed than Data has: 30 remembered and
        // 20 present removes 20.
        const int shown = std::min(static_cast<int>(savedItems->size()), Data->Count());
        RemoveItemsFrom(0, shown);
    }
    // Copied first, because the next line moves models away.
    savedItems = models;
    OnDataRetrieved(std::move(models));
}

void LanguagesListAdapter::UpdateViewsHolder(LanguagesListItemViewsHolder& holder) {
    const LanguagesListItemModel& model = (*Data)[holder.ItemIndex];
    ui::Text* plain = holder.ListText.get();
    ui::RichText* rich = holder.RichText.get();
    if (plain != nullptr) {
        plain->text = model.ListText;
    }
    if (rich != nullptr) {
        rich->SetText(model.ListText);
        CommonGlobals::Instance()->RTLFix(rich);
        FitReshaping(*rich);
    }
    CommonGlobals::IsRegularTextLanguage(plain ? plain->gameObject() : nullptr,
                                         rich ? rich->gameObject() : nullptr);
    ui::Button* button = holder.ClickButton.get();
    if (button == nullptr) {
        return;
    }
    // A recycled row still has its former listener; left in place, one tap would also switch to
    // that row's language. The new one captures the code by value, as the row may show another
    // language later.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([code = model.Code] {
        Languages::Instance()->ChgLang(code);
        ui::Views::Back();
    });
}

void LanguagesListAdapter::FitReshaping(ui::RichText& label) {
    const std::string& language = CommonGlobals::language;
    if (!CommonGlobals::IsRightToLeftLanguage(language)) {
        label.forceFix = false;
        return;
    }
    // Hebrew keeps the label's own setting.
    if (language == "iw" || language == "he") {
        return;
    }
    label.forceFix = true;
    label.Refresh();
}
