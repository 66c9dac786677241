/*
 * Holds the shared generator, constructed on the first call and kept thereafter.
 */
#include "engine/random15.h"

Random15& EngineRandom() {
    static Random15 sequence;
    return sequence;
}
