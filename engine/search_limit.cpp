#include "engine/search_limit.h"
// The records are header-only; this unit keeps the layout checks compiled into the library.
static_assert(sizeof(TimeControlState) == 3 * sizeof(int32_t) + sizeof(SearchLimit));
