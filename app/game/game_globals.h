#pragma once
// The game's process-wide objects, with one owner. The rest of the program reads them through
// g_pOptions, g_pGameHistory and g_HintMove; a GameGlobals makes the options (loaded from the
// settings) and the game record, names them in those globals for as long as it lives, and on its
// end the options save themselves. The program makes one in its composition root once the
// settings are open, before the document, and ends it after the document has stopped its search
// and gone, before the settings close; a test makes one beside each document it builds.
#include <memory>

class COptions;
class CRegistryKey;
class GameHistory;

class GameGlobals {
public:
    explicit GameGlobals(CRegistryKey* settings);
    // The options save themselves to the settings they were loaded from.
    ~GameGlobals();
    GameGlobals(const GameGlobals&) = delete;
    GameGlobals& operator=(const GameGlobals&) = delete;

    // Names this owner's objects in the globals again, when another owner took them over.
    void Install();

    COptions& Options() { return *m_options; }
    GameHistory& History() { return *m_history; }

private:
    std::unique_ptr<COptions> m_options;
    std::unique_ptr<GameHistory> m_history;
};

// Starts the game record of the document's game again: the moves so far are forgotten.
void ClearGameHistory();
