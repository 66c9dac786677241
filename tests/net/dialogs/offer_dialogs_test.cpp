// The two sides of a game offer and the private-message dialog, against a
// server's end on the loopback interface.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/offer_dialogs.h"
#include "net/send_message_dlg.h"
#include "tests/net/dialogs/net_session_fixture.h"

namespace nettest {
namespace {

using testing::ElementsAre;
using Sent = std::vector<std::string>;

// Drives a modal dialog from both ends: a scripted step plays the user while the peer plays the
// server, and the test then compares the dialog's result, what the peer read and who is bound to
// the socket. Steps are queued before DoModal, and the step for a box that a handler opens is
// queued after the step that provokes it. SetUp leaves the document bound to the socket, so an
// empty log shows that a dialog kept the messages to itself. The offer dialogs take that binding
// away, so loops that reuse one connection bind the document again.
class OfferTest : public NetSessionTest {
protected:
    void SetUp() override {
        NetSessionTest::SetUp();
        Connect();
    }
    // A players list sent after a message shows that the message was handled
    // (they arrive in order) and whether the dialog is still open after it.
    bool StillOpenAfterTheNextList(const CSkinDialog& dialog) {
        // An old list would end the wait at once, before the message under test was handled. The
        // list sent here leaves one entry, zed(2)1, because the own line of me is dropped.
        players.clear();
        PeerSends(MSG_LOGIN, "", "me", "me(1)1\nzed(2)1\n");
        // The pump also stops when the dialog ends, since a dialog that has ended need not take
        // the list. The second check tells the two endings apart, and a wait that runs out counts
        // as not open.
        return PumpFor([&] { return !players.empty() || dialog.Result() != -1; }) && dialog.Result() == -1;
    }
};

// Each row sends one message while an offer to bob, or to anyone when the opponent is empty, is
// waiting. An acceptance counts when it comes from bob and is addressed to me, a decline to me
// counts even from carl, and a message to dora changes nothing. Where the dialog stays open, the
// step clicks its button, so the last message sent is the withdrawal, "6 me>bob".
TEST_F(OfferTest, WaitingForTheAnswerToOurOffer) {
    struct Case {
        const char* what;
        const char* opponent;
        int type;
        const char* from;
        const char* to;
        const char* box;  // what the user is shown first, if anything
        int result;       // -1: still open (then the user withdraws)
        Sent sent;        // after the offer itself
        const char* opponentAfter;
    } cases[] = {
        {"the opponent accepts", "bob", MSG_ACCEPT, "bob", "me", nullptr, IDNET_AGREED, {}, "bob"},
        {"someone else accepts", "bob", MSG_ACCEPT, "carl", "me", nullptr, -1, {"6 me>bob"}, "bob"},
        {"an acceptance for another", "bob", MSG_ACCEPT, "bob", "dora", nullptr, -1, {"6 me>bob"}, "bob"},
        {"a decline from anyone", "bob", MSG_DECLINE, "carl", "me", "[dnt_agree]", 2, {"5 me>"}, "bob"},
        {"a decline for another", "bob", MSG_DECLINE, "bob", "dora", nullptr, -1, {"6 me>bob"}, "bob"},
        {"the opponent's offer crosses ours",
         "bob",
         MSG_OFFER,
         "bob",
         "me",
         nullptr,
         IDNET_ACCEPTED,
         {"4 me>bob"},
         "bob"},
        {"a third player's offer is declined",
         "bob",
         MSG_OFFER,
         "carl",
         "me",
         nullptr,
         -1,
         {"5 me>carl", "6 me>bob"},
         "bob"},
        {"waiting for anyone takes any offer",
         "",
         MSG_OFFER,
         "carl",
         "me",
         nullptr,
         IDNET_ACCEPTED,
         {"4 me>carl"},
         "carl"},
        {"a withdrawal means nothing here",
         "bob",
         MSG_WITHDRAW,
         "bob",
         "me",
         nullptr,
         -1,
         {"6 me>bob"},
         "bob"},
    };
    for (const Case& c : cases) {
        // Held by pointer so that the dialog can be destroyed in the middle of the pass and the
        // socket checked right after.
        auto dialogOwner = std::make_unique<CNetOfferDlg>(c.opponent, &holder, &players, &origin, main);
        CNetOfferDlg& dialog = *dialogOwner;
        dialog.m_strName = "me";
        Sent first;
        std::string shown;
        bool open = false;
        backend.Script([&] {
            // Reading the offer here keeps it out of the replies that are compared after DoModal.
            first = PeerReads(1);
            PeerSends(c.type, c.from, c.to);
            open = StillOpenAfterTheNextList(dialog);
            if (open) ClickButton(dialog, "NETMSG_OK");
        });
        // Runs while the first step is still pumping: the handler of the decline opens its box
        // there, and the box's own loop takes the next step in the queue.
        if (c.box) AnswerBox(shown);
        const int result = dialog.DoModal();
        // A named opponent is sent message 3; with an empty one the dialog sends message 9 without
        // a receiver.
        EXPECT_EQ(first, Sent{*c.opponent ? "3 me>" + std::string(c.opponent) : "9 me>"}) << c.what;
        // Withdrawing gives 2, the same result as a decline, so the check of open below is what
        // tells these rows apart.
        EXPECT_EQ(result, c.result == -1 ? 2 : c.result) << c.what;
        EXPECT_EQ(open, c.result == -1) << c.what;
        EXPECT_EQ(shown, c.box ? c.box : "") << c.what;
        EXPECT_EQ(PeerReads(c.sent.size()), c.sent) << c.what;
        // Waiting for anyone starts with an empty name and ends with that of the player whose
        // offer was taken, here carl.
        EXPECT_EQ(dialog.Opponent(), c.opponentAfter) << c.what;
        // The document heard nothing while the dialog was bound.
        EXPECT_TRUE(log.empty()) << c.what;
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->m_pDialog, dialogOwner.get());
        dialogOwner.reset();  // unbinds on going away
        EXPECT_EQ(holder->m_pDialog, nullptr);
        EXPECT_EQ(holder->m_pDoc, nullptr);  // the caller rebinds it
        // The next case uses the same socket, and its check of the empty log means something only
        // with the document bound.
        holder->m_pDoc = &doc;
        EXPECT_EQ(backend.ScriptLeft(), 0u) << c.what;
    }
}

TEST_F(OfferTest, TheOfferWaitShowsItsTextAndKeepsTheList) {
    CNetOfferDlg dialog("bob", &holder, &players, &origin, main);
    dialog.m_strName = "me";
    std::string text;
    backend.Script([&] {
        text = StaticText(dialog, "msg");
        // Of the three lines the own one is dropped, which leaves the two the pump waits for. Me
        // stays because names are compared with letter case, and bob's line counts without a line
        // feed at its end.
        PeerSends(MSG_LOGIN, "", "me", "me(10)1\nMe(3)0\nbob(20)0");
        PumpFor([&] { return players.size() == 2; });
        Shot("offer_wait");
        Press(plat::key::Escape);  // withdraws, as the button does
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(text, "Please wait for opponent.");
    EXPECT_THAT(players, ElementsAre("Me(3)0", "bob(20)0"));
    EXPECT_THAT(PeerReads(2), ElementsAre("3 me>bob", "6 me>bob"));
}

// Accepting takes its own button; both other buttons, Escape and Enter all send the decline, "5
// me>bob", and end with 2. Enter is thus no shortcut for accepting.
TEST_F(OfferTest, AnOfferThatHasArrived) {
    struct Case {
        const char* what;
        const char* button;  // or a key
        int key;
        int result;
        Sent sent;
    } cases[] = {
        {"accept", "NET_ACCEPT", 0, IDNET_ACCEPTED, {"4 me>bob"}},
        {"do not accept", "DONT_ACCEPT", 0, 2, {"5 me>bob"}},
        {"cancel", "NETNEW_CANCEL", 0, 2, {"5 me>bob"}},
        {"Escape declines", nullptr, plat::key::Escape, 2, {"5 me>bob"}},
        {"Enter declines", nullptr, plat::key::Return, 2, {"5 me>bob"}},
    };
    for (const Case& c : cases) {
        CNetNewDlg dialog("bob", &origin, &holder, &players, main);
        dialog.m_strName = "me";
        std::string shownName;
        backend.Script([&] {
            shownName = StaticText(dialog, "msg");
            // A withdrawal from someone else is not the offerer's.
            PeerSends(MSG_WITHDRAW, "carl", "me");
            ASSERT_TRUE(StillOpenAfterTheNextList(dialog));
            Shot("offer_arrived");
            if (c.button) {
                ClickButton(dialog, c.button);
            } else {
                // The key has to reach the dialog itself and not a control that happens to have
                // the focus.
                dialog.SetFocus();
                Press(c.key);
            }
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.what;
        EXPECT_EQ(shownName, "bob");
        EXPECT_EQ(PeerReads(c.sent.size()), c.sent) << c.what;
        EXPECT_THAT(players, ElementsAre("zed(2)1"));
        holder->m_pDoc = &doc;
    }
}

// The sender decides whether a withdrawal counts: this one has no receiver and still ends the
// dialog, while one from carl addressed to me leaves it open in the test above. The dialog answers
// with a 6 of its own that names no receiver.
TEST_F(OfferTest, TheOffererWithdraws) {
    CNetNewDlg dialog("bob", &origin, &holder, &players, main);
    dialog.m_strName = "me";
    std::string shown;
    backend.Script([&] {
        PeerSends(MSG_WITHDRAW, "bob", "");
        PumpFor([&] { return dialog.Result() != -1; });
    });
    AnswerBox(shown);
    EXPECT_EQ(dialog.DoModal(), IDNET_WITHDRAWN);
    EXPECT_EQ(shown, "bob change one mind");
    EXPECT_THAT(PeerReads(1), ElementsAre("6 me>"));
}

// The three steps nest. The first pumps in the withdrawal, whose box runs the second; that one
// pumps in the close, whose box is answered by the third. When the withdrawal's handler finally
// resumes, the socket is gone and it must leave IDNET_BROKEN in place.
TEST_F(OfferTest, AConnectionThatBreaksUnderTheWithdrawalBoxKeepsItsResult) {
    CNetNewDlg dialog("bob", &origin, &holder, &players, main);
    dialog.m_strName = "me";
    std::string withdrawn, broken;
    backend.Script([&] {
        PeerSends(MSG_WITHDRAW, "bob", "me");
        PumpFor([&] { return dialog.Result() != -1; });
    });
    // The withdrawal box is open when the server goes away.
    backend.Script([&] {
        withdrawn = StaticText(*Modal<CNetErrorDlg>(), "msg");
        peer.CloseClient();
        PumpFor([&] { return holder == nullptr && dialog.Result() != -1; });
        // The box about the break is closed by now, so this Enter closes the withdrawal box
        // beneath it.
        Press(plat::key::Return);
    });
    AnswerBox(broken);
    EXPECT_EQ(dialog.DoModal(), IDNET_BROKEN);
    EXPECT_EQ(withdrawn, "bob change one mind");
    EXPECT_EQ(broken, "Connection was broken");
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(backend.ScriptLeft(), 0u);
}

TEST_F(OfferTest, ABrokenConnectionEndsEveryNetworkDialog) {
    // Each dialog is opened on a fresh connection, which the server then closes.
    const std::function<std::unique_ptr<CNetDialog>()> makers[] = {
        [&] { return std::make_unique<CNetOfferDlg>("bob", &holder, &players, &origin, main); },
        [&] { return std::make_unique<CNetNewDlg>("bob", &origin, &holder, &players, main); },
        [&] { return std::make_unique<CSendMessageDlg>(&holder, nullptr, &origin, main); },
    };
    for (const auto& make : makers) {
        // The break in the previous pass emptied the holder; the first pass uses the connection
        // made by SetUp.
        if (!holder) {
            peer.CloseClient();
            Connect();
        }
        std::unique_ptr<CNetDialog> dialog = make();
        dialog->m_strName = "me";
        std::string shown;
        backend.Script([&] {
            peer.CloseClient();
            PumpFor([&] { return dialog->Result() != -1; });
        });
        AnswerBox(shown);
        EXPECT_EQ(dialog->DoModal(), IDNET_BROKEN) << dialog->ScriptName();
        EXPECT_EQ(shown, "Connection was broken") << dialog->ScriptName();
        EXPECT_EQ(holder, nullptr) << dialog->ScriptName();
        // The dialog had the close, not the document.
        EXPECT_TRUE(log.empty()) << dialog->ScriptName();
    }
}

using SendMessageTest = OfferTest;

// Unlike the offer dialogs, this one leaves the document bound, so a chat line that arrives while
// it is open is logged as "doc 14 hi". Sending an empty text is allowed, and closing leaves Typed
// empty although something was typed.
TEST_F(SendMessageTest, TheDocumentKeepsHearingAndTheButtonsUnbind) {
    struct Case {
        const char* button;
        std::u32string typed;
        int result;
        std::string text;
    } cases[] = {
        {"SEND", U"привет", 2001, "привет"},
        {"SEND", U"", 2001, ""},
        {"CLOSECANCEL", U"not sent", 2, ""},
    };
    for (const Case& c : cases) {
        log.clear();
        CSendMessageDlg dialog(&holder, nullptr, &origin, main);
        // These start with the opposite of what is expected, so the checks fail if the step never
        // runs.
        bool replyShown = true, sendShown = false;
        CNetSocket* boundTo = nullptr;
        NetDialogSink* boundAfter = &dialog;
        backend.Script([&] {
            replyShown = dialog.FindButton("REPLY", 0)->IsVisible();
            sendShown = dialog.FindButton("SEND", 0)->IsVisible();
            boundTo = holder.get();
            PeerSends(MSG_CHAT, "bob", "", "hi");
            PumpFor([&] { return !log.empty(); });
            if (!c.typed.empty()) Type(dialog, "EDIT1", c.typed);
            Shot("send_message");
            ClickButton(dialog, c.button);
            // Read inside the step, while the dialog object still exists: the click itself unbinds
            // it, not the destructor.
            boundAfter = holder->m_pDialog;
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.button;
        EXPECT_EQ(dialog.Typed(), c.text);
        EXPECT_FALSE(replyShown);
        EXPECT_TRUE(sendShown);
        EXPECT_EQ(boundTo, holder.get());
        EXPECT_EQ(boundAfter, nullptr);
        EXPECT_EQ(holder->m_pDoc, &doc);
        EXPECT_THAT(log, ElementsAre("doc 14 hi"));
    }
}

}  // namespace
}  // namespace nettest
