/*
 * Loads skin packs into a view that is never opened as a window and checks what it takes from
 * them: the geometry, the piece sprites, the pre-scaled row copies and the messages about packs it
 * refuses. A pack is chosen separately for three roles, board, plain and volume, and each role is
 * reported by itself. The fixture copies the default pack into a temporary skin folder, and tests
 * write changed variants beside it before they call LoadSkins. The remembered choices go to a
 * settings folder under the same root. Messages pile up until a test clears them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/board/display.h"
#include "skinui/registry_key.h"
#include "test_packs.h"

namespace {

namespace fs = std::filesystem;

class SkinPackTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::path(testing::TempDir()) / ("boardview_skins_" + test + "_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "skin");
        // The pack is copied, not used in place, so a test can delete it without touching the
        // shared one.
        fs::copy_file(testpacks::kSkinDir + "/skin01.zip", root / "skin" / "skin01.zip");
        ASSERT_EQ(key.OpenFolder((root / "settings").string()), 0);
    }
    void TearDown() override { fs::remove_all(root); }
    std::unique_ptr<Display> MakeView() {
        auto view = std::make_unique<Display>(&key);
        view->SetSkinFolder((root / "skin").string());
        // The sink captures this, so a view must not outlive the fixture. The tests keep theirs in
        // local variables.
        view->SetMessageSink([this](const std::string& text) { messages.push_back(text); });
        return view;
    }
    // Each change maps an entry's path within the pack to its new text; nullopt leaves the entry
    // out.
    void Write(const std::string& name, const std::map<std::string, std::optional<std::string>>& changes) {
        testpacks::WritePack((root / "skin").string(), name, changes);
    }

    fs::path root;
    CRegistryKey key;
    std::vector<std::string> messages;
};

// The BOARD text with one line replaced (lines counted from 1).
std::string BoardWithLine(int line, const std::string& text) {
    std::string board = testpacks::Text("txt/BOARD.txt");
    std::size_t pos = 0;
    for (int i = 1; i < line; ++i) pos = board.find('\n', pos) + 1;
    // Lines end in a carriage return and a line feed. The cut is made at the line feed, so the old
    // carriage return goes with the line and the return below puts one back.
    const std::size_t end = board.find('\n', pos);
    return board.substr(0, pos) + text + "\r" + board.substr(end);
}

TEST_F(SkinPackTest, TheDefaultPackGivesItsNumbers) {
    auto view = MakeView();
    // Three spellings of one pack: with the .dll ending, without it and in upper case. All have to
    // lead to skin01.zip.
    const SkinLoadReport report = view->LoadSkins("skin01.dll", "skin01", "SKIN01.DLL");
    EXPECT_TRUE(report.board && report.plain && report.volume);
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(view->HasBoard());
    const BoardGeometry& g = view->Skin()->geometry;
    EXPECT_EQ(g.playing, (plat::Rect{28, 40, 476, 488}));
    EXPECT_EQ(g.yFar, 196);
    EXPECT_EQ(g.yNear, 451);
    EXPECT_DOUBLE_EQ(g.perspective.Far(), 0.445);
    EXPECT_DOUBLE_EQ(view->FarScale(), 0.679);
    EXPECT_DOUBLE_EQ(view->NearScale(), 1.0);
    for (const CSkinImage& image : view->Skin()->images)
        EXPECT_EQ(image.GetSize(), view->Skin()->images[0].GetSize());
    ASSERT_NE(view->Highlighter().Art(), nullptr);
    EXPECT_FALSE(view->Highlighter().Art()->cells[63].GetRect().IsEmpty());

    // Codes 1 to 6 belong to sprites 0 to 5 and codes 9 to 14 to sprites 6 to 11. The codes 0, 7,
    // 8 and 15 name no piece and have to give null.
    struct Case {
        int code;
        int sprite;
    } cases[] = {{14, 11}, {1, 0}, {9, 6}, {6, 5}, {0, -1}, {7, -1}, {15, -1}, {8, -1}};
    for (const Case& c : cases) {
        CPieceSprite* sprite = view->GetPieceSprite(Piece(c.code));
        if (c.sprite < 0) {
            EXPECT_EQ(sprite, nullptr) << c.code;
        } else {
            // Goes back from the sprite to the piece: index 11 gives kind 11 % 6 + 1 = 6 and
            // colour 11 / 6 = 1.
            EXPECT_EQ(sprite, view->GetPieceSprite(Piece::Make(c.sprite % 6 + 1, c.sprite / 6))) << c.code;
            ASSERT_NE(sprite, nullptr);
            EXPECT_FALSE(sprite->Piece2D().IsEmpty());
            EXPECT_FALSE(sprite->Piece3D().IsEmpty());
        }
    }
    EXPECT_EQ(view->GetPieceSprite(Piece(14))->Name(), "whitekorol");
}

TEST_F(SkinPackTest, RowCopiesArePreScaledFarthestFirst) {
    std::string volume = testpacks::Text("txt/VOLUME.txt");
    // Replaces the first line, the near and then the far scale, up to its carriage return, so the
    // line ending stays as it was.
    volume.replace(0, volume.find('\r'), "1.0 0.5");
    Write("half", {{"txt/VOLUME.txt", volume}});
    auto view = MakeView();
    ASSERT_TRUE(view->LoadSkins("skin01", "skin01", "half").volume);
    const CPieceSprite& pawn = *view->GetPieceSprite(Piece::Make(PAWN, WHITE));
    // Each row is scaled for its middle, 0.5 + 0.5 * (row + 0.5) / 8: row 0 gives 0.53125 and row
    // 7 gives 0.96875. All are multiples of 1/32 and so exact in binary, which keeps the cut to
    // int below free of rounding surprises.
    const double scales[8] = {0.53125, 0.59375, 0.65625, 0.71875, 0.78125, 0.84375, 0.90625, 0.96875};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(pawn.PieceRow(row).GetWidth(), int(pawn.Piece3D().GetWidth() * scales[row])) << row;
        EXPECT_EQ(pawn.PieceRow(row).GetHeight(), int(pawn.Piece3D().GetHeight() * scales[row])) << row;
    }
}

TEST_F(SkinPackTest, BrokenPacksAreRefusedAndThePreviousChoiceStays) {
    const std::string plain = testpacks::Text("txt/PLAIN.txt");
    // Cuts the text at its last "white", which takes the twelfth piece's line away; hence the 11
    // of 12 in the message.
    std::string elevenLines = plain.substr(0, plain.rfind("white"));
    // Each case spoils one thing for one role, and says holds a part of the message that has to
    // name it.
    struct Case {
        const char* name;
        std::map<std::string, std::optional<std::string>> changes;
        int role;  // 0 board, 1 plain, 2 volume
        const char* says;
    } cases[] = {
        {"nosuch", {}, 0, "Can't find nosuch"},
        {"noboard", {{"txt/BOARD.txt", std::nullopt}}, 0, "no BOARD description"},
        {"level",
         {{"txt/BOARD.txt", BoardWithLine(1, "board3d BOARD3D 106 196 398 196 37 196 467 196 1.000 0.445")}},
         0,
         "trapezoid"},
        {"zeroheight",
         {{"txt/BOARD.txt", BoardWithLine(1, "board3d BOARD3D 106 196 398 196 37 451 467 451 0.0 0.445")}},
         0,
         "line 1"},
        {"words", {{"txt/BOARD.txt", BoardWithLine(2, "board2d BOARD2D 28 40 476 x")}}, 0, "line 2"},
        {"short", {{"txt/BOARD.txt", BoardWithLine(3, "outline 88 183 416 183 503 481 0")}}, 0, "line 3"},
        {"wide",
         {{"txt/BOARD.txt", BoardWithLine(2, "board2d BOARD2D 28 40 4760 488")}},
         0,
         "leaves the board image"},
        {"cellout", {{"txt/BOARD.txt", BoardWithLine(69, "HLC63 3610 196")}}, 0, "HLC63"},
        {"noimage", {{"jpeg/BOARD3D_.jpg", std::nullopt}}, 0, "BOARD3D_"},
        {"elevenplain", {{"txt/PLAIN.txt", elevenLines}}, 1, "11 of 12"},
        {"noplain", {{"txt/PLAIN.txt", std::nullopt}}, 1, "no PLAIN description"},
        {"badmask", {{"jpeg/MPKOROL.jpg", std::nullopt}}, 1, "korol"},
        {"zeroscale",
         {{"txt/VOLUME.txt", "0 0.5\r\n" + testpacks::Text("txt/VOLUME.txt")}},
         2,
         "VOLUME line 1"},
        {"mixedmask",
         {{"jpeg/MVSLON.jpg",
           std::optional<std::string>(std::string(testpacks::DefaultPack().at("jpeg/MPSLON.jpg").begin(),
                                                  testpacks::DefaultPack().at("jpeg/MPSLON.jpg").end()))}},
         2,
         "slon"},
    };
    // One view for every case: a refused pack changes nothing, so each starts from the default.
    auto view = MakeView();
    ASSERT_TRUE(view->LoadSkins("skin01", "skin01", "skin01").volume);
    const plat::Rect playing = view->Skin()->geometry.playing;
    // Widths from the good pack, noted before the loop as the measure for whether a refused pack
    // has altered the sprites.
    const int pawnWidth = view->GetPieceSprite(Piece(1))->Piece2D().GetWidth();
    const int rowWidth = view->GetPieceSprite(Piece(1))->PieceRow(3).GetWidth();
    for (const Case& c : cases) {
        // A case without changes writes no pack at all, which is how nosuch comes to be absent
        // from the folder.
        if (!c.changes.empty()) Write(c.name, c.changes);
        messages.clear();
        const char* names[3] = {"skin01", "skin01", "skin01"};
        // Just one role gets the spoiled pack; the others stay on skin01, so the report has to say
        // no for that role alone.
        names[c.role] = c.name;
        const SkinLoadReport report = view->LoadSkins(names[0], names[1], names[2]);
        const bool taken[3] = {report.board, report.plain, report.volume};
        for (int r = 0; r < 3; ++r) EXPECT_EQ(taken[r], r != c.role) << c.name << " role " << r;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(messages[0].find(c.says), std::string::npos) << c.name << ": " << messages[0];
        EXPECT_EQ(view->Skin()->geometry.playing, playing) << c.name;
        const char* values[3] = {"skin\\board", "skin\\plain", "skin\\volume"};
        EXPECT_EQ(key.GetString(values[c.role], ""), "skin01") << c.name;  // the choice kept is remembered
        EXPECT_EQ(view->PackName(c.role), "skin01") << c.name;
        EXPECT_EQ(view->GetPieceSprite(Piece(1))->Piece2D().GetWidth(), pawnWidth) << c.name;
        EXPECT_EQ(view->GetPieceSprite(Piece(1))->PieceRow(3).GetWidth(), rowWidth) << c.name;
    }
}

TEST_F(SkinPackTest, WithNothingBeforeTheDefaultPackStandsIn) {
    Write("noboard", {{"txt/BOARD.txt", std::nullopt}});
    auto view = MakeView();
    // The report speaks of the pack that was asked for: board is false even though the view then
    // has the default pack's board.
    const SkinLoadReport report = view->LoadSkins("noboard", "skin01", "skin01");
    EXPECT_FALSE(report.board);
    EXPECT_TRUE(view->HasBoard());
    EXPECT_EQ(messages.size(), 1u);

    // Without the default pack either, the view says so and has no board.
    fs::remove(root / "skin" / "skin01.zip");
    messages.clear();
    // A new view is needed, because the first already holds a board and would keep it when the
    // load fails.
    auto bare = MakeView();
    bare->LoadSkins("noboard", "noboard", "noboard");
    EXPECT_FALSE(bare->HasBoard());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("Can't load skin01.dll"), std::string::npos);
}

TEST_F(SkinPackTest, ChangingTheStretchSettingRescalesOnceAndOnlyOnAChange) {
    auto view = MakeView();
    ASSERT_TRUE(view->LoadSkins("skin01", "skin01", "skin01").volume);
    EXPECT_EQ(view->Interpolation(), CPieceSprite::kSuperSample);
    // Lists the rescale counts of the twelve piece codes in a fixed order, so two lists can be
    // compared place by place.
    auto counts = [&] {
        std::vector<int> n;
        for (int code : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14})
            n.push_back(view->GetPieceSprite(Piece(code))->RescaleCount());
        return n;
    };
    const std::vector<int> before = counts();
    view->LoadVisualFx(true);  // unchanged
    EXPECT_EQ(counts(), before);
    // Two settings change before a single load, and each sprite may still be rescaled only once.
    // The reflection setting is not written, so it has to stay on.
    key.WriteInt("visualfx/stretch", 0);
    key.WriteInt("visualfx/shadow", 0);
    view->LoadVisualFx(true);
    EXPECT_EQ(view->Interpolation(), CPieceSprite::kLinear);
    EXPECT_FALSE(view->ShadowOn());
    EXPECT_TRUE(view->ReflectionOn());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(counts()[i], before[i] + 1);
        EXPECT_EQ(view->GetPieceSprite(Piece(14))->GetInterpolation(), CPieceSprite::kLinear);
    }
}

}  // namespace
