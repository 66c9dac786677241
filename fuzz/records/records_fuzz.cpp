// The data blocks of received moves and rating changes. A block that decodes writes back as a
// record that decodes to the same fields, and the client's legality test takes any squares a
// peer may send against the board of the FEN line before the block.
#include "app/chess.h"
#include "app/net_records.h"
#include "engine/notation.h"
#include "support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> block(data, size);
    Board board;
    board.SetInitial();
    const std::string_view text = fuzz::Text(data, size);
    if (const std::size_t end = text.find('\n');
        end != std::string_view::npos && SetFen(board, text.substr(0, end)))
        block = block.subspan(end + 1);

    if (const std::optional<NetMoveRecord> record = NetMoveRecord::Decode(block)) {
        const auto written = record->Encode();
        const std::optional<NetMoveRecord> again = NetMoveRecord::Decode(written);
        fuzz::Require(again && again->from == record->from && again->to == record->to &&
                          again->promotion == record->promotion && again->moving == record->moving &&
                          again->captured == record->captured && again->kind == record->kind,
                      "a move record reads back otherwise");
        const Board before = board;
        const bool legal = Chess::IsLegalMove(board, record->from, record->to);
        fuzz::Require(board == before, "the legality test changed the board");
        if (legal) {
            MoveList moves;
            GenerateLegal(board, moves);
            bool listed = false;
            for (const Move& move : moves) listed |= move.From() == record->from && move.To() == record->to;
            fuzz::Require(listed, "a received move passes the legality test but is no legal move");
        }
    } else {
        fuzz::Require(block.size() < NetMoveRecord::kMinimumSize,
                      "a long enough move record does not decode");
    }

    if (const std::optional<int32_t> delta = RatingDelta::Decode(block)) {
        const auto written = RatingDelta::Encode(*delta);
        fuzz::Require(RatingDelta::Decode(written) == delta, "a rating change reads back otherwise");
    }
    return 0;
}
