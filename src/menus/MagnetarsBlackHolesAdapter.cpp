/*
 * Searches for systems of one kind and shows them as rows that lead to the sector scene. Search
 * sends the filter and hands the outcome to OnSearched, which takes the saved reply or, when the
 * search failed, matches from the local records. Either way searchResults is filled first; the
 * heading and the coroutine that builds the row models both read it. UpdateViewsHolder then copies
 * a model into a row's views, and a click saves the system's name before it signals the scene
 * change.
 */
#include "menus/MagnetarsBlackHolesAdapter.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/ListNames.h"
#include "menus/SpriteIndices.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "model/SummaryKinds.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "server/BuildSettings.h"
#include "server/SearchFilter.h"
#include "server/SearchRequest.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace rows = menus::lists;

constexpr const char* kMagnetar = "Magnetar";
constexpr const char* kBlackHoles = "BH";
constexpr const char* kBinary = "Binary system";
// The badge row's children 0 to 8 count the object kinds.
constexpr int kLastKindBadge = 8;

// The search names kinds by their reply key ("BH"), the stored records by their summary key
// ("BlackHole"): the offline search looks for the record's name of the kind.
std::string SummaryKeyOf(const std::string& kind) {
    // A kind the table does not know is looked up under the name it was given.
    const SummaryKind* known = SummaryKindOfReplyKey(kind);
    return known != nullptr ? known->summaryKey : kind;
}

}  // namespace

void MagnetarsBlackHolesAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent("MagnetarsBlackHolesAdapter", "StartFunction", "ok");
    CreateData();
    if (auto kind = LoadSavedSetting<std::string>(rows::GenerateList)) {
        // Element 0 must exist before it is overwritten; further kinds in the list stay.
        if (systemSummary.empty()) {
            systemSummary.emplace_back();
        }
        systemSummary[0] = *kind;
        // The request is used up here, so a later start without a new one keeps the kinds set on
        // the component.
        save::DeleteKey(rows::GenerateList);
    }
    Init();
}

void MagnetarsBlackHolesAdapter::SetLoading(bool shown) {
    if (engine::GameObject* loading = LoadingAnimation.get()) {
        loading->SetActive(shown);
    }
}

void MagnetarsBlackHolesAdapter::Search() {
    SetLoading(true);
    if (ui::Text* plain = CurrentText.get()) {
        plain->text.clear();
    }
    if (ui::RichText* rich = CurrentTMPText.get()) {
        // The label is emptied and set for the language's direction now; ShowHeadingAndFill later
        // only puts the text in.
        rich->SetText("");
        CommonGlobals::Instance()->RTLFix(rich);
        rich->forceFix = CommonGlobals::IsRightToLeftLanguage(CommonGlobals::language);
        if (rich->forceFix) {
            rich->Refresh();
        }
    }
    SearchFilter filter;
    filter.skip = 0;
    filter.limit = SearchLimit;
    filter.systemSummary = systemSummary;
    // Every first kind but the magnetar, and an empty list too, is narrowed to binaries: "BH" is
    // sent together with "Binary system", "Magnetar" with no system type.
    if (systemSummary.empty() || systemSummary[0] != kMagnetar) {
        filter.systemType = std::vector<std::string>{kBinary};
    }
    // The reply can come after the list is gone, so the callback goes through a reference that is
    // tested instead of using this directly.
    engine::Ref<MagnetarsBlackHolesAdapter> self(this);
    StartCoroutine(
        CommonGlobals::POSTSearchObjects(BuildSettings::ServerAddress() + SearchRequest::PagePath,
                                         std::move(filter), [self](bool found) {
                                             if (MagnetarsBlackHolesAdapter* live = self.get()) {
                                                 live->OnSearched(found);
                                             }
                                         }));
}

// A system without a summary is left out, and one matching kind is enough. SearchLimit does not
// apply here, so every match is returned.
std::vector<SearchResults> MagnetarsBlackHolesAdapter::OfflineResults() const {
    std::vector<SearchResults> found;
    for (const ObjectInfo& system : HalcyraGlobals::LocalObjects) {
        if (!system.SYSTEMSUMMARY) {
            continue;
        }
        bool holds = false;
        for (const std::string& kind : systemSummary) {
            holds = holds || system.SYSTEMSUMMARY->ContainsKey(SummaryKeyOf(kind));
        }
        if (!holds) {
            continue;
        }
        std::vector<std::string> codes;
        if (system.SPTYPES) {
            // Only the codes are kept; how many stars have each code is dropped.
            for (const auto& [code, count] : *system.SPTYPES) {
                codes.push_back(code);
            }
        }
        found.emplace_back(std::string(), system.NAME, system.DISTANCE_PC, system.SECTORX,
                           system.SECTORY, system.SECTORZ, system.SYSTEMSUMMARY, codes,
                           save::OrderedMap<std::string, std::string>{});
    }
    return found;
}

void MagnetarsBlackHolesAdapter::OnSearched(bool found) {
    // On success the results lie in the save file under ResultsKey, and an empty reply still goes
    // on to a heading with (0). Only an empty offline search ends early, with the signal and the
    // loading animation hidden.
    if (found) {
        searchResults = save::Load<std::vector<SearchResults>>(SearchRequest::ResultsKey,
                                                               std::vector<SearchResults>{});
    } else {
        // Offline the local database answers, without the binary filter.
        searchResults = OfflineResults();
        if (searchResults.empty()) {
            ui::Signals::Send(appsignals::SearchOffline);
            SetLoading(false);
            return;
        }
    }
    ShowHeadingAndFill();
}

void MagnetarsBlackHolesAdapter::ShowHeadingAndFill() {
    // Twelve results for "BH" give the black-hole heading followed by " (12)"; any other kind than
    // the two below leaves the heading empty.
    const std::string kind = systemSummary.empty() ? std::string() : systemSummary[0];
    const std::string count = " (" + std::to_string(searchResults.size()) + ")";
    std::string heading;
    if (kind == kBlackHoles) {
        heading = CommonGlobals::CommonStringAt(rows::strings::BlackHolesHeading) + count;
    } else if (kind == kMagnetar) {
        heading = CommonGlobals::CommonStringAt(rows::strings::MagnetarsHeading) + count;
    }
    if (ui::Text* plain = CurrentText.get()) {
        plain->text = heading;
    }
    if (ui::RichText* rich = CurrentTMPText.get()) {
        rich->SetText(heading);
    }
    RetrieveDataAndUpdate(static_cast<int>(searchResults.size()));
    SetLoading(false);
}

void MagnetarsBlackHolesAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

// The models are built one frame later, after the loading animation has been hidden. The loop is
// bounded by both count and the list's size at that time, so a count that is too large does no
// harm.
engine::Routine MagnetarsBlackHolesAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    std::vector<MagnetarsBlackHolesItemModel> models;
    for (std::size_t i = 0; i < searchResults.size() && static_cast<int>(i) < count; ++i) {
        models.push_back(MakeModel(searchResults[i]));
    }
    OnDataRetrieved(std::move(models));
}

MagnetarsBlackHolesItemModel MagnetarsBlackHolesAdapter::MakeModel(SearchResults& result) const {
    const CommonGlobals& globals = *CommonGlobals::Instance();
    // The counts are taken before the summary is rewritten below, while the three star kinds are
    // still apart.
    const int stars = rows::StarCount(result.SYSTEMSUMMARY);
    const int blackHoles = rows::CountOf(result.SYSTEMSUMMARY, {"BlackHole"});
    const int neutronStars = rows::CountOf(result.SYSTEMSUMMARY, {"NeutronStar"});
    const int magnetars = rows::CountOf(result.SYSTEMSUMMARY, {"Magnetar"});
    const engine::SpritePtr neutronStar = rows::SpriteAt(globals.PinIcons, kNeutronStarPin);
    const engine::SpritePtr singleStar = rows::SpriteAt(globals.SystemTypeImages, kSingleStarImage);

    // Every row starts from the default icons, so a row no rule matches never shows the
    // previous row's.
    MagnetarsBlackHolesItemModel model;
    model.TypeImage = Magnetar;
    model.TypeImageAbove = BlackHole;
    model.TypeImageBelow = neutronStar;
    if (magnetars >= 1) {
        model.TypeImage = Magnetar;
    }
    // A neutron star with neither star nor black hole beside it takes the single icon, even over
    // the magnetar icon set just above.
    const bool loneNeutronStar = neutronStars == 1 && stars == 0 && blackHoles == 0;
    if (loneNeutronStar) {
        model.TypeImage = neutronStar;
    } else {
        if (blackHoles == 1 && neutronStars == 1) {
            model.TypeImageAbove = BlackHole, model.TypeImageBelow = neutronStar;
        }
        // Comes after the neutron star rule and so wins over it: with one black hole, one neutron
        // star and one star, the lower icon is the star.
        if (stars == 1 && blackHoles == 1) {
            model.TypeImageAbove = BlackHole, model.TypeImageBelow = singleStar;
        }
    }
    // One black hole is needed for a pair, with exactly one neutron star or exactly one star. One
    // black hole and one star make a pair; two black holes do not, and neither do a neutron star
    // and a star alone.
    model.isCustomPair = neutronStars == 1 ? blackHoles == 1 : blackHoles == 1 && stars == 1;

    rows::Counts summary = result.SYSTEMSUMMARY.value_or(rows::Counts{});
    // Star 1 and VariableStar 1 become Star 2, so the row shows one star badge. Building the model
    // again from the rewritten result gives the same numbers, as the sum is then read from Star
    // alone.
    rows::RewriteCounts(summary, {"Star", "VariableStar", "EnvelopedStar"}, {{"Star", stars}});
    result.SYSTEMSUMMARY = summary;
    model.SystemSummary = summary;
    model.LabelTMPText = result.SYSTEMNAME.value_or("");
    model.SystemName = model.LabelTMPText;
    // Colours the lower icon after the single star. If several codes are known the last one
    // counts, and with none but "UKN" the icon stays white.
    if (stars == 1 && !loneNeutronStar && result.SPTYPES) {
        for (const std::string& code : *result.SPTYPES) {
            if (code != "UKN") {
                model.TypeImageBelowColor = CommonGlobals::GetColor(code);
            }
        }
    }
    return model;
}

void MagnetarsBlackHolesAdapter::UnloadScene(const std::string& sceneName) {
    if (engine::SceneManager::IsLoaded(sceneName)) {
        engine::SceneManager::UnloadSceneAsync(sceneName);
    }
}

// A holder may have shown another item before, so icons, colours and visibility are set on every
// call, not only where they differ from the default.
void MagnetarsBlackHolesAdapter::UpdateViewsHolder(MagnetarsBlackHolesViewsHolder& holder) {
    const MagnetarsBlackHolesItemModel& model = (*Data)[holder.ItemIndex];
    rows::RowViews& views = holder.views;
    rows::BindLabels(views, model.LabelTMPText, "", false);
    holder.SystemName = model.SystemName;
    rows::SetSprite(views.typeImage.get(), model.TypeImage);
    rows::SetSprite(views.typeImageAbove.get(), model.TypeImageAbove);
    rows::SetSprite(views.typeImageBelow.get(), model.TypeImageBelow);
    if (ui::Image* image = views.typeImage.get()) {
        image->color = model.TypeImageColor;
        // Only the image component is switched off, not its object: the two icons of a pair are
        // children of that object and would vanish with it.
        image->SetEnabled(!model.isCustomPair);
    }
    if (ui::Image* image = views.typeImageBelow.get()) {
        image->color = model.TypeImageBelowColor;
    }
    for (ui::Image* pair : {views.typeImageAbove.get(), views.typeImageBelow.get()}) {
        if (pair != nullptr) {
            pair->gameObject()->SetActive(model.isCustomPair);
        }
    }
    rows::ShowBadges(views.extraInfo.get(), 0, kLastKindBadge, model.SystemSummary);
    // The name is copied into the listener, so the click does not depend on the model or the
    // holder still being as they are now.
    rows::SetRowClick(views.button.get(),
                      [this, system = model.SystemName] { OnRowClicked(system); });
}

// The name has to be saved before the signals go out, since the sector scene takes the system to
// open from that key. The search scene is unloaded only if it is loaded.
void MagnetarsBlackHolesAdapter::OnRowClicked(const std::string& systemName) {
    ResetItems();
    save::Save(rows::SystemNameToGO, systemName);
    CommonGlobals::LogAnalyticsEvent("MagBHAdapter", "sysname", systemName);
    UnloadScene(rows::ListsScene);
    UnloadScene(rows::SearchScene);
    ui::Signals::Send(appsignals::JumpToScene3);
    ui::Signals::Send(appsignals::TriggerGetSystemInfo);
    CommonGlobals::ShowInterstitialIfTime();
}

}  // namespace Orvenna::SectorScene::S3
