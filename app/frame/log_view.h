#pragma once
// The move list of the main window: one line per logged move (the moving piece's small picture,
// then the move's long text in the digit font) with a scroll bar of its own over the face.
// The view holds the game record the document keeps.
#include <string>
#include <string_view>

#include "app/frame/log_drawing.h"
#include "app/frame/log_scroll.h"
#include "app/game/move_log.h"
#include "engine/board.h"
#include "platform/wnd/window.h"
#include "skinui/digit_font.h"
#include "skinui/skin_image.h"

struct SearchResult;

class CLogView : public plat::Window {
public:
    static constexpr int kId = 102;
    static constexpr int kRepeatTimerId = 1000;
    static constexpr unsigned kRepeatMs = 100;
    static constexpr int kThumbBitmap = 145;

    CLogView();
    ~CLogView() override;

    // The script line's rest: the rectangle in face coordinates and the font's table name. The
    // view ("log") becomes a child of mainWindow, with origin the face's top-left there.
    bool CreateFromScript(plat::Window& mainWindow, plat::CommandTarget* document, std::string_view rest,
                          plat::Point origin, const CSkinImage* face);
    // Who draws the pieces' pictures (the board view's 2D sprites).
    void SetPieceIconDrawer(PieceIconDrawer drawer) { m_look.drawIcon = std::move(drawer); }

    // Drops the taken-back moves, appends this one and shows the end of the list at once. The
    // board, the search result and the flag are not shown.
    void AddMove(const Board& before, const UndoMove& move, const std::string& text,
                 const SearchResult* result = nullptr, int flag = 0);
    int GetCursor() const { return m_log.GetCursor(); }
    int GetTotal() const { return m_log.GetTotal(); }
    // Null outside the log.
    const LoggedMove* GetEntry(int index) const { return m_log.GetEntry(index); }
    const UndoMove* GetEntryMove(int index) const { return m_log.GetEntry(index); }
    // The last move played; null at the start of the game.
    const LoggedMove* GetLastEntry() const { return m_log.GetLastEntry(); }
    // The cursor only; the document repaints its views itself.
    bool StepBack() { return m_log.StepBack(); }
    bool StepForward() { return m_log.StepForward(); }
    // Empties the log and goes back to its top; the document repaints.
    void Clear();
    void AddText(std::string_view) {}
    void Refresh() {}

    const LogScrollModel& Scroll() const { return m_scroll; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override;
    void OnMouseDown(const plat::InputEvent& event) override;
    void OnMouseMove(const plat::InputEvent& event) override;
    void OnMouseUp(const plat::InputEvent& event) override;
    void OnTimer(int id) override;

private:
    CMoveLog m_log;
    LogScrollModel m_scroll;
    CDigitFont m_font;
    plat::Surface m_thumb;
    const CSkinImage* m_face = nullptr;
    MoveListLook m_look;
};

// The move list of the main window, set when the main window builds its views.
extern CLogView* g_pLogView;
