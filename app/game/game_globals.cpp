/*
 * Owns the options and game record and publishes them through global pointers.
 */
#include "app/game/game_globals.h"

#include "app/game/options.h"
#include "engine/game_history.h"
#include "engine/hint_list.h"

GameGlobals::GameGlobals(CRegistryKey* settings)
    : m_options(std::make_unique<COptions>(settings)), m_history(std::make_unique<GameHistory>()) {
    g_HintMove = Move();
    Install();
}

GameGlobals::~GameGlobals() {
    // Nothing may reach the objects through the globals once they are gone.
    if (g_pOptions == m_options.get()) g_pOptions = nullptr;
    // The comparison leaves the pointer alone if another owner has since installed its own record.
    if (g_pGameHistory == m_history.get()) g_pGameHistory = nullptr;
    g_HintMove = Move();
    m_options.reset();  // saves itself
    m_history.reset();
}

void GameGlobals::Install() {
    g_pOptions = m_options.get();
    g_pGameHistory = m_history.get();
}

void ClearGameHistory() {
    // Assigning in place keeps the object's address, so the owner and the global pointer stay
    // valid.
    if (g_pGameHistory) *g_pGameHistory = GameHistory();
}
