#pragma once
// The program's document: the game controller `Chess`, wired to the main window, the board
// view, the clock, the move list, the sound thread and the message queue once they exist. The
// main window and the board view each see it through their own small interface.
#include <memory>
#include <span>

#include "app/board_document.h"
#include "app/chess.h"
#include "app/frame_document.h"
#include "app/game_log.h"

namespace plat {
class Desktop;
}
class CRegistryKey;
class Display;

class GameDocument : public FrameDocument {
public:
    struct Books {
        std::span<const uint8_t> white;
        std::span<const uint8_t> black;
    };
    GameDocument(plat::Desktop& desktop, CRegistryKey* settings, SoundSink* sound, Books books,
                 uint32_t seed);
    ~GameDocument() override;

    Chess& GetChess() { return *m_chess; }
    CBoardDocument& BoardSide() { return m_boardSide; }

    plat::CommandTarget& Commands() override { return *m_chess; }
    GameCommands& Game() override { return *m_chess; }
    const Board& GetBoard() const override { return m_chess->GetBoard(); }
    void AttachFrame(CMainFrame& frame) override;
    void UpdateAllViews() override { m_view.UpdateAllViews(); }

private:
    // The board view's side of the document.
    class BoardSideLink : public CBoardDocument {
    public:
        explicit BoardSideLink(GameDocument& doc) : m_doc(doc) {}
        plat::CommandTarget& Commands() override { return *m_doc.m_chess; }
        bool IsHumanToMove() const override { return m_doc.m_chess->IsHumanToMove(); }
        const Board& GetBoard() const override { return m_doc.m_chess->GetBoard(); }
        void SetDragFrom(Square square) override { m_doc.m_chess->SetDragFrom(square); }
        void SetMove(const UndoMove& move) override { m_doc.m_chess->SetMove(move); }
        bool IsLegalMove(const Board& board, Square from, Square to) const override {
            return Chess::IsLegalMove(board, from, to);
        }
        bool ComputeHint(Move& out) override { return m_doc.m_chess->ComputeHint(out); }
        bool GetBeepOnError() const override;
        void AcceptGameOffer() override { m_doc.m_chess->AcceptGameOffer(); }
        void SetView(Display* view) override;

    private:
        GameDocument& m_doc;
    };

    // The document's views: the board view and the main window's small views.
    class ViewLink : public ChessView {
    public:
        void UpdateAllViews() override;
        void ShowMove(const Move& move) override;
        void ClearHighlights() override;
        void ShowPendingMove(const Move& move) override;
        void ShowHint() override;
        bool IsTurned() const override;
        void SetTurned(bool turned) override;
        bool Is2D() const override;
        void ToggleView() override;
        void LoadSkins(const SkinChoice& choice) override;
        void PostCommand(int id) override;
        void PostGameOffer() override;
        Display* display = nullptr;
        CMainFrame* frame = nullptr;
    };

    class FrameLink;
    class Notices;

    // What the engine uses: the desktop's queue and seconds, and the notices.
    std::unique_ptr<EventPump> m_pump;
    std::unique_ptr<SecondsClock> m_seconds;
    std::unique_ptr<Notices> m_notices;
    CRegistryKey* m_settings;
    BoardSideLink m_boardSide{*this};
    ViewLink m_view;
    std::unique_ptr<FrameLink> m_frameLink;
    std::unique_ptr<ChessClock> m_clockLink;
    std::unique_ptr<LogViewGameLog> m_log;
    std::unique_ptr<Chess> m_chess;
};
