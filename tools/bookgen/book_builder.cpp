/*
 * Turns lines of play into the two book files and checks finished files. Text becomes BookLine
 * records; Add replays a line from the start position, and Record files each move under its
 * position's hash with an index into the engine's generated move list. Build then writes one
 * colour's positions as chains of entries. The same generator has to list the moves when a book is
 * read, since an entry stores just the index. VerifyBooks works from the file bytes alone, not
 * from the builder's data.
 */
#include "tools/bookgen/book_builder.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/book_file.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "engine/opening_book.h"

namespace {
// Castling rights and en passant are left out. That lets Record tell a true hash collision (other
// cells) from the same placement reached with other rights (same cells, other move list).
std::vector<uint8_t> Cells(const Board& board) {
    std::vector<uint8_t> cells(65);
    for (int sq = 0; sq < 64; ++sq) cells[sq] = static_cast<uint8_t>(board.At(Square(sq)).Code());
    cells[64] = static_cast<uint8_t>(board.SideToMove());
    return cells;
}

// The list book indexes count in.
std::vector<Move> Generated(const Board& board) {
    Move moves[kMaxMoves];
    const int n = GenerateBookMoves(board, moves);
    return std::vector<Move>(moves, moves + n);
}

// Works from the end, so "Nf3+!?" becomes "Nf3" while the "=" in "e8=Q#" stays: "e8=Q".
std::string StripAnnotations(std::string san) {
    while (!san.empty() && std::string("+#!?").find(san.back()) != std::string::npos) san.pop_back();
    return san;
}
}  // namespace

std::string SanOf(const Board& board, const Move& move) {
    return MoveToSan(board, move);
}

Move ResolveSan(const Board& board, const std::string& san) {
    const std::string wanted = StripAnnotations(san);
    MoveList legal;
    GenerateLegal(board, legal);
    Move found;
    int matches = 0;
    for (const Move& m : legal) {
        // Only moves to the square the text names can match; castling names no square.
        const int to = m.To().Index();
        // Square 0 is a8 and the ranks run downwards: index 52 gives 52 % 8 = 4, file e, and 8 -
        // 52 / 8 = 2, so "e2". The test on "O-O" lets long castling through as well.
        const char square[3] = {char('a' + to % 8), char('8' - to / 8), 0};
        if (wanted.find(square) == std::string::npos && wanted.rfind("O-O", 0) != 0) continue;
        if (SanOf(board, m) != wanted) continue;
        found = m;
        ++matches;
    }
    // Text that fits two legal moves is as useless as text that fits none, so both give the null
    // move.
    return matches == 1 ? found : Move();
}

// Rows are numbered from 1, and empty or comment rows count too, so messages match the text file.
// On an error the lines parsed before it stay in out.
bool ParseBookText(const std::string& text, const std::string& name, std::vector<BookLine>& out,
                   std::string& error) {
    std::istringstream in(text);
    std::string row;
    for (int number = 1; std::getline(in, row); ++number) {
        if (const size_t hash = row.find('#'); hash != std::string::npos) row.erase(hash);
        std::istringstream tokens(row);
        BookLine line;
        line.source = name + ":" + std::to_string(number);
        for (std::string token; tokens >> token;) {
            int weight = -1;
            if (const size_t brace = token.find('{'); brace != std::string::npos) {
                // For "e4{12}" the brace is at 2 and the size 6, so 6 - 2 - 2 = 2 characters are
                // taken: "12". A missing closing brace leaves digits empty and is refused below.
                const std::string digits =
                    token.back() == '}' ? token.substr(brace + 1, token.size() - brace - 2) : std::string();
                if (digits.empty() || digits.size() > 3 ||
                    !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    error = line.source + ": bad weight in " + token;
                    return false;
                }
                // At most three plain digits get here, so stoi can neither throw nor overflow. A
                // written 0 stays apart from -1, which means that no weight was given.
                weight = std::stoi(digits);
                token.erase(brace);
            }
            line.moves.emplace_back(token, weight);
        }
        if (!line.moves.empty()) out.push_back(std::move(line));
    }
    return true;
}

// Replays the line from the start position. Moves recorded before a failing one stay in the
// builder, so a caller should give up on the whole build after false.
bool BookBuilder::Add(const BookLine& line, std::string& error) {
    Board board;
    for (size_t ply = 0; ply < line.moves.size(); ++ply) {
        const auto& [san, weight] = line.moves[ply];
        // Lines share their openings: each (position, text) is resolved once.
        const std::string memoKey = std::to_string(board.Hash()) + " " + san;
        auto memo = m_resolved.find(memoKey);
        if (memo == m_resolved.end()) memo = m_resolved.emplace(memoKey, ResolveSan(board, san)).first;
        const Move move = memo->second;
        if (move.IsNull()) {
            error = line.source + ": move " + std::to_string(ply + 1) + " (" + san + ") is not legal here";
            return false;
        }
        // Recorded before the move is made, because the entry belongs to the position the move is
        // played from. A weight of 0 is kept: the move enters the book and the line goes on
        // through it.
        if (!Record(board, move, weight < 0 ? 1 : weight, line.source, error)) return false;
        board.MakeMove(DetailedMove(board, move));
    }
    return true;
}

bool BookBuilder::Record(const Board& board, const Move& move, int weight, const std::string& where,
                         std::string& error) {
    const std::vector<Move> generated = Generated(board);
    const auto at =
        std::find_if(generated.begin(), generated.end(), [&](const Move& m) { return MoveEquals(m, move); });
    const int index = static_cast<int>(at - generated.begin());
    // The book entry keeps the index in one byte.
    if (index > 255) {
        error = where + ": move index above 255";
        return false;
    }
    // A known hash has to pass two checks before its moves are touched: the same cells, then the
    // same generated list in the same order.
    auto [it, fresh] = m_positions.try_emplace(board.Hash());
    Position& p = it->second;
    if (fresh) {
        p.cells = Cells(board);
        p.generated = generated;
        p.key = static_cast<uint32_t>(board.BookKey());
    } else if (p.cells != Cells(board)) {
        error = where + ": two different positions share the hash of " + SanOf(board, move);
        return false;
    } else if (p.generated.size() != generated.size() ||
               !std::equal(generated.begin(), generated.end(), p.generated.begin(),
                           [](const Move& a, const Move& b) { return MoveEquals(a, b); })) {
        // Reached by another way with other castling rights or en passant: its moves are listed in
        // another order, so book indexes would name different moves.
        error = where + ": the position before " + SanOf(board, move) +
                " was reached earlier with a different move order";
        return false;
    }
    auto c =
        std::find_if(p.moves.begin(), p.moves.end(), [&](const Candidate& k) { return k.index == index; });
    if (c == p.moves.end()) {
        // The running number remembers who came first across the whole build; Build uses it to
        // order equal weights.
        p.moves.push_back({index, move, 0, m_order++});
        // push_back may move the vector's storage, so the iterator is taken afresh.
        c = p.moves.end() - 1;
    }
    // A move met again adds to its weight, up to the one byte an entry has: 200 + 100 is stored as
    // 255.
    c->weight = std::min(255, c->weight + weight);
    return true;
}

// The lowest bit of the hash tells the side to move: even for White (colour 1), odd for Black.
int BookBuilder::Positions(int colour) const {
    int n = 0;
    for (const auto& [hash, p] : m_positions) n += (hash & 1) == (colour == 1 ? 0u : 1u) ? 1 : 0;
    return n;
}

// The file is a hash table of 511 buckets. A head gives a bucket's first entry and next links the
// rest, so positions whose keys share a remainder share a chain and are told apart by the hash in
// each entry.
std::vector<uint8_t> BookBuilder::Build(int colour, std::string& error) const {
    std::vector<std::vector<std::pair<uint32_t, const Position*>>> buckets(kBuckets);
    for (const auto& [hash, p] : m_positions)
        if ((hash & 1) == (colour == 1 ? 0u : 1u)) buckets[p.key % kBuckets].emplace_back(hash, &p);
    std::vector<uint16_t> heads(kBuckets, BookFile::kEnd);
    std::vector<BookEntry> entries;
    for (int b = 0; b < kBuckets; ++b) {
        const size_t first = entries.size();
        for (const auto& [hash, p] : buckets[b]) {
            // Highest weight first, so the list of book moves needs no reordering of equal weights.
            std::vector<Candidate> moves = p->moves;
            std::stable_sort(moves.begin(), moves.end(), [](const Candidate& x, const Candidate& y) {
                return x.weight != y.weight ? x.weight > y.weight : x.order < y.order;
            });
            for (const Candidate& c : moves)
                entries.push_back({hash, static_cast<uint8_t>(c.weight), static_cast<uint8_t>(c.index), 0});
        }
        if (entries.size() == first) continue;
        // Links are 16 bits wide and kEnd marks the end of a chain, so the number of entries has
        // to stay below it.
        if (entries.size() >= BookFile::kEnd) {
            error = "too many book entries";
            return {};
        }
        heads[b] = static_cast<uint16_t>(first);
        // The entries so far end with this bucket, so its chain runs to the current size: with
        // first 3 and size 6 the links are 3 to 4, 4 to 5, and 5 to kEnd.
        for (size_t i = first; i < entries.size(); ++i)
            entries[i].next = i + 1 < entries.size() ? static_cast<uint16_t>(i + 1) : BookFile::kEnd;
    }
    return WriteBookFile(heads, entries);
}

int VerifyBooks(const std::vector<uint8_t>& white, const std::vector<uint8_t>& black,
                std::vector<std::string>& errors) {
    // Ordered so that the side to move is the index: 0 Black, 1 White.
    const BookFile books[2] = {BookFile(black), BookFile(white)};
    for (int c : {0, 1})
        if (!books[c].IsValid()) {
            errors.push_back(std::string(c ? "BOOKW" : "BOOKB") + " is not a valid book");
            return 0;
        }
    std::vector<uint8_t> reached[2] = {std::vector<uint8_t>(books[0].Entries()),
                                       std::vector<uint8_t>(books[1].Entries())};
    // A position reached by two ways may list its moves in two orders; each order is checked.
    std::set<std::string> visited;
    // Names a position by its hash and its move list in order, so one position with two orders
    // gives two keys. From and to are packed into one number: 52 to 36 is 52 * 64 + 36 = 3364.
    auto variant = [](const Board& board, const std::vector<Move>& moves) {
        std::string key = std::to_string(board.Hash()) + ":";
        for (const Move& m : moves)
            key += std::to_string(m.From().Index() * 64 + m.To().Index()) + "/" +
                   std::to_string(m.Promotion()) + ",";
        return key;
    };
    int count = 0;
    // Depth first from the start position through every entry, weight 0 included.
    std::vector<std::pair<Board, std::string>> stack;
    stack.emplace_back(Board(), "");
    while (!stack.empty()) {
        // This copies the pair, so board and path outlive the pop_back that follows.
        auto [board, path] = stack.back();
        stack.pop_back();
        const std::vector<Move> generated = Generated(board);
        // Stops transpositions from being walked again and play that repeats a position from
        // running for ever.
        if (!visited.insert(variant(board, generated)).second) continue;
        const int side = board.SideToMove();
        const BookFile& book = books[side];
        for (uint16_t i = book.Head(static_cast<uint32_t>(board.BookKey())); i != BookFile::kEnd;
             i = book.Read(i).next) {
            const BookEntry e = book.Read(i);
            if (e.hash != board.Hash()) continue;
            // Marked before the index is checked, so a bad entry is reported once and not again as
            // unreached. An entry met under two move orders adds to the count both times.
            reached[side][i] = 1;
            ++count;
            // The range check comes first, since the index is read from the file and is then used
            // on the list.
            if (e.index >= generated.size() || !IsLegal(board, generated[e.index])) {
                errors.push_back("entry " + std::to_string(i) + " after [" + path + "] names no legal move");
                continue;
            }
            const Move move = generated[e.index];
            Board next = board;
            next.MakeMove(DetailedMove(board, move));
            std::string nextPath = path;
            if (!nextPath.empty()) nextPath.push_back(' ');
            nextPath.append(SanOf(board, move));
            stack.emplace_back(next, nextPath);
        }
    }
    for (int c : {0, 1})
        for (size_t i = 0; i < reached[c].size(); ++i)
            if (!reached[c][i])
                errors.push_back(std::string(c ? "BOOKW" : "BOOKB") + " entry " + std::to_string(i) +
                                 " is not reached from the start position");
    return count;
}
