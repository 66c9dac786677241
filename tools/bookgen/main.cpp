// bookgen: builds the opening books from SAN lines, verifies finished books, and (offline) widens
// the hand-written lines with the moves a strong UCI engine rates close to the best.
//
//   bookgen build OUTDIR LINES.txt...
//   bookgen verify BOOKW BOOKB [LINES.txt...]
//   bookgen widen ENGINE NODES MARGIN PLIES POSITIONS LINES.txt... > wide.txt
#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/book_file.h"
#include "engine/movegen.h"
#include "engine/opening_book.h"
#include "tools/bookgen/book_builder.h"
#include "tools/bookgen/uci_engine.h"

namespace {
// Binary mode keeps the bytes as they are, which ReadBytes needs for the book files.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::string text;
    if (!ReadFile(path, text)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
}

// Appends the lines of the files from argument first on and stops at the first bad one. With no
// file named it succeeds and adds nothing, which lets verify run on the books alone.
bool LoadLines(int argc, char** argv, int first, std::vector<BookLine>& lines) {
    for (int i = first; i < argc; ++i) {
        std::string text, error;
        if (!ReadFile(argv[i], text)) {
            std::cerr << "bookgen: cannot read " << argv[i] << "\n";
            return false;
        }
        std::string name = argv[i];
        // Messages show just the file name: "lines/open.txt" row 12 is reported as "open.txt:12".
        if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
        if (!ParseBookText(text, name, lines, error)) {
            std::cerr << "bookgen: " << error << "\n";
            return false;
        }
    }
    return true;
}

// Returns 2 for missing arguments, which makes main print the usage, and 1 for a failure already
// reported here.
int Build(int argc, char** argv) {
    if (argc < 4) return 2;
    std::vector<BookLine> lines;
    if (!LoadLines(argc, argv, 3, lines)) return 1;
    BookBuilder builder;
    std::string error;
    for (const BookLine& line : lines)
        if (!builder.Add(line, error)) {
            std::cerr << "bookgen: " << error << "\n";
            return 1;
        }
    const std::string dir = argv[2];
    for (int colour : {1, 0}) {
        const std::vector<uint8_t> bytes = builder.Build(colour, error);
        // Build signals failure by returning no bytes. The colours are written one after the
        // other, so a failure on Black leaves the new BOOKW in place.
        if (bytes.empty()) {
            std::cerr << "bookgen: " << error << "\n";
            return 1;
        }
        const std::string path = dir + (colour ? "/BOOKW" : "/BOOKB");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::cerr << "bookgen: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path << ": " << builder.Positions(colour) << " positions, " << BookFile(bytes).Entries()
                  << " entries\n";
    }
    return 0;
}

// Every authored move must be in the book at its position, under its own index.
bool FollowsLines(const BookFile books[2], const std::vector<BookLine>& lines,
                  std::vector<std::string>& errors) {
    for (const BookLine& line : lines) {
        Board board;
        for (const auto& [san, weight] : line.moves) {
            const Move move = ResolveSan(board, san);
            if (move.IsNull()) {
                errors.push_back(line.source + ": " + san + " is not legal");
                // The later moves of the line assume this one was played, so the rest is skipped
                // and the next line starts afresh.
                break;
            }
            Move list[kMaxMoves];
            // Must be the generator BookBuilder used: the index compared below is a place in its
            // list, not in the list of legal moves.
            const int n = GenerateBookMoves(board, list);
            const int index =
                int(std::find_if(list, list + n, [&](const Move& m) { return MoveEquals(m, move); }) - list);
            const BookFile& book = books[board.SideToMove()];
            bool found = false;
            // The bucket may hold other positions too, so an entry has to match in both hash and
            // index.
            for (uint16_t i = book.Head(static_cast<uint32_t>(board.BookKey()));
                 i != BookFile::kEnd && !found; i = book.Read(i).next)
                found = book.Read(i).hash == board.Hash() && book.Read(i).index == index;
            if (!found) {
                errors.push_back(line.source + ": " + san + " is missing from the book");
                break;
            }
            board.MakeMove(DetailedMove(board, move));
        }
    }
    return errors.empty();
}

int Verify(int argc, char** argv) {
    if (argc < 4) return 2;
    std::vector<uint8_t> white, black;
    if (!ReadBytes(argv[2], white) || !ReadBytes(argv[3], black)) {
        std::cerr << "bookgen: cannot read the books\n";
        return 1;
    }
    std::vector<std::string> errors;
    const int reached = VerifyBooks(white, black, errors);
    std::vector<BookLine> lines;
    if (!LoadLines(argc, argv, 4, lines)) return 1;
    const BookFile books[2] = {BookFile(black), BookFile(white)};
    // The chains are followed only in books that replayed without errors, which also means that
    // both are valid.
    if (errors.empty()) FollowsLines(books, lines, errors);
    for (const std::string& e : errors) std::cerr << "bookgen: " << e << "\n";
    std::cout << "entries replayed: " << reached << ", errors: " << errors.size() << "\n";
    return errors.empty() ? 0 : 1;
}

// a + " " + b, or b alone when a is empty.
std::string Join(const std::string& a, const std::string& b) {
    std::string out = a;
    if (!out.empty()) out.push_back(' ');
    out.append(b);
    return out;
}

// Widens breadth first: positions wait in a queue, the engine scores the moves of each, and good
// moves are printed as lines and queued as new positions. The lines go to standard output and the
// closing summary to standard error, so redirected output holds nothing but book text.
int Widen(int argc, char** argv) {
    if (argc < 8) return 2;
    const std::string enginePath = argv[2];
    const int nodes = std::atoi(argv[3]);
    // At least 1, because the weight below divides by it.
    const int margin = std::max(1, std::atoi(argv[4]));
    const int maxPlies = std::atoi(argv[5]);
    const int maxPositions = std::atoi(argv[6]);
    std::vector<BookLine> lines;
    if (!LoadLines(argc, argv, 7, lines)) return 1;
    UciEngine engine;
    if (!engine.Start(enginePath)) {
        std::cerr << "bookgen: cannot start " << enginePath << "\n";
        return 1;
    }
    // The UCI handshake: options follow once uciok has come, and readyok shows that the engine has
    // taken them in. MultiPV 4 makes it report up to four moves a position.
    engine.Ask("uci", "uciok");
    engine.Send("setoption name Threads value 1");
    engine.Send("setoption name Hash value 16");
    engine.Send("setoption name MultiPV value 4");
    engine.Ask("isready", "readyok");

    struct Node {
        Board board;
        std::string san;  // the way from the start, SAN
        std::string uci;  // the same in coordinates
        int ply = 0;
    };
    std::deque<Node> queue;
    std::set<uint32_t> seen;
    // The hand-written positions first, by ply, so they keep the ways they were written with.
    std::vector<std::vector<Node>> byPly(64);
    for (const BookLine& line : lines) {
        Node node;
        for (const auto& [san, weight] : line.moves) {
            // Runs before a move is made, so the position after a line's last move is not queued
            // here; it joins later if the engine rates that move well enough. The ply test keeps
            // the index inside the 64 levels.
            if (seen.insert(node.board.Hash()).second && node.ply < 64) byPly[node.ply].push_back(node);
            const Move move = ResolveSan(node.board, san);
            if (move.IsNull()) break;
            const std::string text = SanOf(node.board, move);
            // Weight 0 makes the way to a position playable when the output is built, without
            // adding to the weights of moves on it.
            node.san = Join(node.san, text + "{0}");
            node.uci = Join(node.uci, MoveToUci(move));
            node.board.MakeMove(DetailedMove(node.board, move));
            ++node.ply;
        }
    }
    for (auto& level : byPly)
        for (Node& n : level) queue.push_back(std::move(n));
    int positions[2] = {0, 0};
    std::cout << "# Written by bookgen widen: " << nodes << " nodes a position, moves within " << margin
              << " centipawns of the best, up to " << maxPlies << " plies.\n";
    while (!queue.empty()) {
        Node node = std::move(queue.front());
        queue.pop_front();
        const int side = node.board.SideToMove();
        // Skips instead of stopping, since the other side may still have room: the limit on
        // positions holds for White and Black separately.
        if (node.ply >= maxPlies || positions[side] >= maxPositions) continue;
        const std::vector<UciEngine::Scored> scored = engine.Analyse(node.uci, nodes);
        if (scored.empty()) continue;
        // Relies on the engine's list starting with its best move.
        const int best = scored.front().score;
        bool any = false;
        for (const UciEngine::Scored& s : scored) {
            const int behind = best - s.score;
            if (behind > margin) continue;
            const Move move = UciToMove(node.board, s.move);
            if (move.IsNull()) continue;
            // Scales the distance from the best to a weight from 16 down to 1. With a margin of
            // 30, a move 0 behind gets 1 + 30 * 15 / 30 = 16, one 10 behind gets 11 and one 30
            // behind gets 1.
            const int weight = 1 + (margin - behind) * 15 / margin;
            const std::string text = SanOf(node.board, move);
            std::cout << Join(node.san, text + "{" + std::to_string(weight) + "}") << "\n";
            any = true;
            Node child;
            child.board = node.board;
            child.board.MakeMove(DetailedMove(node.board, move));
            // Tested after the line is printed: a move into a known position still enters the
            // book, but that position is not analysed twice.
            if (!seen.insert(child.board.Hash()).second) continue;
            child.san = Join(node.san, text + "{0}");
            child.uci = Join(node.uci, s.move);
            child.ply = node.ply + 1;
            queue.push_back(std::move(child));
        }
        // Positions where no move gave a line don't use up the side's share.
        if (any) ++positions[side];
    }
    std::cerr << "bookgen: widened to " << positions[1] << " White and " << positions[0]
              << " Black positions\n";
    return 0;
}
}  // namespace

// An unknown or missing mode keeps rc at 2 and so ends like a mode with too few arguments: usage
// on standard error and exit code 2.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    int rc = 2;
    if (mode == "build")
        rc = Build(argc, argv);
    else if (mode == "verify")
        rc = Verify(argc, argv);
    else if (mode == "widen")
        rc = Widen(argc, argv);
    if (rc == 2)
        std::cerr << "usage: bookgen build OUTDIR LINES...\n"
                     "       bookgen verify BOOKW BOOKB [LINES...]\n"
                     "       bookgen widen ENGINE NODES MARGIN PLIES POSITIONS LINES...\n";
    return rc;
}
