// The chat window on a headless desktop with the program's own script and pictures, reaching a
// recording document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/net_dialog_fixture.h"
#include "net/chat_dlg.h"
#include "net/chat_field_view.h"
#include "net/chat_players_view.h"
#include "net/message.h"

namespace nettest {
namespace {

class RecordingChatDocument final : public ChatDocument {
public:
    const std::string& GetNetName() const override { return name; }
    const std::string& GetOpponent() const override { return opponent; }
    void Send(const CMessage& message) override { sent.push_back(message); }
    void OfferGame(const std::string& who) override {
        actions.push_back("offer " + who);
        if (onAction) onAction();
    }
    void SendPrivateMessage(const std::string& who) override {
        actions.push_back("message " + who);
        if (onAction) onAction();
    }
    std::string name = "me";
    std::string opponent;
    std::vector<CMessage> sent;
    std::vector<std::string> actions;
    std::function<void()> onAction;
};

std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}
void Record(const std::string& text) {
    Notices().push_back(text);
}

class ChatDlgTest : public NetDialogTest {
protected:
    RecordingChatDocument doc;
    std::unique_ptr<CChatDlg> chat;

    void SetUp() override {
        NetDialogTest::SetUp();
        // Whatever the window cannot find of its script and pictures is told here.
        Notices().clear();
        CSkinDialog::SetNotice(Record);
        CSkinImage::SetMissingResourceNotice(Record);
        origin = {20, 30};
        chat = std::make_unique<CChatDlg>(&doc, &origin, main);
        desktop.RunPending();
    }
    void TearDown() override {
        CSkinDialog::SetNotice(nullptr);
        CSkinImage::SetMissingResourceNotice(nullptr);
        chat.reset();
        NetDialogTest::TearDown();
    }
    CChatFieldView& Field() { return *chat->FieldView(); }
    CChatPlayersView& List() { return *chat->PlayersView(); }
    std::vector<std::string> Checks() {
        std::vector<std::string> on;
        for (const auto& b : chat->Buttons())
            if (b->m_state == 1) on.push_back(b->GetName());
        return on;
    }
    // A press and release at a point of a window (window coordinates).
    void ClickAt(const plat::Window& w, plat::Point local) {
        const plat::Point p = w.ToDesktop(local);
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, p, plat::MouseButton::None));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        clock.Advance(1000);
        desktop.RunPending();
    }
    plat::Pixel ScreenAt(const plat::Window& w, int x, int y) {
        const plat::Point p = w.ToDesktop({x, y});
        return backend.ScreenSurface().At(p.x, p.y);
    }
    // Which of the two colours the pixels of a band of rows show.
    struct Inks {
        int own = 0;
        int text = 0;
    };
    Inks InksOfRows(const plat::Window& w, int top, int bottom, plat::Pixel text) {
        Inks inks;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < w.ClientRect().Width(); ++x) {
                const plat::Pixel p = ScreenAt(w, x, y) | 0xFF000000u;
                if (p == (CChatFieldView::kOwnLineColour | 0xFF000000u)) ++inks.own;
                if (p == (text | 0xFF000000u)) ++inks.text;
            }
        return inks;
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const CMessage& m : doc.sent)
            out.push_back(std::to_string(m.m_nType) + " " + m.m_strFrom + ">" + m.m_strTo + " " + m.Text() +
                          " #" + std::to_string(m.m_nLen));
        return out;
    }
};

TEST_F(ChatDlgTest, BuildsItsControlsFromTheScript) {
    ASSERT_TRUE(chat->IsLive());
    EXPECT_TRUE(chat->IsVisible());
    // At its place from the main window face's origin.
    EXPECT_EQ(chat->GetRect().left, 20 + 148);
    EXPECT_EQ(chat->GetRect().top, 30 + 11);
    ASSERT_NE(chat->FieldView(), nullptr);
    ASSERT_NE(chat->PlayersView(), nullptr);
    EXPECT_EQ(Field().GetRect(), (plat::Rect{13, 24, 312, 159}));
    EXPECT_EQ(List().GetRect(), (plat::Rect{346, 24, 482, 183}));
    EXPECT_EQ(Field().Id(), 102);
    EXPECT_EQ(List().Id(), 103);
    EXPECT_EQ(Field().TextColour(), plat::Rgb(240, 200, 120));
    EXPECT_EQ(Field().BackColour(), plat::Rgb(20, 12, 6));
    ASSERT_NE(Field().Scroller(), nullptr);
    EXPECT_EQ(Field().Scroller()->GetRect(), (plat::Rect{316, 24, 331, 159}));
    EXPECT_EQ(List().Scroller()->GetRect(), (plat::Rect{486, 24, 501, 183}));
    EXPECT_FALSE(List().GameIcon().IsEmpty());
    EXPECT_FALSE(List().MessageIcon().IsEmpty());
    // Every control lies on the face.
    const plat::Size face = chat->GetFace().GetSize();
    for (const auto& b : chat->Buttons()) {
        EXPECT_LE(b->GetRect().right, face.cx) << b->GetName();
        EXPECT_LE(b->GetRect().bottom, List().GetRect().top) << b->GetName();
    }
    EXPECT_GE(face.cx, 502);
    EXPECT_GE(face.cy, 184);
    ASSERT_EQ(chat->Edits().size(), 1u);
    EXPECT_EQ(chat->Edits()[0]->Id(), CChatDlg::ID_CHAT_MESSAGE);
    EXPECT_TRUE(chat->ScriptErrors().empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{});
    const std::pair<const char*, int> buttons[] = {{"TOP20", 2000}, {"STATISTIC", 2001}, {"NEWS", 2002},
                                                   {"CHAT", 2003},  {"NAME", 2004},      {"RATING", 2005},
                                                   {"ONE", 2006}};
    ASSERT_EQ(chat->Buttons().size(), std::size(buttons));
    for (const auto& [name, id] : buttons) {
        ASSERT_NE(chat->FindButton(name, 0), nullptr) << name;
        EXPECT_EQ(chat->FindButton(name, 0)->GetId(), id) << name;
    }
    EXPECT_EQ(Checks(), (std::vector<std::string>{"CHAT", "NAME"}));
    EXPECT_EQ(chat->ShownPage(), PAGE_CHAT);
}

TEST_F(ChatDlgTest, EnterSendsTheLineToEveryoneAndShowsTheChat) {
    ClickButton(*chat, "NEWS");
    doc.sent.clear();
    Type(*chat, "chatmessage", U"привет");
    Press(plat::key::Return);
    // Six Cyrillic characters are six bytes on the wire, then the terminator.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"14 me> привет #7"}));
    EXPECT_EQ(EditText(*chat, "chatmessage"), "");
    EXPECT_EQ(Checks(), (std::vector<std::string>{"CHAT", "NAME"}));
    EXPECT_TRUE(chat->IsVisible());

    // An empty line goes too, with a count of one; so does the dialog's own OK.
    Press(plat::key::Return);
    chat->SendCommand(plat::kIdOk);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"14 me> привет #7", "14 me>  #1", "14 me>  #1"}));
    EXPECT_TRUE(chat->IsVisible());
}

TEST_F(ChatDlgTest, EscapeEmptiesTheLineAndKeepsTheWindow) {
    Type(*chat, "chatmessage", U"draft");
    Press(plat::key::Escape);
    EXPECT_EQ(EditText(*chat, "chatmessage"), "");
    Type(*chat, "chatmessage", U"again");
    Press(plat::key::Cancel, plat::kModCtrl);  // Ctrl+Break, which the edit takes itself
    EXPECT_EQ(EditText(*chat, "chatmessage"), "");
    EXPECT_TRUE(chat->IsLive());
    EXPECT_TRUE(chat->IsVisible());
    EXPECT_TRUE(doc.sent.empty());
}

TEST_F(ChatDlgTest, PageButtonsAskTheServerAndEachAnswerReplacesThePage) {
    ClickButton(*chat, "TOP20");
    EXPECT_EQ(chat->ShownPage(), PAGE_TOP20);
    // Until the answer arrives the page shows what it had.
    EXPECT_TRUE(Field().Page(PAGE_TOP20).empty());
    chat->SetInfoText("Top20: 1.a(5) 2.b(3)");
    ClickButton(*chat, "TOP20");
    EXPECT_EQ(Field().Page(PAGE_TOP20), (std::vector<std::string>{"Top20:", "1.a(5)", "2.b(3)"}));
    chat->SetInfoText("Top20: 1.c(9)");
    EXPECT_EQ(Field().Page(PAGE_TOP20), (std::vector<std::string>{"Top20:", "1.c(9)"}));
    EXPECT_EQ(Checks(), (std::vector<std::string>{"TOP20", "NAME"}));

    ClickButton(*chat, "STATISTIC");
    EXPECT_EQ(Checks(), (std::vector<std::string>{"STATISTIC", "NAME"}));
    ClickButton(*chat, "NEWS");
    EXPECT_EQ(chat->ShownPage(), PAGE_NEWS);
    ClickButton(*chat, "CHAT");  // asks nothing
    EXPECT_EQ(chat->ShownPage(), PAGE_CHAT);
    ClickButton(*chat, "ONE");  // the base switches it; nothing is sent
    EXPECT_EQ(Checks(), (std::vector<std::string>{"CHAT", "NAME", "ONE"}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"18 me> TOP20 #6", "18 me> TOP20 #6", "18 me> STATISTIC #10",
                                                "18 me> NEWS #5"}));
    // An answer for another page, or no page at all, leaves the others alone.
    chat->SetInfoText("News: a\r\n");
    chat->SetInfoText("Weather: fine");
    EXPECT_EQ(Field().Page(PAGE_TOP20), (std::vector<std::string>{"Top20:", "1.c(9)"}));
    EXPECT_EQ(Field().Page(PAGE_NEWS), (std::vector<std::string>{"News:", "a"}));
}

TEST_F(ChatDlgTest, PageButtonsTakeClicksInTheMainWindowsCaptionStrip) {
    // As in the game: the window at the face's place on an 800x600 desktop, over the main
    // window's caption strip, with clicks that pass the window system as a real screen's do.
    chat.reset();
    origin = {0, 0};
    desktop.SetDragArea({0, 0, 662, 41});
    chat = std::make_unique<CChatDlg>(&doc, &origin, main);
    desktop.RunPending();
    auto clickOnScreen = [&](plat::Point p) {
        backend.QueueSystemInput(
            plat::InputEvent::Mouse(plat::EventType::MouseMove, p, plat::MouseButton::None));
        backend.QueueSystemInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        backend.QueueSystemInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        clock.Advance(1000);
        desktop.RunPending();
    };
    chat->SetPlayers({"carl(9)1", "anna(5)1", "bob(7)1"});
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& p : List().Players()) out.push_back(p.name);
        return out;
    };
    struct Case {
        plat::Point at;  // on the desktop
        const char* sends;
        std::vector<std::string> checks;
        int page;
        std::vector<std::string> names;
    } cases[] = {
        {{185, 20}, "18 me> TOP20 #6", {"TOP20", "NAME"}, PAGE_TOP20, {"anna", "bob", "carl"}},
        {{262, 24}, "18 me> STATISTIC #10", {"STATISTIC", "NAME"}, PAGE_STATISTICS, {"anna", "bob", "carl"}},
        {{345, 24}, "18 me> NEWS #5", {"NEWS", "NAME"}, PAGE_NEWS, {"anna", "bob", "carl"}},
        {{590, 24}, nullptr, {"NEWS", "RATING"}, PAGE_NEWS, {"carl", "bob", "anna"}},
        {{641, 24}, nullptr, {"NEWS", "RATING", "ONE"}, PAGE_NEWS, {"carl", "bob", "anna"}},
        {{530, 24}, nullptr, {"NEWS", "NAME", "ONE"}, PAGE_NEWS, {"anna", "bob", "carl"}},
        {{420, 24}, nullptr, {"CHAT", "NAME", "ONE"}, PAGE_CHAT, {"anna", "bob", "carl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        doc.sent.clear();
        EXPECT_FALSE(desktop.IsDragPoint(c.at));
        clickOnScreen(c.at);
        EXPECT_EQ(Sent(), c.sends ? std::vector<std::string>{c.sends} : std::vector<std::string>{});
        EXPECT_EQ(Checks(), c.checks);
        EXPECT_EQ(chat->ShownPage(), c.page);
        EXPECT_EQ(names(), c.names);
    }
    EXPECT_EQ(backend.WindowDrags(), 0);
    // The main window's own face in the strip still moves it.
    clickOnScreen({40, 20});
    EXPECT_EQ(backend.WindowDrags(), 1);
}

TEST_F(ChatDlgTest, NameAndRatingSortThePlayers) {
    chat->SetPlayers({"carl(5)1", "anna(9)0", "bob(9)1"});
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& p : List().Players()) out.push_back(p.name);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"anna", "bob", "carl"}));
    ClickButton(*chat, "RATING");
    EXPECT_EQ(names(), (std::vector<std::string>{"anna", "bob", "carl"}));  // ties keep the name order
    EXPECT_EQ(Checks(), (std::vector<std::string>{"CHAT", "RATING"}));
    chat->SetPlayers({"carl(5)1", "dan(7)1", "anna(9)0"});  // a new list keeps the mode
    EXPECT_EQ(names(), (std::vector<std::string>{"anna", "dan", "carl"}));
    ClickButton(*chat, "NAME");
    EXPECT_EQ(names(), (std::vector<std::string>{"anna", "carl", "dan"}));
    EXPECT_EQ(Checks(), (std::vector<std::string>{"CHAT", "NAME"}));
    ClickButton(*chat, "NAME");  // the mode in force: still on, still sorted
    EXPECT_EQ(Checks(), (std::vector<std::string>{"CHAT", "NAME"}));
    EXPECT_TRUE(doc.sent.empty());
}

TEST_F(ChatDlgTest, IconsOpenTheMessageDialogAndOfferGamesToFreePlayers) {
    chat->SetPlayers({"anna(9)1", "bob(3)0"});
    desktop.PaintAndPresent();
    const int s = List().LineHeight();
    ASSERT_GT(s, 0);
    const int row0 = s / 2, row1 = s + s / 2;
    main->SetFocus();
    ClickAt(List(), {110, row0});
    ClickAt(List(), {120, row0});
    ClickAt(List(), {110, row1});  // a busy player still gets messages
    ClickAt(List(), {120, row1});  // but no offer
    ClickAt(List(), {106, row0});  // the band edges do nothing
    ClickAt(List(), {116, row0});
    ClickAt(List(), {126, row0});
    ClickAt(List(), {50, row0});
    ClickAt(List(), {110, 2 * s + 1});  // below the list
    EXPECT_EQ(doc.actions, (std::vector<std::string>{"message anna", "offer anna", "message bob"}));
    EXPECT_EQ(desktop.Focus(), main) << "a click in the list leaves the focus where it was";

    // While a game is being played the game icons do nothing; the message icons still work.
    doc.actions.clear();
    doc.opponent = "carl";
    ClickAt(List(), {120, row0});
    ClickAt(List(), {110, row0});
    EXPECT_EQ(doc.actions, (std::vector<std::string>{"message anna"}));
}

TEST_F(ChatDlgTest, TheWindowMayGoFromInsideAClickInItsList) {
    // The offer's dialog may see the connection end, and the document then deletes this window.
    chat->SetPlayers({"anna(9)1"});
    desktop.PaintAndPresent();
    doc.onAction = [&] {
        chat->SetPlayers({});
        desktop.DeleteLater(std::move(chat));
    };
    ClickAt(List(), {120, List().LineHeight() / 2});
    desktop.RunPending();
    EXPECT_EQ(doc.actions, (std::vector<std::string>{"offer anna"}));
    EXPECT_EQ(chat, nullptr);
}

TEST_F(ChatDlgTest, OwnLinesAreDrawnInTheirColourOnTheChatPageOnly) {
    chat->AddChatLine("me", "hello");
    chat->AddChatLine("bob", "hi");
    chat->AddChatLine("memo", "not me");  // a name that only starts like ours
    desktop.PaintAndPresent();
    EXPECT_EQ(Field().Page(PAGE_CHAT)[0], "me:hello");
    // Bands of one line each: both views draw in the default font.
    const int h = List().LineHeight();
    ASSERT_GE(h, 8);
    const plat::Pixel text = Field().TextColour();
    const Inks first = InksOfRows(Field(), 0, h, text);
    const Inks second = InksOfRows(Field(), h, 2 * h, text);
    const Inks third = InksOfRows(Field(), 2 * h, 3 * h, text);
    EXPECT_GT(first.own, 10);
    EXPECT_EQ(first.text, 0);
    EXPECT_EQ(second.own, 0);
    EXPECT_GT(second.text, 10);
    EXPECT_EQ(third.own, 0);

    // The first line of another page is never the own colour, whoever sent the first chat line.
    chat->SetInfoText("Top20: x");
    ClickButton(*chat, "TOP20");
    desktop.PaintAndPresent();
    const Inks top = InksOfRows(Field(), 0, 2 * h, text);
    EXPECT_EQ(top.own, 0);
    EXPECT_GT(top.text, 10);
}

TEST_F(ChatDlgTest, TheChatPageKeepsTheNewestLines) {
    for (int i = 0; i < 2005; ++i) chat->AddChatLine(i % 2 ? "me" : "bob", std::to_string(i));
    const auto& page = Field().Page(PAGE_CHAT);
    ASSERT_EQ(page.size(), CChatFieldView::kMaxChatLines);
    EXPECT_EQ(page.front(), "me:5");
    EXPECT_EQ(page.back(), "bob:2004");
    ASSERT_EQ(Field().Senders().size(), page.size());
    EXPECT_EQ(Field().Senders().front(), "me");
}

}  // namespace
}  // namespace nettest
