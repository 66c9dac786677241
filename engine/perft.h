#pragma once
// Counts the leaf positions of the legal move tree to a depth, making and unmaking every move
// down to the leaves: the standard check of generation, make and unmake against published counts.
#include <cstdint>

#include "engine/board.h"

uint64_t Perft(Board& board, int depth);
