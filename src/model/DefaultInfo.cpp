/*
 * Builds a nomenclator entry from by-value arguments.
 */
#include "model/DefaultInfo.h"

#include <utility>

// Parameters share the members' names: inside the parentheses each name means the parameter, so
// the moves take from the arguments, not the members.
DefaultInfo::DefaultInfo(NullableString CODE, NullableString NAME, NullableString DESCRIPTION,
                         NullableList<std::string> LINK,
                         NullableMap<std::string, std::string> TRANSLATION,
                         NullableMap<std::string, std::string> DESC_TRANSLATION)
    : CODE(std::move(CODE)),
      NAME(std::move(NAME)),
      DESCRIPTION(std::move(DESCRIPTION)),
      LINK(std::move(LINK)),
      TRANSLATION(std::move(TRANSLATION)),
      DESC_TRANSLATION(std::move(DESC_TRANSLATION)) {}
