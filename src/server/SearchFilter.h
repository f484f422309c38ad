#pragma once

#include <string>

#include "model/RecordTypes.h"

// Every filter of one page request of the object search, in the order of the request's
// arguments. A list or text that is none sends nothing; an empty list sends nothing either.
struct SearchFilter {
    // Index of the page's first hit (0 for a new search) and the page size.
    int skip = 0;
    int limit = 0;
    NullableList<std::string> systemSummary = std::vector<std::string>{};
    NullableList<std::string> spTypes = std::vector<std::string>{};
    NullableList<std::string> componentType;
    NullableString extConst;
    NullableString constellation;
    NullableList<std::string> systemType;
    NullableString name;
    NullableString distanceMin;
    NullableString distanceMax;
    NullableString radiusMin;
    NullableString radiusMax;
    NullableString massMin;
    NullableString massMax;
    NullableString tempMin;
    NullableString tempMax;
    NullableString gravityMin;
    NullableString gravityMax;
    NullableString densityMin;
    NullableString densityMax;
    NullableString catalog;
    NullableString designation;
    NullableList<std::string> planetClass;
    NullableList<std::string> zoneClass;
    NullableList<std::string> Status;
    NullableList<std::string> pairType;
    NullableList<std::string> planetType;
    NullableList<std::string> giantType;
    NullableList<std::string> terrestrialType;
    NullableString eccMin;
    NullableString eccMax;
    int planetCount = 0;
    int diskCount = 0;
    // "tidalLock" goes out only while the flag is "Y".
    NullableString tidalLockFlag;
    NullableString tidalLock;
};
