#pragma once
// Recursive search of a folder tree for files of one type. Entries keep the
// upper-cased folder prefix and name the rest of the program compares
// against; to open one, resolve its path without regard to case
// (plat::ResolvePath). The search never changes the current directory, does
// not list folders as files, and does not walk a folder twice through links.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFileEntry {
public:
    // Both stored upper-cased.
    CFileEntry(std::string_view directory, std::string_view name);
    virtual ~CFileEntry() = default;

    const std::string& GetDirectory() const { return m_directory; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetResourceType() const { return m_resourceType; }
    const std::string& GetBaseName() const { return m_baseName; }

    // Directory followed by name, nothing put between them.
    void GetPath(std::string& path) const { path = m_directory + m_name; }
    std::string GetPath() const { return m_directory + m_name; }
    bool Equals(const CFileEntry& other) const {
        return m_directory == other.m_directory && m_name == other.m_name;
    }
    // Base name := the name up to its first '.', lower-cased; resource type :=
    // the rest, upper-cased, "JPG" read as "JPEG" and "BMP" as "BITMAP".
    void DeriveType();

private:
    std::string m_directory;
    std::string m_name;
    std::string m_resourceType;
    std::string m_baseName;
};

class CFileList {
public:
    CFileList() = default;
    virtual ~CFileList() = default;

    // Adds the files of type word found under base (default: the current
    // directory) to the list, with an empty prefix. "JPEG" searches ".JPG",
    // "TXT", "BMP" and "MP3" themselves, "DLL" the skin-pack archives (".ZIP");
    // any other word searches names without an extension.
    void SetType(std::string_view word, const std::string& base = ".");
    // Clears the list, then lists the files of type word under folder
    // (relative to base), with folder (ending in a separator) as the prefix.
    // A folder that cannot be found gives an empty list.
    void SearchIn(std::string_view folder, std::string_view word, const std::string& base = ".");

    int GetCount() const { return int(m_entries.size()); }
    const CFileEntry* GetAt(int index) const;
    void Clear() { m_entries.clear(); }
    const std::string& GetType() const { return m_type; }
    const std::string& GetMask() const { return m_mask; }

private:
    void Search(const std::string& nativeFolder, const std::string& prefix);

    std::vector<std::unique_ptr<CFileEntry>> m_entries;
    std::string m_type;
    std::string m_mask;
};
