#pragma once
// The user's preferences and the two search limits. Loaded from the settings
// key when constructed, saved to it when destroyed; the values are named
// "Preferences/<key>", "Primary Time Control/<key>" and
// "Secondary Time Control/<key>". The engine never resigns: CanResign reads 0
// whatever is stored.

#include <string>

#include "engine/host.h"
#include "engine/search_limit.h"

class CRegistryKey;

// The nine flags, in the order they are kept and edited as one block.
struct OptionFlags {
    int beepAfterMove = 1;
    int beepOnError = 1;
    int canResign = 0;
    int useBook = 1;
    int thinkWhenIdle = 1;
    int randomizeMoves = 1;
    int showCompMove = 1;
    int mp3Music = 1;
    int speech = 0;
    bool operator==(const OptionFlags&) const = default;
};
static_assert(sizeof(OptionFlags) == 9 * sizeof(int));

class COptions : public EngineOptions {
public:
    static constexpr const char* kDefaultMusicFolder = "MP3\\GUITAR\\";

    // Loads from key; a null key gives the defaults and saves nothing.
    explicit COptions(CRegistryKey* key);
    ~COptions() override;
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    // Writes both limits, the flags and the music folder; false when any
    // write failed (the others are still made).
    bool Save();

    // The limit of index (0 primary, 1 secondary) as the settings hold it.
    SearchLimit ReadSearchLimit(int index) const;
    // Stores "Search Type" and only the values that type uses; a type outside
    // 0 to 4 stores nothing and gives false.
    bool WriteSearchLimit(int index, int type, int value1, int value2);

    const SearchLimit& GetSearchLimit(int index) const { return m_limits[index == 1 ? 1 : 0]; }
    void SetSearchLimit(const SearchLimit& limit, int index) { m_limits[index == 1 ? 1 : 0] = limit; }

    OptionFlags GetPreferences() const { return m_flags; }
    void SetPreferences(const OptionFlags& flags) { m_flags = flags; }

    bool GetBeepAfterMove() const { return m_flags.beepAfterMove != 0; }
    void SetBeepAfterMove(bool on) { m_flags.beepAfterMove = on ? 1 : 0; }
    bool GetBeepOnError() const { return m_flags.beepOnError != 0; }
    bool GetUseBook() const { return m_flags.useBook != 0; }
    bool GetThinkWhenIdle() const { return m_flags.thinkWhenIdle != 0; }
    bool GetShowCompMove() const { return m_flags.showCompMove != 0; }
    bool GetMp3Music() const { return m_flags.mp3Music != 0; }
    void SetMp3Music(bool on) { m_flags.mp3Music = on ? 1 : 0; }
    bool GetSpeech() const { return m_flags.speech != 0; }
    void SetSpeech(bool on) { m_flags.speech = on ? 1 : 0; }
    const std::string& GetMusicFolder() const { return m_musicFolder; }
    void SetMusicFolder(const std::string& folder) { m_musicFolder = folder; }

    bool RandomizeMoves() const override { return m_flags.randomizeMoves != 0; }
    bool CanResign() const override { return false; }
    // Inverts beep after move and beep on error together.
    void ToggleBeeps();

private:
    CRegistryKey* m_key;
    std::string m_musicFolder = kDefaultMusicFolder;
    OptionFlags m_flags;
    SearchLimit m_limits[2] = {SearchLimit(LIMIT_PLIES, 2, 0), SearchLimit(LIMIT_NONE, 0, 0)};
};

// The one options object, while the program's GameGlobals lives.
extern COptions* g_pOptions;
