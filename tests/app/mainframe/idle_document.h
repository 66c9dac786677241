#pragma once
// A document that holds the start position and the real options and plays no game, for tests
// that need the options without the game controller. Every game command does nothing.
#include "app/frame_document.h"
#include "app/options.h"

class IdleDocument : public FrameDocument, public plat::CommandTarget, public GameCommands {
public:
    plat::CommandTarget& Commands() override { return *this; }
    GameCommands& Game() override { return *this; }
    // Creates the options from key (they save themselves when the document goes).
    explicit IdleDocument(CRegistryKey* key);
    ~IdleDocument() override;

    const Board& GetBoard() const override { return m_board; }
    Board& GetBoard() { return m_board; }
    bool PassGuard(int) override { return false; }
    bool RefuseInNetworkGame() override { return false; }
    void Disconnect() override {}
    void OnLoadBoard() override {}
    void OnSaveBoard() override {}
    int OnTakeBack() override { return 0; }
    int OnForward() override { return 0; }
    void OnGiveHint() override {}
    void OnRotateBoard() override {}
    void ResumeTurn() override {}
    void SetGameMode(int) override {}
    void OnNewGame() override {}
    void OnComputerPlaysWhite() override {}
    void OnConnect() override {}
    void UpdateAllViews() override {}
    void ResetTimeControls() override {}

private:
    Board m_board;
    COptions m_options;
};
