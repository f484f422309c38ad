/*
 * Works from the rich label: its text is copied to the plain twin, then run through the
 * right-to-left fix.
 */
#include "core/PrefabCheckLanguage.h"

#include "core/CommonGlobals.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

void PrefabCheckLanguage::CheckLanguage() {
    ui::RichText* rich = richText.get();
    ui::Text* plain = text.get();
    // Either label may be missing; its object is then passed as null.
    CommonGlobals::IsRegularTextLanguage(plain != nullptr ? plain->gameObject() : nullptr,
                                         rich != nullptr ? rich->gameObject() : nullptr);
    if (rich == nullptr) {
        return;
    }
    if (plain != nullptr) {
        plain->text = rich->text();
        // Assigned again so that the extension processes the text anew.
        rich->SetText(plain->text);
    }
    CommonGlobals::Instance()->RTLFix(rich);
    // Written on every call, so a language that is not right-to-left also clears a flag set
    // earlier.
    rich->forceFix = CommonGlobals::IsRightToLeftLanguage(CommonGlobals::language);
    if (rich->forceFix) {
        rich->Refresh();
    }
}

void PrefabCheckLanguage::RemapReferences(const engine::CloneMap& copies) {
    copies.Remap(richText);
    copies.Remap(text);
}
