/*
 * Holds the row binding, selection and lookups that the galaxy lists share. CollectViews fills the
 * holder's references, and BindRow later writes a model through them. The picture lookups report
 * failure as null and leave the fallback to the caller. They and GalaxyString read the
 * OrvennaGlobals instance, which must exist by then.
 */
#include "galaxy/GalaxyListRows.h"

#include "core/CommonGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxySelectionRecord.h"
#include "galaxy/Scene1Globals.h"
#include "model/OrvennaGlobals.h"

namespace Orvenna::GalaxyScene {

void ExploreGalaxyViewsHolder::CollectViews() {
    namespace paths = galaxykeys::paths;
    views.button = Find<ui::Button>("");
    views.titleRich = Find<ui::RichText>(paths::TitleRich);
    views.titlePlain = Find<ui::Text>(paths::TitlePlain);
    views.typeImage = Find<ui::Image>(paths::TypeImage);
    views.extraInfo = FindObject(paths::ExtraInfo);
    views.typePlain = Find<ui::Text>(paths::TypePlain);
    views.typeRich = Find<ui::RichText>(paths::TypeRich);
    SummaryText = Find<ui::Text>(paths::SummaryPlain);
    SummaryRichText = Find<ui::RichText>(paths::SummaryRich);
    Delete = FindObject(paths::Delete);
}

namespace rows {

void BindRow(ExploreGalaxyViewsHolder& holder, const ExploreGalaxyItemModel& model,
             const engine::SpritePtr& picture) {
    menus::lists::BindLabels(holder.views, model.LabelRichText, model.ObjectTypeText, true);
    // The plain name is kept apart from the title, which can carry the last-visited suffix.
    holder.ObjectName = model.ObjectName;
    menus::lists::SetSprite(holder.views.typeImage.get(), picture);
}

// Sends no signal and leaves warpedToObj alone; a caller that needs either does it afterwards.
void ChooseObject(const GalacticObject& object, const std::string& listName,
                  const std::string& rowName) {
    CommonGlobals::CurrentName = object.NAME;
    Scene1Globals::foundObj = object;
    SaveSelection(object);
    CommonGlobals::LogAnalyticsEvent(listName, "objectname", rowName);
    CommonGlobals::ShowInterstitialIfTime();
}

engine::SpritePtr GalacticSprite(const std::string& name) {
    return OrvennaGlobals::GetSprite(name, OrvennaGlobals::Instance()->GalacticAtlases);
}

engine::SpritePtr FirstPicture(const GalacticObject& object) {
    if (!object.IMAGE || object.IMAGE->Empty()) {
        return nullptr;
    }
    return GalacticSprite(object.IMAGE->begin()->first);
}

engine::SpritePtr KeptPicture(const GalacticObject& object) {
    if (!object.SPRITEIMAGE) {
        return nullptr;
    }
    const engine::SpritePtr& none = OrvennaGlobals::Instance()->defaultDwarfGalaxySprite;
    // The default picture is matched by name before the atlases are searched. The structures grid
    // stores that name for an object without captions, so its next build ends here.
    if (none && none->name == object.SPRITEIMAGE->name) {
        return none;
    }
    return GalacticSprite(object.SPRITEIMAGE->name);
}

void BindCaption(ui::Text* plain, ui::RichText* rich, const std::string& text) {
    if (plain != nullptr) {
        plain->text = text;
    }
    if (rich == nullptr) {
        return;
    }
    // The text goes in first, so that the fixes below work on the new caption and not on the
    // cell's earlier one.
    rich->SetText(text);
    CommonGlobals::Instance()->RTLFix(rich);
    CommonGlobals::IsRegularTextLanguage(plain ? plain->gameObject() : nullptr, rich->gameObject());
    const std::string& language = CommonGlobals::language;
    // Set either way: a recycled cell must not keep the shaping of its earlier language.
    rich->forceFix =
        CommonGlobals::IsRightToLeftLanguage(language) && language != "iw" && language != "he";
    if (rich->forceFix) {
        rich->Refresh();
    }
}

std::string GalaxyString(std::size_t index) {
    const auto& strings = OrvennaGlobals::Instance()->GalaxyStrings;
    // The index is unsigned, so a negative int passed in becomes a huge value and also gives the
    // empty string.
    return index < strings.size() ? strings[index] : std::string();
}

}  // namespace rows
}  // namespace Orvenna::GalaxyScene
