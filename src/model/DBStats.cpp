/*
 * Fills a statistics record, moving the text and copying the count.
 */
#include "model/DBStats.h"

#include <utility>

DBStats::DBStats(NullableString TYPE, int COUNT) : TYPE(std::move(TYPE)), COUNT(COUNT) {}
