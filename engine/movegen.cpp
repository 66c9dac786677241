/*
 * Works out where a piece can go and which pieces can reach a square, and builds move lists from
 * that. Squares are indexes 0 to 63 with White's first rank at the high end, so White's pawns move
 * by -8. The Board queries follow rays and jump lists that end in kEndOfList.
 * MoveGenerator::Generate then takes one of two paths: GenerateMoves goes through the piece slots
 * without testing pins, while GenerateEvasions answers a check and asks ExposesKing about pieces
 * other than the king. GenerateLegal plays the results on scratch boards and drops those that
 * leave the king attacked.
 */
#include "engine/movegen.h"

namespace {

// The ray through a square that runs in the given signed step, as a table row.
const uint8_t* RayFor(int square, int step) {
    // Indexes grow by 1 towards the h-file and by 8 towards White's first rank, so -7 runs up and
    // to the right. The second arguments are row numbers of the ray tables and must stay in step
    // with them. A step of 0 would give nullptr, which is why IsPinned returns before calling this
    // with 0.
    switch (step) {
        case -8:
            return OrthogonalRay(square, 0);
        case 8:
            return OrthogonalRay(square, 1);
        case 1:
            return OrthogonalRay(square, 2);
        case -1:
            return OrthogonalRay(square, 3);
        case -7:
            return DiagonalRay(square, 0);
        case -9:
            return DiagonalRay(square, 1);
        case 9:
            return DiagonalRay(square, 2);
        case 7:
            return DiagonalRay(square, 3);
        default:
            return nullptr;
    }
}

// A false answer is read as "diagonal" by IsPinned, so the argument has to be a real ray step.
bool IsOrthogonalStep(int step) {
    return step == 8 || step == -8 || step == 1 || step == -1;
}

// A queen fits both kinds of line, so only the rook or bishop test depends on the flag. Pawns,
// knights and kings do not count, even from the next square.
bool SlidesAlong(Piece piece, bool orthogonal) {
    return piece.Type() == QUEEN || piece.Type() == (orthogonal ? ROOK : BISHOP);
}

}  // namespace

// Writes the squares this pawn could move to and returns their number. The square must hold a
// piece, because its colour sets the direction. Pins and checks are not considered. With
// allSquares the result is what ForEachAttackedSquare visits, without the straight-step, capture
// and en passant tests below.
int Board::PawnTargets(Square square, Square* out, bool allSquares) const {
    const int s = square.Index();
    const int colour = m_cells[s].Colour();
    const int step = PawnStep(colour);
    const int file = square.File();
    int count = 0;
    if (allSquares) {
        ForEachAttackedSquare(square, [&](Square t) { out[count++] = t; });
        return count;
    }
    const Square one = square.Plus(step);
    // The double step is nested here because the first square must be empty as well. From rank 2,
    // counted from the pawn's own side, two steps stay on the board, so the second square needs no
    // validity test.
    if (one.IsValid() && m_cells[one.Index()].IsEmpty()) {
        out[count++] = one;
        if (square.Rank(colour) == 2 && m_cells[one.Plus(step).Index()].IsEmpty())
            out[count++] = one.Plus(step);
    }
    const int other = OppositeColour(colour);
    auto capture = [&](int delta) {
        const Square t = square.Plus(delta);
        if (!t.IsValid()) return;
        const Piece victim = m_cells[t.Index()];
        if (!victim.IsEmpty() && victim.Colour() == other) out[count++] = t;
    };
    // The file tests stop a capture from wrapping round the board edge: from a4 (32) White's step
    // - 1 leads to 23, a valid index, but that is h6.
    if (file > 1) capture(step - 1);
    if (file < 8) capture(step + 1);
    // En passant, only beside a pawn of the other colour that has just made its double step.
    const Square ds = m_doubleStep[other];
    if (ds.IsValid() && m_cells[ds.Index()] == Piece::Make(PAWN, other) &&
        ((file < 8 && ds.Index() == s + 1) || (file > 1 && ds.Index() == s - 1))) {
        // The capturing pawn lands behind the pawn it takes. A White pawn on e5 (28) beside a
        // black pawn on d5 (27) goes to 27 - 8 = 19, which is d6.
        const Square behind = ds.Plus(step);
        if (behind.IsValid() && m_cells[behind.Index()].IsEmpty()) out[count++] = behind;
    }
    return count;
}

namespace {
// Serves knights and kings, for which nothing in between can block. The order of the list is kept.
// With allSquares, squares held by the piece's own colour pass too, so the whole list comes back.
template <typename Board_>
int ListTargets(const Board_& board, const uint8_t* list, int colour, Square* out, bool allSquares) {
    int count = 0;
    for (; *list != kEndOfList; ++list) {
        const Piece piece = board.At(Square(*list));
        if (allSquares || piece.IsEmpty() || piece.Colour() != colour) out[count++] = Square(*list);
    }
    return count;
}
}  // namespace

int Board::KnightTargets(Square square, Square* out, bool allSquares) const {
    return ListTargets(*this, KnightTargetList(square.Index()), m_cells[square.Index()].Colour(), out,
                       allSquares);
}

int Board::KingTargets(Square square, Square* out, bool allSquares) const {
    return ListTargets(*this, KingTargetList(square.Index()), m_cells[square.Index()].Colour(), out,
                       allSquares);
}

// Pawns, knights and kings are passed on; sliders are walked here. Anything that is not one of the
// six piece types gives 0. GenerateMoves repeats this order in its own code, so a change of order
// here has to be made there too.
int Board::TargetSquares(Square square, Square* out) const {
    const int s = square.Index();
    const Piece piece = m_cells[s];
    switch (piece.Type()) {
        case PAWN:
            return PawnTargets(square, out);
        case KNIGHT:
            return KnightTargets(square, out);
        case KING:
            return KingTargets(square, out);
        case BISHOP:
        case ROOK:
        case QUEEN:
            break;
        default:
            return 0;
    }
    const int colour = piece.Colour();
    int count = 0;
    auto walk = [&](const uint8_t* ray) {
        for (; *ray != kEndOfList; ++ray) {
            const Piece there = m_cells[*ray];
            if (there.IsEmpty()) {
                out[count++] = Square(*ray);
                continue;
            }
            // The first occupied square ends the ray and counts only if the other colour holds it.
            if (there.Colour() != colour) out[count++] = Square(*ray);
            return;
        }
    };
    // A queen passes this test and the next, so it walks all eight rays, diagonals first.
    if (piece.Type() != ROOK)
        for (int d = 0; d < 4; ++d) walk(DiagonalRay(s, d));
    if (piece.Type() != BISHOP)
        for (int d = 0; d < 4; ++d) walk(OrthogonalRay(s, d));
    return count;
}

// Looks outward from the target instead of going through the pieces. The result is pseudo-legal:
// pins and the king's safety are left to the caller. En passant is not found, because its target
// square is empty and only straight pawn steps are tried there; GenerateEvasions and SanToMove
// handle it themselves.
int Board::MoversTo(Square square, int colour, Square* out) const {
    const int s = square.Index();
    int count = 0;
    const Piece pawn = Piece::Make(PAWN, colour);
    auto pawnAt = [&](Square at) {
        if (at.IsValid() && m_cells[at.Index()] == pawn) out[count++] = at;
    };
    // Pawns come from behind the square as the colour sees it: below the square for White.
    const int back = -PawnStep(colour);
    // A pawn steps straight onto an empty square and captures on an occupied one, so only one of
    // the two branches applies. For White and e4 (36) this looks at e3 (44) and, if that is empty,
    // at e2 (52).
    if (m_cells[s].IsEmpty()) {
        const Square one = square.Plus(back);
        pawnAt(one);
        if (square.Rank(colour) == 4 && one.IsValid() && m_cells[one.Index()].IsEmpty())
            pawnAt(one.Plus(back));
    } else if (square.Rank(colour) != 1) {
        // A capturing pawn stands one rank behind the target and one file to the side: index + 7
        // or + 9 for White, - 7 or - 9 for Black. The file tests keep these sums from wrapping to
        // the far edge.
        if (colour == WHITE) {
            if (square.File() < 8) pawnAt(square.Plus(9));
            if (square.File() > 1) pawnAt(square.Plus(7));
        } else {
            if (square.File() > 1) pawnAt(square.Minus(9));
            if (square.File() < 8) pawnAt(square.Minus(7));
        }
    }
    const Piece knight = Piece::Make(KNIGHT, colour);
    for (const uint8_t* t = KnightTargetList(s); *t != kEndOfList; ++t)
        if (m_cells[*t] == knight) out[count++] = Square(*t);
    const Piece king = Piece::Make(KING, colour);
    for (const uint8_t* t = KingTargetList(s); *t != kEndOfList; ++t)
        if (m_cells[*t] == king) out[count++] = Square(*t);
    // Only the nearest piece on a ray can reach the square, so the walk ends there even if that
    // piece has the wrong colour or moves differently.
    auto firstSlider = [&](const uint8_t* ray, bool orthogonal) {
        for (; *ray != kEndOfList; ++ray) {
            const Piece there = m_cells[*ray];
            if (there.IsEmpty()) continue;
            if (there.Colour() == colour && SlidesAlong(there, orthogonal)) out[count++] = Square(*ray);
            return;
        }
    };
    for (int d = 0; d < 4; ++d) {
        firstSlider(DiagonalRay(s, d), false);
        firstSlider(OrthogonalRay(s, d), true);
    }
    return count;
}

// A piece is pinned when it alone stands between its king and an enemy slider that moves along
// that line. The three outputs are written only when the result is true, and direction is the step
// from the king towards the piece. With a White king on e1 (60), a White rook on e2 (52) and a
// black rook on e8 (4), the step is -8 and the ray beyond 52 first meets a piece at 4.
bool Board::IsPinned(Square square, Square& pinnerSquare, Piece& pinner, int& direction) const {
    const Piece piece = m_cells[square.Index()];
    if (piece.IsEmpty() || piece.Type() == KING || piece.IsMarker()) return false;
    const int colour = piece.Colour();
    const Square king = m_king[colour];
    const int step = Direction(king, square);
    // Step 0 means king and piece share no line. This must come before the loop, which would never
    // advance with a step of 0.
    if (step == 0) return false;
    for (Square between = king.Plus(step); between != square; between.Advance(step))
        if (!m_cells[between.Index()].IsEmpty()) return false;
    // This ray starts beyond the piece and leads away from the king; the first piece on it
    // decides.
    for (const uint8_t* ray = RayFor(square.Index(), step); *ray != kEndOfList; ++ray) {
        const Piece there = m_cells[*ray];
        if (there.IsEmpty()) continue;
        if (there.Colour() == colour || !SlidesAlong(there, IsOrthogonalStep(step))) return false;
        pinnerSquare = Square(*ray);
        pinner = there;
        direction = step;
        return true;
    }
    return false;
}

bool ExposesKing(const Board& board, Square from, Square to) {
    // A pinner attacks the piece it pins, so a piece that is not attacked is let through without
    // walking any line. The test asks about the opponent of the side to move, so from must hold a
    // piece of the side to move.
    if (!board.IsAttacked(from, board.Opponent())) return false;
    Square pinnerSquare;
    Piece pinner;
    int direction = 0;
    if (!board.IsPinned(from, pinnerSquare, pinner, direction)) return false;
    const Square king = board.KingSquare(board.At(from).Colour());
    // A pinned piece may take its pinner or stay on the line on the same side of its king. A rook
    // on e2, pinned from e8 against a king on e1, may go to e5, where the step from the king is
    // still -8, but not to d2, where it is -9.
    return !(to == pinnerSquare || Board::Direction(king, to) == direction);
}

// Moves past kMaxMoves are dropped silently, so the caller's array is not overrun. m_out has to be
// set first, which GenerateMoves and GenerateEvasions do before they append.
void MoveGenerator::Append(Square from, Square to, int promotion) {
    if (m_count < kMaxMoves) m_out[m_count++] = Move(from, to, promotion);
}

void MoveGenerator::AppendPromotions(Square from, Square to) {
    for (int type : {QUEEN, ROOK, BISHOP, KNIGHT}) Append(from, to, type);
}

// The evasion code sends every capture or block by a piece other than the king through here, hence
// the test of the piece type: a rook that reaches rank 8 gets one move, a pawn gets four.
void MoveGenerator::AppendPawnMove(Square from, Square to) {
    const Board& b = *m_board;
    if (b.At(from).Type() == PAWN && to.Rank(b.SideToMove()) == 8)
        AppendPromotions(from, to);
    else
        Append(from, to, kNoPromotion);
}

int MoveGenerator::Generate(Move* out, bool capturesOnly) {
    // GenerateEvasions hands back to Generate when there is no check. Both ask NotInCheck of the
    // same board, so they cannot call each other endlessly.
    if (!m_board->NotInCheck()) return GenerateEvasions(out);
    return capturesOnly ? GenerateMoves<true>(out) : GenerateMoves<false>(out);
}

// Generate outside check, with the captures-only test settled at compile time: it would
// otherwise be asked again at every destination.
template <bool capturesOnly>
int MoveGenerator::GenerateMoves(Move* out) {
    const Board& b = *m_board;
    m_out = out;
    m_count = 0;
    const int S = b.SideToMove(), O = b.Opponent();
    if (!capturesOnly) {
        const Square k = b.KingSquare(S);
        const int status = b.CastleStatus(S);
        // Castling also needs the king at home and the rook in its corner: a status set up from
        // outside must not conjure a rook or move a king off the edge of the board.
        const bool kingHome = k.Index() == (S == WHITE ? 60 : 4);
        const Piece rook = Piece::Make(ROOK, S);
        // For White these are f1 (61) and g1 (62), with the rook on h1 (63). The king may not
        // stand on, cross or reach an attacked square.
        if (kingHome && (status == CASTLE_BOTH || status == CASTLE_KING_SIDE) && b.At(k.Plus(3)) == rook &&
            b.At(k.Plus(1)).IsEmpty() && b.At(k.Plus(2)).IsEmpty() && !b.IsAttacked(k, O) &&
            !b.IsAttacked(k.Plus(1), O) && !b.IsAttacked(k.Plus(2), O))
            Append(k, k.Plus(2), kNoPromotion);
        // The square next to the rook, b1 (57) for White, must be empty for the rook to pass. It
        // may be attacked, though, since the king only touches e1, d1 and c1.
        if (kingHome && (status == CASTLE_BOTH || status == CASTLE_QUEEN_SIDE) && b.At(k.Minus(4)) == rook &&
            b.At(k.Minus(1)).IsEmpty() && b.At(k.Minus(2)).IsEmpty() && b.At(k.Minus(3)).IsEmpty() &&
            !b.IsAttacked(k, O) && !b.IsAttacked(k.Minus(1), O) && !b.IsAttacked(k.Minus(2), O))
            Append(k, k.Minus(2), kNoPromotion);
    }
    // Each piece's destinations in Board::TargetSquares order, written out as moves at once.
    const uint8_t ownColour = static_cast<uint8_t>(S);
    auto enemy = [&](Piece there) { return !there.IsEmpty() && there.Colour() != ownColour; };
    auto keep = [&](Square from, Square to) {
        if (capturesOnly && b.At(to).IsEmpty()) return;
        Append(from, to, kNoPromotion);
    };
    // With captures only, a knight or king with no enemy piece among its targets has nothing to
    // list: most have none, and the test costs one mask.
    const uint64_t theirs = [&] {
        uint64_t set = 0;
        for (int type = PAWN; type <= KING; ++type) set |= b.PieceSet(type, O);
        return set;
    }();
    // The list gives the order of the moves; the mask serves only for the quick test.
    auto leaper = [&](Square from, const uint8_t* list, uint64_t targets) {
        if (capturesOnly && !(targets & theirs)) return;
        for (; *list != kEndOfList; ++list) {
            const Piece there = b.At(Square(*list));
            if (there.IsEmpty()) {
                if (!capturesOnly) Append(from, Square(*list), kNoPromotion);
            } else if (there.Colour() != ownColour) {
                Append(from, Square(*list), kNoPromotion);
            }
        }
    };
    auto ray = [&](Square from, const uint8_t* r) {
        for (; *r != kEndOfList; ++r) {
            const Piece there = b.At(Square(*r));
            if (there.IsEmpty()) {
                if (!capturesOnly) Append(from, Square(*r), kNoPromotion);
                continue;
            }
            if (there.Colour() != ownColour) Append(from, Square(*r), kNoPromotion);
            return;
        }
    };
    // A ray's only capture is its first occupied square: with captures only, that square comes
    // straight from the occupancy instead of a walk over the empty ones.
    const uint64_t occupied = b.Occupied();
    auto firstOnRay = [&](Square from, uint64_t mask, bool ascending) {
        const uint64_t blockers = mask & occupied;
        if (blockers == 0) return;
        // The blockers are the occupied squares of this one ray, and the flag tells which end of
        // the mask lies nearest to the piece. If that nearest blocker has the piece's own colour,
        // nothing beyond it can be reached.
        const Square to(NearestOnRay(blockers, ascending));
        if (enemy(b.At(to))) Append(from, to, kNoPromotion);
    };
    auto diagonal = [&](Square from, int d) {
        if (capturesOnly)
            firstOnRay(from, DiagonalRayMask(from.Index(), d), DiagonalRayAscends(d));
        else
            ray(from, DiagonalRay(from.Index(), d));
    };
    auto orthogonal = [&](Square from, int d) {
        if (capturesOnly)
            firstOnRay(from, OrthogonalRayMask(from.Index(), d), OrthogonalRayAscends(d));
        else
            ray(from, OrthogonalRay(from.Index(), d));
    };
    const int step = PawnStep(S);
    const Square theirDoubleStep = b.EnPassantSquare(O);
    // Slots, not squares, set the order in which pieces are served, so a piece that changes its
    // slot changes the order of the list.
    for (int slot = 0; slot < 16; ++slot) {
        const Square from = b.PieceSlot(S, slot);
        if (from.IsNone()) continue;
        const int s = from.Index();
        switch (b.At(from).Type()) {
            case PAWN: {
                const bool promotes = from.Rank(S) == 7;
                // En passant lands on an empty square, so a move that changes file goes round
                // keep, which would drop it with captures only. A promotion gives four moves, with
                // or without a capture.
                auto pawnMove = [&](Square to, bool changesFile) {
                    if (promotes)
                        AppendPromotions(from, to);
                    else if (changesFile)
                        Append(from, to, kNoPromotion);
                    else
                        keep(from, to);
                };
                // With captures only, a straight step counts only as a promotion.
                const Square one = from.Plus(step);
                if ((!capturesOnly || promotes) && one.IsValid() && b.At(one).IsEmpty()) {
                    pawnMove(one, false);
                    if (!capturesOnly && from.Rank(S) == 2 && b.At(one.Plus(step)).IsEmpty())
                        pawnMove(one.Plus(step), false);
                }
                const int file = from.File();
                if (file > 1) {
                    const Square to = from.Plus(step - 1);
                    if (to.IsValid() && enemy(b.At(to))) pawnMove(to, true);
                }
                if (file < 8) {
                    const Square to = from.Plus(step + 1);
                    if (to.IsValid() && enemy(b.At(to))) pawnMove(to, true);
                }
                // En passant, only beside a pawn of the other colour that has just made its
                // double step.
                if (theirDoubleStep.IsValid() && b.At(theirDoubleStep) == Piece::Make(PAWN, O) &&
                    ((file < 8 && theirDoubleStep.Index() == s + 1) ||
                     (file > 1 && theirDoubleStep.Index() == s - 1))) {
                    // En passant takes two pawns off the same rank and can uncover an attack along
                    // it. As with pins, this is not tested here; GenerateLegal notices it once the
                    // move has been played.
                    const Square behind = theirDoubleStep.Plus(step);
                    if (behind.IsValid() && b.At(behind).IsEmpty()) pawnMove(behind, true);
                }
                break;
            }
            case KNIGHT:
                leaper(from, KnightTargetList(s), KnightTargetSet(s));
                break;
            case KING:
                leaper(from, KingTargetList(s), KingTargetSet(s));
                break;
            case BISHOP:
                for (int d = 0; d < 4; ++d) diagonal(from, d);
                break;
            case ROOK:
                for (int d = 0; d < 4; ++d) orthogonal(from, d);
                break;
            case QUEEN:
                for (int d = 0; d < 4; ++d) diagonal(from, d);
                for (int d = 0; d < 4; ++d) orthogonal(from, d);
                break;
            default:
                break;
        }
    }
    return m_count;
}

// Lists captures of the checker first, then en passant, then blocks, then king steps. Two checkers
// cannot both be taken or blocked by one piece, so only the king steps are tried in that case.
int MoveGenerator::GenerateEvasions(Move* out) {
    const Board& b = *m_board;
    if (b.NotInCheck()) return Generate(out, false);
    m_out = out;
    m_count = 0;
    const int S = b.SideToMove(), O = b.Opponent();
    const Square king = b.KingSquare(S);
    Square checkers[kMaxMovers];
    // The king's square is occupied, so MoversTo reports the pawns that attack it and not those
    // that could step forward.
    const int checkerCount = b.MoversTo(king, O, checkers);
    const bool single = b.AttackCount(king, O) <= 1;
    Square checker;
    if (single) {
        checker = checkers[0];
        Square movers[kMaxMovers];
        const int n = b.MoversTo(checker, S, movers);
        for (int i = 0; i < n; ++i) {
            const Square m = movers[i];
            if (b.At(m).Type() == KING) {
                // The king may take the checker only if no other enemy piece guards it.
                if (!b.IsAttacked(checker, O)) Append(m, checker, kNoPromotion);
            } else if (!ExposesKing(b, m, checker)) {
                AppendPawnMove(m, checker);
            }
        }
        // MoversTo does not report en passant, so a checking pawn that has just made its double
        // step gets its own test of both neighbouring squares. The file tests keep those
        // neighbours on the same rank.
        if (b.EnPassantSquare(O) == checker && b.At(checker) == Piece::Make(PAWN, O)) {
            const Square behind = checker.Plus(PawnStep(S));
            // The pin test must see the captured pawn gone.
            Board without = b;
            without.At(checker).Clear();
            const Piece pawn = Piece::Make(PAWN, S);
            if (checker.File() < 8 && b.At(checker.Plus(1)) == pawn &&
                !ExposesKing(without, checker.Plus(1), behind))
                Append(checker.Plus(1), behind, kNoPromotion);
            if (checker.File() > 1 && b.At(checker.Minus(1)) == pawn &&
                !ExposesKing(without, checker.Minus(1), behind))
                Append(checker.Minus(1), behind, kNoPromotion);
        }
        const int checkerType = b.At(checker).Type();
        // A knight jumps and a pawn checks from the next square, so only checks by sliders can be
        // blocked.
        if (checkerType != KNIGHT && checkerType != PAWN) {
            Square line[8];
            // With a rook on e8 and the king on e1 this fills in the six squares from e7 to e2. A
            // check from an adjacent square leaves nothing to block.
            const int between = Board::Between(checker, king, line);
            for (int j = 0; j < between; ++j) {
                Square movers2[kMaxMovers];
                const int n2 = b.MoversTo(line[j], S, movers2);
                for (int i = 0; i < n2; ++i) {
                    const Square m = movers2[i];
                    // The king cannot shield itself, and its steps are listed further down. A
                    // pinned piece may not leave its own line to block another.
                    if (b.At(m).Type() == KING || ExposesKing(b, m, line[j])) continue;
                    AppendPawnMove(m, line[j]);
                }
            }
        }
    }
    Square targets[kMaxTargets];
    const int n = b.KingTargets(king, targets);
    for (int i = 0; i < n; ++i) {
        const Square t = targets[i];
        // With one checker its capture by the king has already been listed above and would appear
        // twice. With two checkers it has not, so it is still considered here.
        if (b.IsAttacked(t, O) || (single && t == checker)) continue;
        bool alongLine = false;
        for (int j = 0; j < checkerCount && !alongLine; ++j) {
            const Square x = checkers[j];
            if (!b.At(x).IsSlider()) continue;
            // The king, still on its old square, hides the squares behind it from a slider, so
            // IsAttacked can miss them. With a rook on e8 (4) and the king on e4 (36), e3 (44)
            // lies 8 further on in the rook's own direction, so that step is refused.
            const int step = Board::Direction(x, t);
            alongLine = step != 0 && king.Plus(step) == t;
        }
        if (!alongLine) Append(king, t, kNoPromotion);
    }
    return m_count;
}

// Moves and keys are exchanged together, so both arrays end up in the new order. The gaps start at
// n / 2 and halve down to 1; with n below 2 nothing happens. Keys 1, 5, 3, 9 become 3, 9, 1, 5
// with gap 2 and then 9, 5, 3, 1 with gap 1.
void SortByKeys(Move* moves, int* keys, int n) {
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < n; ++i) {
            // The strict comparison leaves equal keys alone, yet a wide gap can still carry one
            // past another: with 1, 1, 2, 0 the first 1 trades places with the 2 and lands behind
            // the second 1.
            for (int j = i - gap; j >= 0 && keys[j] < keys[j + gap]; j -= gap) {
                const Move move = moves[j];
                moves[j] = moves[j + gap];
                moves[j + gap] = move;
                const int key = keys[j];
                keys[j] = keys[j + gap];
                keys[j + gap] = key;
            }
        }
    }
}

// The generator tests no pins outside check, so each move is played on a fresh copy of the board.
// The moves that remain keep the generator's order.
int GenerateLegal(const Board& board, MoveList& list) {
    MoveList all;
    MoveGenerator(&board).Generate(all);
    list.count = 0;
    // Taken before any move is played, because the test below concerns the side that moved, not
    // the side to move next.
    const int mover = board.SideToMove();
    for (const Move& move : all) {
        Board scratch = board;
        scratch.MakeMove(DetailedMove(board, move));
        if (!scratch.KingAttacked(mover)) list.moves[list.count++] = move;
    }
    return list.count;
}

// Generates the whole legal list for one answer, so the move may come from unchecked input: it
// only has to equal an entry.
bool IsLegal(const Board& board, const Move& move) {
    MoveList legal;
    GenerateLegal(board, legal);
    for (const Move& candidate : legal)
        if (MoveEquals(candidate, move)) return true;
    return false;
}
