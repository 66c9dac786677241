// The settings key as a hand-edited or damaged store may hold it: any name with any type and any
// bytes. The input is a list of values, each a name length and name, a kind byte and a data
// length and data; kind 0 to 3 stores through the key's own writers (string, byte block,
// integer, protected string), any other kind stores the bytes raw under a type of the input's.
// Every reader takes every value: texts stop at their zero and never pass the stored size,
// integers read only from one to four bytes, protected strings read back as written, and the
// options loaded from the store hold limits the engine can search with.
#include <filesystem>
#include <map>

#include "app/options.h"
#include "platform/res/fold_case.h"
#include "platform/store/settings_store.h"
#include "skinui/registry_key.h"
#include "support/document.h"

namespace {

struct Stored {
    std::string name;
    int kind = 0;
    std::string bytes;
};

std::vector<Stored> ReadList(std::string_view input) {
    std::vector<Stored> list;
    std::size_t pos = 0;
    auto take = [&](std::size_t n) {
        const std::string_view part = input.substr(pos, n);
        pos += part.size();
        return std::string(part);
    };
    while (pos + 3 <= input.size() && list.size() < 64) {
        Stored value;
        value.name = take(std::uint8_t(input[pos++]));
        if (pos + 2 > input.size()) break;
        value.kind = std::uint8_t(input[pos++]);
        value.bytes = take(std::uint8_t(input[pos++]));
        list.push_back(std::move(value));
    }
    return list;
}

void RequireLimitUsable(const SearchLimit& limit, bool primary) {
    const int type = limit.GetType();
    fuzz::Require(type >= LIMIT_PLIES && type <= (primary ? LIMIT_TOURNAMENT : LIMIT_NONE),
                  "the options hold a limit of no known type");
    if (type == LIMIT_PLIES || type == LIMIT_SECONDS)
        fuzz::Require(limit.Value1() >= 1, "a limit of no plies or time");
    if (type == LIMIT_GAME || type == LIMIT_TOURNAMENT)
        fuzz::Require(limit.Value2() >= 1, "a limit of no minutes");
    if (type == LIMIT_TOURNAMENT) fuzz::Require(limit.Value1() >= 1, "a limit of no moves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Stored> list = ReadList(fuzz::Text(data, size));
    const std::filesystem::path folder = fuzz::WorkFolder() / "store";
    std::filesystem::remove_all(folder);
    CRegistryKey key;
    fuzz::Require(key.OpenFolder(folder.string()) == 0, "a fresh store does not open");

    std::map<std::string, std::string> sealed;  // by folded name: the last protected write wins
    auto fold = [](std::string_view name) { return plat::FoldCase(name); };
    for (const Stored& value : list) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.bytes.data());
        switch (value.kind) {
            case 0:
                key.WriteString(value.name, value.bytes);
                break;
            case 1:
                key.WriteBinary(value.name, bytes, int(value.bytes.size()));
                break;
            case 2:
                key.WriteInt(value.name, value.bytes.empty() ? 0 : int(bytes[0]) - 128);
                break;
            case 3:
                fuzz::Require(key.WriteProtectedString(value.name, value.bytes),
                              "a protected string is not stored");
                break;
            default: {
                plat::SettingsStore raw;
                // The same database, opened a second time as another program would.
                fuzz::Require(raw.Open((folder / "settings.db").string()), "the store does not open twice");
                raw.Write(value.name, value.kind == 255 ? plat::kSettingsProtected : value.kind,
                          std::span<const std::uint8_t>(bytes, value.bytes.size()));
                break;
            }
        }
        if (value.kind == 3)
            sealed[fold(value.name)] = value.bytes;
        else
            sealed.erase(fold(value.name));
    }

    for (const Stored& value : list) {
        std::string text;
        key.ReadString(value.name, text, "default");
        std::vector<std::uint8_t> block;
        int length = 0;
        key.ReadBinary(value.name, block, length);
        fuzz::Require(length >= 0 && block.size() >= std::size_t(length),
                      "a byte block reads longer than it is");
        fuzz::Require(text.find('\0') == std::string::npos, "a string reads past its zero");
        int number = 0;
        key.ReadInt(value.name, number, 12345);
        std::string secret;
        key.ReadProtectedString(value.name, secret, "");
        if (const auto found = sealed.find(fold(value.name)); found != sealed.end())
            fuzz::Require(secret == found->second, "a protected string reads back otherwise");
    }

    const COptions options(&key);
    RequireLimitUsable(options.GetSearchLimit(0), true);
    RequireLimitUsable(options.GetSearchLimit(1), false);
    return 0;
}
