/*
 * Builds a child record, moving the two strings and copying the numbers and the position.
 */
#include "model/ChildrenInfo.h"

#include <utility>

ChildrenInfo::ChildrenInfo(int OID, NullableString NAME, NullableString COLOR, float RADIUS,
                           engine::Vector3 POSITION)
    : OID(OID),
      NAME(std::move(NAME)),
      COLOR(std::move(COLOR)),
      RADIUS(RADIUS),
      POSITION(POSITION) {}
