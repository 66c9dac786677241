/*
 * Runs a UCI engine as a child process and exchanges text lines with it over two pipes. Start must
 * succeed before anything is sent or read, because it opens the streams the other methods use.
 * Analyse sends a position, collects the reply through Ask up to the closing line, and reduces it
 * to one scored move per rank. The free functions at the end turn a move into coordinate text and
 * find the legal move for such text.
 */
#include "tools/bookgen/uci_engine.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "engine/movegen.h"

extern char** environ;

UciEngine::~UciEngine() {
    // Both streams are closed before the wait: the engine then sees end of input, and cannot block
    // forever on a full output pipe. waitpid reaps the child so that no zombie remains.
    if (m_in) {
        Send("quit");
        fclose(m_in);
    }
    if (m_out) fclose(m_out);
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
}

bool UciEngine::Start(const std::string& path, const std::vector<std::string>& args) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // The child drops its copies of the parent's pipe ends; holding the write end of its own stdin
    // would keep it from ever seeing end of input.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    // With the parent's copy of the write end closed, ReadLine gets EOF once the engine exits.
    close(fromChild[1]);
    if (rc != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        m_pid = -1;
        return false;
    }
    m_in = fdopen(toChild[1], "w");
    m_out = fdopen(fromChild[0], "r");
    return m_in && m_out;
}

void UciEngine::Send(const std::string& line) {
    fprintf(m_in, "%s\n", line.c_str());
    fflush(m_in);
}

bool UciEngine::ReadLine(std::string& line) {
    line.clear();
    for (int c; (c = fgetc(m_out)) != EOF;) {
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    // Text cut off by EOF without a newline still counts as a line; the next call returns false. A
    // blank line in mid-stream returns true.
    return !line.empty();
}

std::vector<std::string> UciEngine::Ask(const std::string& command, const std::string& until) {
    Send(command);
    std::vector<std::string> lines;
    for (std::string line; ReadLine(line);) {
        lines.push_back(line);
        // Prefix test. At EOF the loop ends without a match, so the last element need not start
        // with `until`.
        if (line.rfind(until, 0) == 0) break;
    }
    return lines;
}

std::vector<UciEngine::Scored> UciEngine::Analyse(const std::string& movesFromStart, int nodes) {
    Send(movesFromStart.empty() ? "position startpos" : "position startpos moves " + movesFromStart);
    std::map<int, std::pair<int, Scored>> best;  // multipv rank -> (depth, line)
    for (const std::string& line : Ask("go nodes " + std::to_string(nodes), "bestmove")) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word != "info") continue;
        int depth = 0, rank = 1, score = 0;
        bool haveScore = false, bound = false;
        std::string move;
        while (in >> word) {
            if (word == "depth")
                in >> depth;
            else if (word == "multipv")
                in >> rank;
            else if (word == "score") {
                std::string kind;
                int value = 0;
                in >> kind >> value;
                // Nearer mates rank higher: mate 3 gives 99997, mate -2 gives -99998.
                score = kind == "mate" ? (value > 0 ? 100000 - value : -100000 - value) : value;
                haveScore = true;
            } else if (word == "lowerbound" || word == "upperbound")
                bound = true;
            else if (word == "pv") {
                in >> move;
                break;
            }
        }
        if (!haveScore || bound || move.empty()) continue;
        auto& slot = best[rank];
        // At equal depth the later report wins.
        if (depth >= slot.first) slot = {depth, Scored{move, score}};
    }
    std::vector<Scored> out;
    for (auto& [rank, entry] : best) out.push_back(entry.second);
    return out;
}

std::string MoveToUci(const Move& move) {
    std::string s;
    for (int sq : {move.From().Index(), move.To().Index()}) {
        // Index 0 is a8 and rows run downwards, so 52 becomes e2 and 36 becomes e4.
        s += char('a' + sq % 8);
        s += char('8' - sq / 8);
    }
    if (move.Promotion() >= KNIGHT && move.Promotion() <= QUEEN) s += "??nbrq"[move.Promotion()];
    return s;
}

Move UciToMove(const Board& board, const std::string& text) {
    // Only legal moves are compared, so unknown or illegal text yields a default Move.
    MoveList legal;
    GenerateLegal(board, legal);
    for (const Move& m : legal)
        if (MoveToUci(m) == text) return m;
    return Move();
}
