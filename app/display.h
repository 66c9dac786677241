#pragma once
// The board view: the chess board drawn flat or in perspective, from White's side or turned,
// with the pieces, their reflections and shadows and the highlights from the chosen skin packs.
// The user moves by drag and drop; a legal drop is stored in the document and the user's-move
// command is posted to this window, from where it reaches the document.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/board_document.h"
#include "app/board_geometry.h"
#include "app/highlighter.h"
#include "app/piece_sprite.h"
#include "platform/gfx/region.h"
#include "platform/wnd/window.h"
#include "skinui/skin_image.h"

class CRegistryKey;
class CMessageTarget;

// The board pack's share of the view: the four board images, the geometry and the outline.
struct BoardSkin {
    std::array<CSkinImage, 4> images;  // perspective, perspective turned, flat, flat turned
    BoardGeometry geometry;
    double farHeight = 1, nearHeight = 1;
    plat::Region outline;
};

// Which of the three packs LoadSkins took, and what it said about the others.
struct SkinLoadReport {
    bool board = false;
    bool plain = false;
    bool volume = false;
    std::vector<std::string> messages;
};

class Display : public plat::Window, public CHighlightHost {
public:
    static constexpr int kId = 100;
    static constexpr int kFadeTimer = 1001;
    static constexpr unsigned kFadePeriodMs = 10;
    static constexpr int kHighlightOptions = 2055;
    static constexpr int kGameOffer = 0x41d;
    static constexpr const char* kDefaultPack = "skin01.dll";

    explicit Display(CRegistryKey* key = nullptr);
    ~Display() override;

    // The main window's script line "display": left, top, the supersampling factor and a name.
    // Loads the packs named in the settings, then becomes the child "board" of frame, placed by
    // origin and as large as the flat board image. False when no board could be loaded.
    bool Create(plat::Window& frame, CBoardDocument* document, std::string_view line, plat::Point origin);
    // Joins the document (the real one, or a test's), which learns of the view.
    void OnInitialUpdate(CBoardDocument* document);
    // Packs are looked up here (the folder "skin" beside the program by default).
    void SetSkinFolder(std::string folder) { m_skinFolder = std::move(folder); }
    std::string SkinFolder() const;
    // Where skin messages go once the view has a window (the main window's fading message box).
    void SetMessageTarget(CMessageTarget* target) { m_messageTarget = target; }
    // Replaces every other way of showing skin messages (tests).
    void SetMessageSink(std::function<void(const std::string&)> sink) { m_messageSink = std::move(sink); }

    // ---- skins ----
    // Loads the three packs. A pack that is missing, or whose description is missing or makes
    // no board, is refused with a message and what the view showed before stays; with nothing
    // before, the default pack is read in its place.
    SkinLoadReport LoadSkins(const char* boardPack, const char* plainPack, const char* volumePack);
    void LoadVisualFx(bool reapply);
    CPieceSprite* GetPieceSprite(Piece piece);
    bool HasBoard() const { return m_skin != nullptr; }
    // The pack each role shows now (board, 2D pieces, 3D pieces).
    const std::string& PackName(int role) const { return m_packNames[role]; }
    const BoardSkin* Skin() const { return m_skin.get(); }
    double FarScale() const { return m_farScale; }
    double NearScale() const { return m_nearScale; }
    int Interpolation() const { return m_interpolation; }
    bool ShadowOn() const { return m_shadow; }
    bool ReflectionOn() const { return m_reflection; }

    // ---- view state ----
    int IsTurned() const override { return m_turned; }
    void SetTurned(int turned) { m_turned = turned ? 1 : 0; }
    bool Is2D() const override { return m_2d != 0; }
    void ToggleView() { m_2d = m_2d ? 0 : 1; }
    int BoardImageIndex() const { return m_turned + 2 * m_2d; }
    const BoardGeometry& Geometry() const override;
    std::uint64_t NowMs() const override;

    void ShowMove(const ::Move& move);
    void ClearHighlights() { m_highlighter.Clear(); }
    // The board drawn with the move made, at once; a null move forgets it without a repaint.
    void ShowPendingMove(const ::Move& move);
    void ShowHint();
    void ShowLegalMoves(const Board& board, Square square);

    plat::Point SquareToScreen(Square square) const;
    Square ScreenToSquare(plat::Point point) const;

    // Draws rect (view coordinates) of the board with its highlights and pieces.
    void Draw(plat::Canvas& dc, const plat::Rect& rect);
    // One drag step to the mouse point: moves the piece and redraws only what it touched.
    void DragTo(int x, int y);

    CHighlighter& Highlighter() { return m_highlighter; }
    Square DraggedSquare() const { return m_dragged; }
    plat::Point DraggedPosition() const { return m_draggedPos; }
    const plat::Rect& LastDragArea() const { return m_lastDragArea; }
    CBoardDocument* BoardDocument() const { return m_document; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& dc) override;
    void OnMouseDown(const plat::InputEvent& event) override;
    void OnMouseMove(const plat::InputEvent& event) override;
    void OnMouseUp(const plat::InputEvent& event) override;
    void OnCaptureLost() override;
    void OnTimer(int id) override;
    void OnDestroy() override;
    bool OnCommand(const plat::Command& command) override;
    bool OnMessage(const plat::Message& message) override;

private:
    enum class Role { Board, Plain, Volume };

    Piece PieceShownOn(const Board& board, Square square) const;
    void DrawPiece(plat::Canvas& dc, plat::Point pos, Piece piece, int viewY, const plat::Rect& clip,
                   int row);
    // The 3D scale of a piece whose centre lies at view y, clamped to the board's depth.
    double ScaleAt(int viewY) const;
    plat::Rect DragArea(plat::Point newPos) const;
    // Redraws a part of the window now, without counting it as a full paint.
    void RedrawArea(const plat::Rect& area);
    // The piece goes back to its square and the whole board is redrawn.
    void SnapBack();
    void Beep();
    bool FadeTimerWanted() const { return m_2d && m_highlighter.GetOptions().fade; }

    // Each role's pack, read into staging first and taken only when it is whole.
    bool LoadRole(Role role, const std::string& name, std::string& error);
    bool LoadBoardPack(const plat::ResourceModule& pack, std::string& error);
    bool LoadPlainPack(const plat::ResourceModule& pack, std::string& error);
    bool LoadVolumePack(const plat::ResourceModule& pack, std::string& error);
    void ShowSkinMessage(const std::string& text, SkinLoadReport& report);

    CRegistryKey* m_key;
    CBoardDocument* m_document = nullptr;
    int m_factor = 1;
    CHighlighter m_highlighter;
    ::Move m_pending;  // drawn as made while the document asks about it
    Square m_dragged;
    Piece m_draggedPiece;
    plat::Rect m_lastDragArea;
    plat::Point m_lastMouse;
    plat::Point m_draggedPos;
    std::unique_ptr<BoardSkin> m_skin;
    double m_farScale = 1, m_nearScale = 1;
    int m_interpolation = CPieceSprite::kLinear;
    std::array<CPieceSprite, kSpriteCount> m_sprites;
    std::array<std::string, 3> m_packNames;  // the packs shown: board, 2D pieces, 3D pieces
    bool m_plainLoaded = false;
    bool m_volumeLoaded = false;
    int m_turned = 0;
    int m_2d = 0;
    bool m_reflection = true;
    bool m_shadow = true;

    bool m_partialPaint = false;
    bool m_releasing = false;
    plat::Point m_origin;
    std::string m_skinFolder;
    CMessageTarget* m_messageTarget = nullptr;
    std::function<void(const std::string&)> m_messageSink;
    plat::Desktop* m_boxDesktop = nullptr;
};
