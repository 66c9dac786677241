#pragma once
// The application's settings key. Values are integers, strings and byte
// blocks with defaults on reading; names such as "skin\board" or
// "Preferences/Use Book" are plain names (there are no subkeys) and compare
// without regard to case. Reads never fail: a missing value gives the
// caller's default. Writes report failure to the caller.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/settings_store.h"
#include "platform/store/value_protector.h"

class CRegistryKey {
public:
    CRegistryKey() = default;
    virtual ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Opens the key, creating it when missing. "Software\Brisquel\Korvendal 20"
    // is kept in the folder "Brisquel/Korvendal 20" of the user's configuration
    // folder. Returns 0 on success, else non-zero with LastError() set.
    long Open(std::string_view subkey);
    // Opens the key kept in folder (created when missing).
    long OpenFolder(const std::string& folder);
    void Close();
    bool IsOpen() const { return m_store.IsOpen(); }
    const std::string& Folder() const { return m_folder; }
    const std::string& LastError() const { return m_lastError; }

    bool WriteInt(std::string_view name, int value);
    // Any stored value of 1 to 4 bytes is read as a little-endian integer
    // (shorter ones zero-extended); anything else gives the default.
    void ReadInt(std::string_view name, int& value, int defaultValue) const;
    int GetInt(std::string_view name, int defaultValue) const;

    // Stored with its terminating zero.
    bool WriteString(std::string_view name, std::string_view value);
    // The stored text up to its first zero byte, never past the stored size;
    // the default (empty when null) for a missing or protected value.
    void ReadString(std::string_view name, std::string& value, const char* defaultValue) const;
    std::string GetString(std::string_view name, const char* defaultValue) const;

    bool WriteBinary(std::string_view name, const void* data, int length);
    // A missing (or protected) value gives length 0 and leaves data untouched.
    void ReadBinary(std::string_view name, std::vector<std::uint8_t>& data, int& length) const;

    // A string protected for the current user; a value stored in plain text
    // is still read. A protected value that does not open (the key file is
    // gone or the bytes were changed) gives the default.
    bool WriteProtectedString(std::string_view name, std::string_view value);
    void ReadProtectedString(std::string_view name, std::string& value, const char* defaultValue) const;

private:
    bool Fail(const std::string& why) const;
    bool Store(std::string_view name, int type, std::span<const std::uint8_t> data);

    plat::SettingsStore m_store;
    mutable plat::ValueProtector m_protector;  // its key is read on first use
    std::string m_folder;
    mutable std::string m_lastError;
};
