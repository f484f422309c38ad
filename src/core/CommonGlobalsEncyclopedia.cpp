/*
 * Hands the wiki queries for page languages and page intro to EncyclopediaRequest and returns its
 * routine as is. Arguments arrive by value and are moved on, so a caller's own strings need not
 * outlive the call.
 */
#include <utility>

#include "core/CommonGlobals.h"
#include "server/EncyclopediaRequest.h"

engine::Routine CommonGlobals::GETWikiPageLanguages(std::string pageTitle, std::string language,
                                                    WikiCallback action) {
    return EncyclopediaRequest::Languages(std::move(pageTitle), std::move(language),
                                          std::move(action));
}

engine::Routine CommonGlobals::GETWikiPageIntro(std::string pageTitle, std::string language,
                                                bool found, int excontinue, WikiCallback action) {
    return EncyclopediaRequest::Intro(std::move(pageTitle), std::move(language), found, excontinue,
                                      std::move(action));
}
