// The committed resources against their inventory, and the default skin pack
// as the board view will read it. The generator is not run here: these tests
// check what is committed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/image/jpeg_decode.h"
#include "platform/image/pixel_image.h"
#include "platform/res/resource_module.h"
#include "platform/res/skin_pack.h"
#include "skinui/skin_image.h"

namespace {

namespace fs = std::filesystem;

// Scans and inventory lookups start from this source folder; kSkinDir holds the built zip packs,
// which the SkinPack fixture opens.
const fs::path kResources = KORV_RESOURCES_DIR;
const fs::path kSkinDir = KORV_SKIN_DIR;

// Opened in binary so that CR LF pairs reach the line-end test unchanged. A missing file gives an
// empty string rather than an error, so callers notice it through a size, count or content check.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on any white space, which also swallows the CR that std::getline leaves at the end of a
// CR LF line, so the last word compares and converts as written.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Works byte by byte. The cast matters because std::tolower is undefined for negative values,
// which a plain char above 0x7F can have.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One table row with its cells kept as text. The size is parsed by ParseSize where it is needed,
// since not every row has one.
struct Row {
    std::string type, name, size, usedBy, status;
};

// The rows of the Markdown table in INVENTORY.md.
std::vector<Row> ReadInventory() {
    std::vector<Row> rows;
    std::istringstream in(ReadFile(kResources / "INVENTORY.md"));
    for (std::string line; std::getline(in, line);) {
        // Passes over prose, blank lines, the header row and the dashes under it; what remains
        // should be data rows.
        if (line.size() < 2 || line[0] != '|' || line.rfind("| type", 0) == 0 || line.rfind("|---", 0) == 0)
            continue;
        std::vector<std::string> cells;
        std::string cell;
        // Starts after the leading bar, and a cell is stored when its closing bar is met. "| jpeg
        // | FACE | 800x600 | x | present |" gives five cells, and whatever follows the last bar,
        // such as a CR, is dropped.
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '|') {
                const auto b = cell.find_first_not_of(' ');
                const auto e = cell.find_last_not_of(' ');
                // A cell of nothing but spaces has no first non-space character, so it is stored
                // as an empty string instead of calling substr with npos.
                cells.push_back(b == std::string::npos ? "" : cell.substr(b, e - b + 1));
                cell.clear();
            } else {
                cell += line[i];
            }
        }
        // Lines with another number of cells are left out, so a bar inside a cell would make its
        // row vanish from the result.
        if (cells.size() == 5) rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4]});
    }
    return rows;
}

// The file an inventory row names, or empty for types that have no file here.
fs::path PathOf(const Row& row) {
    // Maps a type to its file extension; the type itself doubles as the folder name. A type that
    // is not here yields an empty path, which callers must test for.
    static const std::map<std::string, std::string> ext = {
        {"jpeg", "jpg"}, {"txt", "txt"}, {"wave", "wav"}, {"bitmap", "bmp"}};
    std::string type = row.type;
    fs::path base = kResources;
    // A skin pack's rows: "skin01/jpeg" lives in resources/skins/skin01/jpeg.
    const auto slash = type.find('/');
    // The prefix is cut off before the lookup, so a pack's types share the map with the main
    // resources.
    if (type.rfind("skin", 0) == 0 && slash != std::string::npos) {
        base = kResources / "skins" / type.substr(0, slash);
        type = type.substr(slash + 1);
    }
    const auto it = ext.find(type);
    if (it == ext.end()) return {};
    return base / type / (row.name + "." + it->second);
}

// Reads "800x600" as 800, 'x', 600. A cell without that shape returns false, which the inventory
// test takes to mean that no size is recorded.
bool ParseSize(const std::string& s, int& w, int& h) {
    char x = 0;
    std::istringstream in(s);
    return bool(in >> w >> x >> h) && x == 'x';
}

// Reads only the header: width at byte 18 and height at byte 22, both four bytes long, hence the
// minimum of 26 bytes.
bool BmpSize(const std::string& bytes, int& w, int& h) {
    if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return false;
    auto le32 = [&](std::size_t at) {
        // Bytes go through uint8_t first so that values above 0x7F are not sign-extended, and the
        // top byte is shifted as unsigned to stay clear of signed overflow. Bytes 20 03 00 00 give
        // 0x320, which is 800.
        return std::int32_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8 |
                            std::uint8_t(bytes[at + 2]) << 16 |
                            std::uint32_t(std::uint8_t(bytes[at + 3])) << 24);
    };
    w = le32(18);
    h = le32(22);
    return true;
}

TEST(Inventory, PresentRowsExistDecodeAndHaveTheirSize) {
    const auto rows = ReadInventory();
    // ReadInventory returns no rows for a missing or reshaped table, and the loop below would then
    // pass without checking anything. This floor and the one on checked prevent that.
    ASSERT_GT(rows.size(), 100u);
    int checked = 0;
    for (const Row& row : rows) {
        ASSERT_TRUE(row.status == "present" || row.status == "pending") << row.name << ": " << row.status;
        if (row.status != "present") continue;
        const fs::path path = PathOf(row);
        ASSERT_FALSE(path.empty()) << row.type << " " << row.name << " is present but has no file type";
        ASSERT_TRUE(fs::exists(path)) << path;
        int w = 0, h = 0;
        // Rows without a parsable size need only exist. From here on a file that is not a .jpg is
        // read as a BMP, so a size on any other type of row fails the test.
        if (!ParseSize(row.size, w, h)) continue;
        int gotW = 0, gotH = 0;
        if (path.extension() == ".jpg") {
            plat::PixelImage img;
            std::string error;
            ASSERT_TRUE(plat::DecodeJpegFile(path.string(), img, &error)) << path << ": " << error;
            gotW = img.Width();
            gotH = img.Height();
        } else {
            ASSERT_TRUE(BmpSize(ReadFile(path), gotW, gotH)) << path;
        }
        EXPECT_EQ(gotW, w) << path;
        EXPECT_EQ(gotH, h) << path;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// resources/book/ holds the sources of the opening books, which the build turns into the BOOK
// resources, and resources/help/ the help page installed beside the program; neither is a
// resource itself.
bool IsPacked(const fs::directory_entry& entry) {
    // Only the first component below resources/ is compared, so a folder named "book" or "help"
    // deeper in the tree would still count as packed. The comparison with end() guards the
    // dereference when no relative path can be formed.
    const fs::path rel = entry.path().lexically_relative(kResources);
    return entry.is_regular_file() && rel.begin() != rel.end() && *rel.begin() != "book" &&
           *rel.begin() != "help";
}

TEST(Inventory, EveryCommittedFileIsListedAsPresent) {
    // The reverse of the test above, from files to rows. Both sides are normalised and lowercased,
    // so separators and letter case cannot cause a mismatch. Pending rows are left out: committing
    // a file without changing its row to present fails here.
    std::set<std::string> listed;
    for (const Row& row : ReadInventory())
        if (row.status == "present" && !PathOf(row).empty())
            listed.insert(Lower(PathOf(row).lexically_normal().string()));
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (!IsPacked(entry) || entry.path().filename() == "INVENTORY.md") continue;
        EXPECT_TRUE(listed.count(Lower(entry.path().lexically_normal().string())))
            << entry.path() << " is not in INVENTORY.md";
    }
}

// Every JPEG that is not listed with a size still has to decode.
TEST(Inventory, EveryJpegDecodes) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (!IsPacked(entry) || entry.path().extension() != ".jpg") continue;
        plat::PixelImage img;
        std::string error;
        EXPECT_TRUE(plat::DecodeJpegFile(entry.path().string(), img, &error))
            << entry.path() << ": " << error;
        ++count;
    }
    // Guards against a scan that finds few or no JPEGs and so proves nothing.
    EXPECT_GT(count, 200);
}

// Layout scripts and tables are read line by line up to CR LF.
TEST(TextResources, AreUtf8WithCrLfLineEnds) {
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (!IsPacked(entry) || entry.path().extension() != ".txt") continue;
        const std::string text = ReadFile(entry.path());
        ASSERT_FALSE(text.empty()) << entry.path();
        // Both directions are checked, so a lone LF and a lone CR are each reported. The bounds
        // tests cover an LF as the first byte and a CR as the last.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << entry.path() << " bare LF at " << i;
            }
            if (text[i] == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << entry.path();
            }
        }
        // UTF-8: every lead byte is followed by the right number of continuations.
        for (std::size_t i = 0; i < text.size();) {
            const auto c = std::uint8_t(text[i]);
            // The high bits of the lead byte give the count of bytes to follow: 0xD0 >> 5 is 6, so
            // one; 0xE2 >> 4 is 14, so two; 0xF0 >> 3 is 30, so three. A stray continuation byte
            // such as 0x80 matches none of them and gives -1.
            const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
            ASSERT_GE(more, 0) << entry.path() << " at " << i;
            for (int k = 1; k <= more; ++k)
                ASSERT_EQ(std::uint8_t(text.at(i + k)) >> 6, 2) << entry.path() << " at " << i;
            // Steps over the whole sequence, so the next byte examined must again be a lead byte.
            i += std::size_t(more) + 1;
        }
    }
}

struct Rgb {
    int r, g, b;
};

// Takes three consecutive words from index at. A missing word or one that is not a number throws,
// which gtest reports as a failure of the running test.
Rgb RgbAt(const std::vector<std::string>& w, std::size_t at) {
    return {std::stoi(w.at(at)), std::stoi(w.at(at + 1)), std::stoi(w.at(at + 2))};
}

// Lists, edits and the chat window's panes paint their own colours from the scripts over the
// walnut faces: a dark, warm ground (never a blue one) under light text.
TEST(TextResources, PanesKeepTheWalnutPalette) {
    int panes = 0;
    for (const auto& entry : fs::directory_iterator(kResources / "txt")) {
        std::istringstream in(ReadFile(entry.path()));
        for (std::string line; std::getline(in, line);) {
            const auto w = Words(line);
            if (w.empty()) continue;
            Rgb text{}, back{};
            // The order of the colours differs by command: a listbox has its ground before its
            // text, while an edit or a view has the text first. Swapping the indices would compare
            // the colours the wrong way round.
            if (w[0] == "listbox" && w.size() >= 17) {
                back = RgbAt(w, 5);
                text = RgbAt(w, 8);
            } else if (w[0] == "edit" && w.size() >= 14) {
                text = RgbAt(w, 8);
                back = RgbAt(w, 11);
            } else if (w[0] == "view" && w.size() >= 12 && (w[1] == "chatfield" || w[1] == "players")) {
                text = RgbAt(w, 6);
                back = RgbAt(w, 9);
            } else {
                continue;
            }
            SCOPED_TRACE(entry.path().filename().string() + ": " + line);
            ++panes;
            // A ground of 40, 28, 20 sums to 88 and falls from red to blue, so it passes; its text
            // must then sum to at least 388.
            EXPECT_LE(back.r + back.g + back.b, 120) << "a dark ground";
            EXPECT_TRUE(back.r >= back.g && back.g >= back.b) << "a warm ground";
            EXPECT_GE(text.r + text.g + text.b - (back.r + back.g + back.b), 300) << "text that reads";
        }
    }
    // Lines that match no branch are skipped, so without this count a renamed command would leave
    // the test with nothing to check.
    EXPECT_GE(panes, 10);
}

// The fixed offsets assume the plain 44-byte header, with the format chunk straight after "WAVE"
// and the samples from byte 44 to the end of the file.
TEST(Sounds, AreShortPcmWaves) {
    for (const char* id : {"800", "997", "998"}) {
        const std::string b = ReadFile(kResources / "wave" / (std::string(id) + ".wav"));
        ASSERT_GE(b.size(), 44u) << id;
        EXPECT_EQ(b.substr(0, 4), "RIFF") << id;
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ") << id;
        auto le16 = [&](std::size_t at) { return int(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8); };
        // Joins two 16-bit halves, the low one first.
        auto le32 = [&](std::size_t at) {
            return std::uint32_t(le16(at)) | std::uint32_t(le16(at + 2)) << 16;
        };
        EXPECT_EQ(le16(20), 1) << id << ": not PCM";
        const int channels = le16(22);
        const std::uint32_t rate = le32(24);
        const int bits = le16(34);
        ASSERT_GT(rate, 0u);
        // Sample bytes divided by bytes per second. At 22050 Hz, mono, 16 bits, a second takes
        // 44100 bytes, so a file of 22094 bytes lasts half a second.
        const double seconds =
            double(b.size() - 44) / (rate * std::uint32_t(channels) * std::uint32_t(bits / 8));
        EXPECT_GT(seconds, 0.05) << id;
        EXPECT_LT(seconds, 1.0) << id << ": sounds queue up, so they must stay short";
    }
}

// Decodes the whole picture, so a damaged file fails as well as a missing one. On failure w and h
// keep the values the caller gave them.
bool JpegSize(const fs::path& path, int& w, int& h) {
    plat::PixelImage img;
    if (!plat::DecodeJpegFile(path.string(), img)) return false;
    w = img.Width();
    h = img.Height();
    return true;
}

// Each image button needs NAME and NAME_ of one size inside the face, and the
// script must make all six views.
TEST(MainWindow, ButtonsScriptHasItsImagesAndViews) {
    std::istringstream in(ReadFile(kResources / "txt" / "BUTTONS.txt"));
    // Stays zero until the face line has been read, so the script must name the face before its
    // first button; otherwise the bounds checks below fail.
    int faceW = 0, faceH = 0;
    std::set<std::string> views;
    int buttons = 0;
    for (std::string line; std::getline(in, line);) {
        const auto w = Words(line);
        if (w.empty()) continue;
        if (w[0] == "face") {
            ASSERT_TRUE(JpegSize(kResources / "jpeg" / (w[1] + ".jpg"), faceW, faceH)) << w[1];
        } else if (w[0] == "jbut") {
            // The words are the command, the image name, one word not checked here, then x and y
            // on the face.
            ASSERT_EQ(w.size(), 5u) << line;
            int litW, litH, normW, normH;
            ASSERT_TRUE(JpegSize(kResources / "jpeg" / (w[1] + ".jpg"), litW, litH)) << w[1];
            ASSERT_TRUE(JpegSize(kResources / "jpeg" / (w[1] + "_.jpg"), normW, normH)) << w[1];
            EXPECT_EQ(litW, normW) << w[1];
            EXPECT_EQ(litH, normH) << w[1];
            const int x = std::stoi(w[3]), y = std::stoi(w[4]);
            EXPECT_LE(x + litW, faceW) << w[1];
            EXPECT_LE(y + normH, faceH) << w[1];
            ++buttons;
        } else {
            // Collects whatever first word is neither face nor jbut, so the comparison at the end
            // catches an unknown command as well as a missing view. Repeated commands collapse
            // into one entry.
            views.insert(w[0]);
        }
    }
    EXPECT_EQ(faceW, 800);
    EXPECT_EQ(faceH, 600);
    EXPECT_EQ(buttons, 23);
    EXPECT_EQ(views, (std::set<std::string>{"display", "log", "clock", "figs", "blink", "info"}));
}

struct Box {
    int left, top, right, bottom;
};

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at x =
// 100 and another starting at 100 are clear of each other.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box BoxAt(const std::vector<std::string>& w, std::size_t at) {
    return {std::stoi(w[at]), std::stoi(w[at + 1]), std::stoi(w[at + 2]), std::stoi(w[at + 3])};
}

// The face draws a brass frame of 4 pixels round the board view and of 2 round every other
// view; the board view is a window of its own over the face, so a view that reaches into that
// frame is partly hidden under the board.
TEST(MainWindow, ViewsKeepClearOfTheBoardFrame) {
    std::istringstream in(ReadFile(kResources / "txt" / "BUTTONS.txt"));
    std::optional<Box> board;
    std::vector<std::pair<std::string, Box>> views;
    for (std::string line; std::getline(in, line);) {
        const auto w = Words(line);
        if (w.empty()) continue;
        if (w[0] == "display") {
            // The script gives only the top left corner of the board view; its extent comes from
            // the default pack's board picture. A view at (148, 11) has a frame that starts at
            // (144, 7).
            int bw = 0, bh = 0;
            ASSERT_TRUE(JpegSize(kResources / "skins" / "skin01" / "jpeg" / "BOARD3D.jpg", bw, bh));
            const int x = std::stoi(w[1]), y = std::stoi(w[2]);
            board = Box{x - 4, y - 4, x + bw + 4, y + bh + 4};
        } else if (w[0] == "clock") {
            // A clock or figs line carries two boxes, in words 1 to 4 and 5 to 8, so the four
            // commands handled here add up to the six views asserted below.
            views.push_back({"White's clock", BoxAt(w, 1)});
            views.push_back({"Black's clock", BoxAt(w, 5)});
        } else if (w[0] == "log" || w[0] == "info") {
            views.push_back({w[0], BoxAt(w, 1)});
        } else if (w[0] == "figs") {
            views.push_back({"strip A", BoxAt(w, 1)});
            views.push_back({"strip B", BoxAt(w, 5)});
        }
    }
    ASSERT_TRUE(board.has_value());
    ASSERT_EQ(views.size(), 6u);
    for (const auto& [name, box] : views) {
        // Both frames count, so a view must stay at least 6 pixels from the board picture. If the
        // board ends at x = 640, its frame ends at 644, and a view may start at 646, where the two
        // frames just touch.
        const Box framed{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2};
        EXPECT_FALSE(Overlap(framed, *board)) << name << " reaches under the board view";
    }
}

TEST(MainWindow, DigitTableCoversTheStrip) {
    const auto w = Words(ReadFile(kResources / "txt" / "DIGITS.txt"));
    // Two image names, then 22 pairs of a label and its x offset in the strip. The file is read as
    // one run of words, so line breaks play no part.
    ASSERT_EQ(w.size(), 2u + 2 * 22);
    int sw, sh, mw, mh;
    ASSERT_TRUE(JpegSize(kResources / "jpeg" / (w[0] + ".jpg"), sw, sh));
    ASSERT_TRUE(JpegSize(kResources / "jpeg" / (w[1] + ".jpg"), mw, mh));
    EXPECT_EQ(sw, mw);
    EXPECT_EQ(sh, mh);
    // Starting at -1 lets the first offset be 0. From there the offsets must rise strictly, so
    // none may repeat.
    int last = -1;
    for (std::size_t i = 2; i < w.size(); i += 2) {
        const int x = std::stoi(w[i + 1]);
        EXPECT_GT(x, last) << w[i];
        last = x;
    }
    EXPECT_LT(last + 1, sw);
}

// ------------------------------------------------------------ the shipped skin packs

// Every folder under resources/skins is a pack the build zips; each must hold all three kinds
// (board, flat pieces, turned pieces) so the skins dialog can offer it under every page.
std::vector<std::string> ShippedPacks() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(kResources / "skins"))
        if (entry.is_directory()) out.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorting gives the tests a stable order and lets the check
    // below expect skin01 at the front.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ShippedSkins, AreTheDefaultAndAtLeastOneMore) {
    const auto packs = ShippedPacks();
    ASSERT_GE(packs.size(), 2u);
    EXPECT_EQ(packs.front(), "skin01");
}

// Loads one zipped pack afresh for each test. SetUp only records the outcome, so each test asserts
// loaded first, with loadError as its message, before it touches the pack.
class SkinPack : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        std::string error;
        loaded = plat::LoadSkinPack((kSkinDir / (GetParam() + ".zip")).string(), pack, &error);
        loadError = error;
    }

    // A missing entry reads as empty text, which then shows up in the callers' line counts.
    std::string Text(const char* name) const {
        const auto bytes = pack.Find("txt", name);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    // False covers both a name that is not in the pack and data that does not decode.
    bool Image(const std::string& name, plat::PixelImage& out) const {
        const auto bytes = pack.Find("jpeg", name);
        return bytes && plat::DecodeJpeg(*bytes, out);
    }

    // Blank lines are dropped along with the CR, so the line numbers used by the tests count lines
    // with content, not lines of the file.
    std::vector<std::string> Lines(const char* name) const {
        std::vector<std::string> out;
        std::istringstream in(Text(name));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) out.push_back(line);
        }
        return out;
    }

    plat::ResourceModule pack;
    bool loaded = false;
    std::string loadError;
};

// The folder name becomes part of the test name, and gtest accepts only letters, digits and
// underscores there, so a pack's folder has to keep to those.
INSTANTIATE_TEST_SUITE_P(Shipped, SkinPack, ::testing::ValuesIn(ShippedPacks()),
                         [](const auto& info) { return info.param; });

TEST_P(SkinPack, BoardGeometryFitsItsImages) {
    ASSERT_TRUE(loaded) << loadError;
    const auto lines = Lines("BOARD");
    // Five lines of board data, then one line for each of the 64 cells of the 3D board.
    ASSERT_EQ(lines.size(), 69u);
    const auto l1 = Words(lines[0]), l2 = Words(lines[1]), l3 = Words(lines[2]);
    ASSERT_EQ(l1.size(), 12u);
    ASSERT_EQ(l2.size(), 6u);
    ASSERT_EQ(l3.size(), 9u);

    plat::PixelImage b3d, b3dTurned, b2d, b2dTurned;
    ASSERT_TRUE(Image(l1[1], b3d) && Image(l1[1] + "_", b3dTurned));
    ASSERT_TRUE(Image(l2[1], b2d) && Image(l2[1] + "_", b2dTurned));
    const int w = b2d.Width(), h = b2d.Height();
    // The flat board is the reference. All four pictures must share its size because the limits
    // below are checked against a single w and h.
    for (const auto* img : {&b3d, &b3dTurned, &b2dTurned}) {
        EXPECT_EQ(img->Width(), w);
        EXPECT_EQ(img->Height(), h);
    }
    // The view sits at (148, 11) on the face: left of the log, above the strips.
    EXPECT_LE(148 + w, 659);
    EXPECT_LE(11 + h, 548);

    const int yFar = std::stoi(l1[3]), yNear = std::stoi(l1[7]);
    EXPECT_LT(yFar, yNear);
    // The even words from 2 to 8 are the x values of the corners, far pair first. They are edges
    // rather than pixels, so a value equal to w is allowed.
    for (int i : {2, 4, 6, 8}) {
        EXPECT_GE(std::stoi(l1[i]), 0);
        EXPECT_LE(std::stoi(l1[i]), w);
    }
    EXPECT_LT(std::stoi(l1[2]), std::stoi(l1[4]));  // far left < far right
    EXPECT_LT(std::stoi(l1[6]), std::stoi(l1[8]));  // near left < near right
    EXPECT_GT(std::stod(l1[10]), 0.0);
    EXPECT_GT(std::stod(l1[11]), 0.0);

    const int left = std::stoi(l2[2]), top = std::stoi(l2[3]), right = std::stoi(l2[4]),
              bottom = std::stoi(l2[5]);
    EXPECT_TRUE(0 <= left && left < right && right <= w && 0 <= top && top < bottom && bottom <= h);
    // The eight files and ranks must come out in whole pixels: a board 480 wide gives cells of 60,
    // the size the 2D mask must have.
    EXPECT_EQ((right - left) % 8, 0);
    EXPECT_EQ((bottom - top) % 8, 0);
    // Four points as x, y pairs in words 1 to 8. These must be pixels of the board, hence strictly
    // below w and h.
    for (std::size_t i = 1; i < 9; i += 2) {
        EXPECT_TRUE(std::stoi(l3[i]) >= 0 && std::stoi(l3[i]) < w) << lines[2];
        EXPECT_TRUE(std::stoi(l3[i + 1]) >= 0 && std::stoi(l3[i + 1]) < h) << lines[2];
    }

    // 2D highlight: three sheets at least one cell large, cut through a one-cell mask.
    const auto l4 = Words(lines[3]);
    ASSERT_EQ(l4.size(), 5u);
    plat::PixelImage mask2d;
    ASSERT_TRUE(Image(l4[4], mask2d));
    EXPECT_EQ(mask2d.Width(), (right - left) / 8);
    EXPECT_EQ(mask2d.Height(), (bottom - top) / 8);
    for (int i = 1; i <= 3; ++i) {
        plat::PixelImage sheet;
        ASSERT_TRUE(Image(l4[std::size_t(i)], sheet)) << l4[std::size_t(i)];
        EXPECT_GE(sheet.Width(), mask2d.Width());
        EXPECT_GE(sheet.Height(), mask2d.Height());
    }
    // 3D highlight: every cell mask lies inside the sheets and the board.
    const auto l5 = Words(lines[4]);
    ASSERT_EQ(l5.size(), 4u);
    std::vector<plat::PixelImage> sheets(3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Image(l5[std::size_t(i) + 1], sheets[std::size_t(i)]));
    // Higher than any real coordinate, so the first row passes its comparison.
    int prevRowY = 1 << 30;
    for (std::size_t k = 0; k < 64; ++k) {
        const auto c = Words(lines[5 + k]);
        ASSERT_EQ(c.size(), 3u) << lines[5 + k];
        plat::PixelImage m;
        ASSERT_TRUE(Image(c[0], m)) << c[0];
        const int x = std::stoi(c[1]), y = std::stoi(c[2]);
        // The mask is later cut out of each sheet at this same position, so it has to fit there in
        // all three.
        for (const auto& s : sheets) {
            EXPECT_LE(x + m.Width(), s.Width()) << c[0];
            EXPECT_LE(y + m.Height(), s.Height()) << c[0];
        }
        EXPECT_GE(x, 0);
        // Two pixels of slack at the far and near edges allow a mask to reach slightly past the
        // corner lines.
        EXPECT_GE(y, yFar - 2) << c[0];
        EXPECT_LE(y + m.Height(), yNear + 2) << c[0];
        // Nearest row first: each new row of eight lies above the one before.
        if (k % 8 == 0) {
            EXPECT_LT(y, prevRowY) << c[0];
            prevRowY = y;
        }
    }
}

TEST_P(SkinPack, SpritesNameImagesOfMatchingSizes) {
    ASSERT_TRUE(loaded) << loadError;
    const auto plain = Lines("PLAIN");
    ASSERT_EQ(plain.size(), 12u);
    for (const auto& line : plain) {
        const auto t = Words(line);
        ASSERT_EQ(t.size(), 3u) << line;
        plat::PixelImage colour, mask;
        ASSERT_TRUE(Image(t[1], colour) && Image(t[2], mask)) << line;
        EXPECT_EQ(colour.Width(), mask.Width()) << line;
        EXPECT_EQ(colour.Height(), mask.Height()) << line;
    }
    const auto volume = Lines("VOLUME");
    ASSERT_EQ(volume.size(), 13u);
    const auto scales = Words(volume[0]);
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_GT(std::stod(scales[0]), std::stod(scales[1])) << "near pieces are drawn larger";
    for (std::size_t i = 1; i < volume.size(); ++i) {
        const auto t = Words(volume[i]);
        ASSERT_EQ(t.size(), 12u) << volume[i];
        plat::PixelImage piece, mask, refl, reflMask, shadow;
        ASSERT_TRUE(Image(t[1], piece) && Image(t[2], mask) && Image(t[3], refl) && Image(t[4], reflMask) &&
                    Image(t[5], shadow))
            << volume[i];
        EXPECT_TRUE(piece.Width() == mask.Width() && piece.Height() == mask.Height()) << volume[i];
        EXPECT_TRUE(refl.Width() == reflMask.Width() && refl.Height() == reflMask.Height()) << volume[i];
        const plat::PixelImage* layers[] = {&piece, &refl, &shadow};
        for (int a = 0; a < 3; ++a) {
            // Words 6 to 11 are three x, y anchors in the order of layers: a = 1 reads words 8 and
            // 9, which belong to the reflection.
            const int ax = std::stoi(t[6 + 2 * std::size_t(a)]), ay = std::stoi(t[7 + 2 * std::size_t(a)]);
            EXPECT_TRUE(ax >= 0 && ax < layers[a]->Width() && ay >= 0 && ay < layers[a]->Height())
                << volume[i] << " anchor " << a;
        }
    }
}

// The skins dialog composes previews from these names; the pieces of one
// kind share their mask, so both colours of a type are the same size.
TEST_P(SkinPack, HoldsThePreviewImages) {
    ASSERT_TRUE(loaded) << loadError;
    plat::PixelImage board;
    ASSERT_TRUE(Image("BOARDPREVIEW", board));
    EXPECT_LE(board.Width(), 357);
    EXPECT_LE(board.Height(), 129);
    for (const char* word : {"PESHKA", "HORSE", "SLON", "LADYA", "FERS", "KOROL"}) {
        for (const char* kind : {"P", "V"}) {
            plat::PixelImage b, w, m;
            // Names are a letter for colour or mask, the kind, then the word: "B", "P" and
            // "PESHKA" make BPPESHKA. Six words in two kinds with three images give 36 pictures to
            // load.
            ASSERT_TRUE(Image(std::string("B") + kind + word, b)) << kind << word;
            ASSERT_TRUE(Image(std::string("W") + kind + word, w)) << kind << word;
            ASSERT_TRUE(Image(std::string("M") + kind + word, m)) << kind << word;
            EXPECT_TRUE(b.Width() == m.Width() && w.Width() == m.Width() && b.Height() == m.Height() &&
                        w.Height() == m.Height())
                << kind << word;
        }
    }
}

int AlphaAt(const CSkinImage& img, int x, int y) {
    return img.Pixels().At(x, y)[3];
}

// The sprites and highlights built exactly as the board view builds them: a
// mask that came out inverted, a size mismatch or an anchor off the piece
// shows up here.
TEST_P(SkinPack, LoadsThroughTheImageClassWithSensibleAlpha) {
    ASSERT_TRUE(loaded) << loadError;
    for (const auto& line : Lines("PLAIN")) {
        const auto t = Words(line);
        CSkinImage piece, shadow;
        ASSERT_TRUE(piece.LoadWithMask(t[1].c_str(), t[2].c_str(), 255, &pack)) << line;
        // A flat piece's shadow is made from its own mask, while the VOLUME sprites below name a
        // separate shadow picture and pass true for the last argument.
        ASSERT_TRUE(shadow.LoadShadow(t[2].c_str(), 255, &pack, false)) << line;
        const int w = piece.GetWidth(), h = piece.GetHeight();
        EXPECT_GT(AlphaAt(piece, w / 2, h / 2), 200) << line << ": the middle of a piece is solid";
        EXPECT_LT(AlphaAt(piece, 0, 0), 10) << line << ": the corner of a cell is clear";
        EXPECT_LT(AlphaAt(shadow, 0, 0), 10) << line;
    }
    const auto volume = Lines("VOLUME");
    for (std::size_t i = 1; i < volume.size(); ++i) {
        const auto t = Words(volume[i]);
        CSkinImage piece, refl, shadow;
        ASSERT_TRUE(piece.LoadWithMask(t[1].c_str(), t[2].c_str(), 255, &pack)) << volume[i];
        ASSERT_TRUE(refl.LoadWithMask(t[3].c_str(), t[4].c_str(), 100, &pack)) << volume[i];
        ASSERT_TRUE(shadow.LoadShadow(t[5].c_str(), 110, &pack, true)) << volume[i];
        const int ax = std::stoi(t[6]), ay = std::stoi(t[7]);
        // Sampled four pixels above the anchor, where the piece itself should be. An anchor set
        // too low or too far to the side lands on clear pixels and fails.
        EXPECT_GT(AlphaAt(piece, ax, ay - 4), 200) << volume[i] << ": the base stands on the anchor";
        EXPECT_LT(AlphaAt(piece, 0, 0), 10) << volume[i];
        // The reflection was loaded with 100, so no alpha above that may appear; the sample lies
        // just below its anchor.
        EXPECT_LE(AlphaAt(refl, std::stoi(t[8]), std::stoi(t[9]) + 2), 100) << volume[i];
        EXPECT_LT(AlphaAt(shadow, 0, shadow.GetHeight() - 1), 10) << volume[i] << ": lit floor casts nothing";
        EXPECT_GT(AlphaAt(shadow, std::stoi(t[10]), std::stoi(t[11])), 60)
            << volume[i] << ": dark under the piece";
    }
    const auto lines = Lines("BOARD");
    const auto l4 = Words(lines[3]), l5 = Words(lines[4]);
    CSkinImage mask2d;
    ASSERT_TRUE(mask2d.LoadJpeg(l4[4].c_str(), &pack, true));
    for (int k = 1; k <= 3; ++k) {
        CSkinImage sheet, look;
        ASSERT_TRUE(sheet.LoadJpeg(l4[std::size_t(k)].c_str(), &pack, true));
        EXPECT_TRUE(look.CutWithMask(&sheet, &mask2d, 0, 0)) << l4[std::size_t(k)];
    }
    // Loaded once and reused, since each of the 64 cell masks is cut from all three sheets, 192
    // cuts in all.
    std::vector<CSkinImage> sheets(3);
    for (std::size_t k = 0; k < 3; ++k) ASSERT_TRUE(sheets[k].LoadJpeg(l5[k + 1].c_str(), &pack, true));
    for (std::size_t k = 0; k < 64; ++k) {
        const auto c = Words(lines[5 + k]);
        CSkinImage mask;
        ASSERT_TRUE(mask.LoadJpeg(c[0].c_str(), &pack, true)) << c[0];
        for (auto& sheet : sheets) {
            CSkinImage look;
            EXPECT_TRUE(look.CutWithMask(&sheet, &mask, std::stoi(c[1]), std::stoi(c[2]))) << c[0];
        }
    }
}

}  // namespace
