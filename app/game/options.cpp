/*
 * Loads the search limits, flags and music folder from the settings key and writes them back when
 * the object is destroyed. Each limit is stored as a type name plus only the numbers that type
 * uses, and reading forces those numbers into range. With a null key nothing is read or written
 * and the members keep their initial values.
 */
#include "app/game/options.h"

#include <algorithm>

#include "skinui/registry_key.h"

COptions* g_pOptions = nullptr;

namespace {

constexpr const char* kPrefix = "Preferences/";
constexpr const char* kLimitPrefix[2] = {"Primary Time Control/", "Secondary Time Control/"};
// A name's position here is its LIMIT_ value: reading turns the position into a type and writing
// indexes by type, so the two orders must stay the same.
constexpr const char* kTypeNames[5] = {"Ply", "Time", "Game", "Tournament", "None"};

// The flags' value names, in the order of OptionFlags.
constexpr const char* kFlagNames[9] = {"Beep After Move", "Beep On Error",   "Can Resign",
                                       "Use Book",        "Think When Idle", "Randomize Moves",
                                       "Show Comp. Move", "MP3 Music",       "Speech"};

// Steps from the first flag as if the flags were an array, so the nine int members must stay
// adjacent and in the order of kFlagNames.
int* FlagAt(OptionFlags& flags, int i) {
    return &flags.beepAfterMove + i;
}

std::string Name(const char* prefix, const char* key) {
    std::string name(prefix);
    name += key;
    return name;
}

// The default limit of index: two plies for the primary, none for the secondary.
SearchLimit DefaultLimit(int index) {
    return index == 0 ? SearchLimit(LIMIT_PLIES, 2, 0) : SearchLimit(LIMIT_NONE, 0, 0);
}

// With high 10, a stored 0 becomes 1 and 50 becomes 10.
int ClampLow1(int v, int high) {
    return std::clamp(v, 1, high);
}
// Zero or less means 10 rather than the lower bound: with high 500, 0 gives 10, 3 stays 3 and 700
// gives 500.
int ClampZeroTo10(int v, int high) {
    return v <= 0 ? 10 : std::min(v, high);
}

}  // namespace

COptions::COptions(CRegistryKey* key) : m_key(key) {
    if (!m_key) return;
    m_limits[0] = ReadSearchLimit(0);
    m_limits[1] = ReadSearchLimit(1);
    OptionFlags defaults;
    for (int i = 0; i < 9; ++i)
        m_key->ReadInt(Name(kPrefix, kFlagNames[i]), *FlagAt(m_flags, i), *FlagAt(defaults, i));
    m_key->ReadString(Name(kPrefix, "folder"), m_musicFolder, kDefaultMusicFolder);
}

COptions::~COptions() {
    Save();
}

bool COptions::Save() {
    if (!m_key) return false;
    bool ok = true;
    for (int index = 0; index < 2; ++index) {
        const SearchLimit& l = m_limits[index];
        // The write stands before "&& ok" so that an earlier failure does not stop the remaining
        // values from being saved.
        ok = WriteSearchLimit(index, l.GetType(), l.Value1(), l.Value2()) && ok;
    }
    for (int i = 0; i < 9; ++i) ok = m_key->WriteInt(Name(kPrefix, kFlagNames[i]), *FlagAt(m_flags, i)) && ok;
    ok = m_key->WriteString(Name(kPrefix, "Folder"), m_musicFolder) && ok;
    return ok;
}

SearchLimit COptions::ReadSearchLimit(int index) const {
    index = index == 1 ? 1 : 0;
    if (!m_key) return DefaultLimit(index);
    const char* prefix = kLimitPrefix[index];
    // The fallback names match DefaultLimit: a primary limit with nothing stored reads as "Ply"
    // with 2 plies.
    const std::string text = m_key->GetString(Name(prefix, "Search Type"), index == 0 ? "Ply" : "None");
    const auto* found = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                                     [&](const char* n) { return text == n; });  // with regard to case
    // An unmatched name leaves found at the end, giving 5, which the next test rejects.
    const int type = int(found - std::begin(kTypeNames));
    // A name we do not know, or "None" as the primary limit (which must always
    // give the engine a budget), falls back to that limit's default.
    if (type > LIMIT_NONE || (index == 0 && type == LIMIT_NONE)) return DefaultLimit(index);
    auto read = [&](const char* key, int def) { return m_key->GetInt(Name(prefix, key), def); };
    switch (type) {
        case LIMIT_PLIES:
            return SearchLimit(type, ClampLow1(read("ply", 2), 10), 0);
        case LIMIT_SECONDS:
            return SearchLimit(type, ClampLow1(read("Seconds", 60), 100), 0);
        case LIMIT_GAME:
            // Minutes go into the second value, the one WriteSearchLimit stores for this type; the
            // first stays 0.
            return SearchLimit(type, 0, ClampZeroTo10(read("Minutes", 60), 500));
        case LIMIT_TOURNAMENT:
            return SearchLimit(type, ClampZeroTo10(read("Moves", 60), 500),
                               ClampZeroTo10(read("Minutes", 60), 500));
        default:
            return SearchLimit(LIMIT_NONE, 0, 0);
    }
}

bool COptions::WriteSearchLimit(int index, int type, int value1, int value2) {
    // The range check also guards the kTypeNames index below.
    if (!m_key || type < LIMIT_PLIES || type > LIMIT_NONE) return false;
    const char* prefix = kLimitPrefix[index == 1 ? 1 : 0];
    bool ok = m_key->WriteString(Name(prefix, "Search Type"), kTypeNames[type]);
    switch (type) {
        case LIMIT_PLIES:
            ok = m_key->WriteInt(Name(prefix, "ply"), value1) && ok;
            break;
        case LIMIT_SECONDS:
            ok = m_key->WriteInt(Name(prefix, "Seconds"), value1) && ok;
            break;
        case LIMIT_GAME:
            ok = m_key->WriteInt(Name(prefix, "Minutes"), value2) && ok;
            break;
        case LIMIT_TOURNAMENT:
            ok = m_key->WriteInt(Name(prefix, "Moves"), value1) && ok;
            ok = m_key->WriteInt(Name(prefix, "Minutes"), value2) && ok;
            break;
        default:
            break;
    }
    return ok;
}

void COptions::ToggleBeeps() {
    // Each flag flips on its own, so a pair of 1 and 0 becomes 0 and 1.
    m_flags.beepAfterMove = m_flags.beepAfterMove ? 0 : 1;
    m_flags.beepOnError = m_flags.beepOnError ? 0 : 1;
}
