/*
 * Builds a search hit from ready values, moving the texts, lists and dictionaries in.
 */
#include "model/SearchResults.h"

#include <utility>

// Inside the parentheses a name means the parameter, not the member, so each move empties the
// constructor's own copy.
SearchResults::SearchResults(NullableString NAME, NullableString SYSTEMNAME, float DISTANCE_PC,
                             int SECX, int SECY, int SECZ,
                             NullableMap<std::string, int> SYSTEMSUMMARY,
                             NullableList<std::string> SPTYPES,
                             NullableMap<std::string, std::string> COMPONENTS)
    : NAME(std::move(NAME)),
      SYSTEMNAME(std::move(SYSTEMNAME)),
      DISTANCE_PC(DISTANCE_PC),
      SECX(SECX),
      SECY(SECY),
      SECZ(SECZ),
      SYSTEMSUMMARY(std::move(SYSTEMSUMMARY)),
      SPTYPES(std::move(SPTYPES)),
      COMPONENTS(std::move(COMPONENTS)) {}
