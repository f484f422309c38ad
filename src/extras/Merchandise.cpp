/*
 * Reads the page's address from the build settings and hands it to the shared link opener.
 */
#include "extras/Merchandise.h"

#include "extras/SocialLinks.h"
#include "server/BuildSettings.h"

namespace {

constexpr const char* kMerchandiseSetting = "link_merchandise";

}  // namespace

void Merchandise::RedbubbleMerch() {
    sociallinks::Open("the merchandise page", BuildSettings::Get(kMerchandiseSetting));
}
