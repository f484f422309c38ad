/*
 * Builds a designation record by moving both given strings into it.
 */
#include "model/CatalogInfo.h"

#include <utility>

CatalogInfo::CatalogInfo(NullableString CAT, NullableString DESIGNATION)
    : CAT(std::move(CAT)), DESIGNATION(std::move(DESIGNATION)) {}
