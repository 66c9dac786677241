// The connect dialog: the order of a connection attempt, the log-in and the
// server's answers, against a server's end on the loopback interface.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "net/account_dlg.h"
#include "net/net_ip_dlg.h"
#include "net/server_list_dlg.h"
#include "tests/net/dialogs/net_session_fixture.h"

namespace nettest {
namespace {

using testing::ElementsAre;

// Runs the real dialog against a server's end played by the test. DoModal blocks, so what the user
// and the server do is queued beforehand with backend.Script, one step for each dialog or message
// box in the order they open. A step that opens a further dialog stays inside its ClickButton or
// PumpFor while the next step runs. An ASSERT in a step leaves just that step, so results are
// stored in locals and checked after DoModal.
class ConnectTest : public NetSessionTest {
protected:
    std::unique_ptr<CNetIpDlg> dialog;

    void SetUp() override {
        NetSessionTest::SetUp();
        settings.WriteString("netip\\ip", "127.0.0.1");
        dialog = std::make_unique<CNetIpDlg>(settings, &holder, &players, &origin, main);
        dialog->SetSocketOptions(Options());
    }
    void Name(const std::u32string& name) {
        // Type adds at the end of the edit, so the stored name or the prompt has to be cleared
        // first.
        for (const auto& e : dialog->Edits())
            if (e->GetName() == "NAME") e->SetText("");
        Type(*dialog, "NAME", name);
    }
    // The account dialog, when it runs now: fills it in and presses its OK.
    void AnswerAccount(const std::u32string& name, const std::u32string& password,
                       std::string* preset = nullptr) {
        // Captured by value, because the step runs after this function has returned. The preset
        // pointer is copied too, so the string it points to must live until DoModal is over.
        backend.Script([=, this] {
            CAccountDlg* account = Modal<CAccountDlg>();
            ASSERT_NE(account, nullptr);
            if (preset) *preset = EditText(*account, "NAME");
            Shot("connect_account");
            for (const auto& e : account->Edits())
                if (e->GetName() == "NAME") e->SetText("");
            Type(*account, "NAME", name);
            Type(*account, "PASS1", password);
            Type(*account, "PASS2", password);
            ClickButton(*account, "NETMSG_OK");
        });
    }
    // Reads through the protected form. The tests set this against GetString, which must not find
    // the password in the clear.
    std::string StoredPassword(const std::string& name) {
        std::string out;
        settings.ReadProtectedString(PasswordValueName(name), out, "");
        return out;
    }
};

TEST_F(ConnectTest, StartsWithTheStoredAddressAndName) {
    settings.WriteString("netip\\name", "anna");
    std::string ip, name;
    // A dialog of its own, made after the name is stored; the fixture's one was built earlier, in
    // SetUp. It needs no socket options as it never connects.
    CNetIpDlg fresh(settings, &holder, &players, &origin, main);
    backend.Script([&] {
        ip = EditText(fresh, "IP1");
        name = EditText(fresh, "NAME");
        Shot("connect");
        Press(plat::key::Escape);
    });
    // Escape and the NET_CANCEL button both end the dialog with 2.
    EXPECT_EQ(fresh.DoModal(), 2);
    EXPECT_EQ(ip, "127.0.0.1");
    EXPECT_EQ(name, "anna");

    // With nothing stored, the prompt for a name.
    CRegistryKey empty;
    // A second key in a subfolder of the test's folder, because the main one already holds an
    // address and a name.
    ASSERT_EQ(empty.OpenFolder((folder / "empty").string()), 0);
    CNetIpDlg first(empty, &holder, &players, &origin, main);
    backend.Script([&] {
        name = EditText(first, "NAME");
        ClickButton(first, "NET_CANCEL");
    });
    EXPECT_EQ(first.DoModal(), 2);
    EXPECT_EQ(name, "Enter Youre Name");
}

TEST_F(ConnectTest, ANameWithAnEqualsSignIsRefusedBeforeAnythingIsMade) {
    std::string shown;
    backend.Script([&] {
        Name(U"a=b");
        ClickButton(*dialog, "CONNECT");
        // ClickButton returns once the message box has been answered, so this looks at the state
        // after the refusal: no socket was made.
        EXPECT_EQ(holder, nullptr);
        Press(plat::key::Escape);
    });
    AnswerBox(shown);
    EXPECT_EQ(dialog->DoModal(), 2);
    EXPECT_EQ(shown, "'=' in name");
    EXPECT_FALSE(peer.Accept(50));
    // "unset" is the fallback given to GetString, which tells a name that was never written from
    // one written as empty.
    EXPECT_EQ(settings.GetString("netip\\name", "unset"), "unset");
}

TEST_F(ConnectTest, WithoutAStoredPasswordTheAccountComesFirstAndCancelSendsNothing) {
    // Both start as the opposite of what is expected, so the test fails if the account step never
    // runs.
    bool connectedBeforeAccount = true, socketWhileAsking = false;
    std::string preset;
    backend.Script([&] {
        Name(U"newbie");
        ClickButton(*dialog, "CONNECT");  // runs the account dialog
        // Cancelled: a socket stays, never connected.
        EXPECT_TRUE(holder && !holder->IsConnected());
        Press(plat::key::Escape);
    });
    // Runs while the step above is still inside its click on CONNECT. At that point the socket
    // object exists but the server has seen no connection.
    backend.Script([&] {
        ASSERT_NE(Modal<CAccountDlg>(), nullptr);
        preset = EditText(*Modal<CAccountDlg>(), "NAME");
        socketWhileAsking = holder != nullptr;
        connectedBeforeAccount = peer.Accept(0);
        ClickButton(*Modal<CAccountDlg>(), "NET_CANCEL");
    });
    EXPECT_EQ(dialog->DoModal(), 2);
    EXPECT_EQ(preset, "newbie");
    EXPECT_TRUE(socketWhileAsking);
    EXPECT_FALSE(connectedBeforeAccount);
    EXPECT_FALSE(peer.Accept(50));
    EXPECT_EQ(holder, nullptr);  // the cancel deletes it
    EXPECT_EQ(settings.GetString("netip\\name", "unset"), "unset");
}

TEST_F(ConnectTest, LogsInAndAnswersTheServer) {
    const std::string secret = "Tr0ub4dor-3";
    std::vector<std::string> firstLogin, wrongNameOpen, secondLogin;
    std::string wrongNameBox, refusedBox, preset;
    bool openAfterWrongName = false;
    // The whole talk uses one connection: there is a single Accept, and the second login arrives
    // on the same socket after the refusal.
    backend.Script([&] {
        Name(U"anna");
        ClickButton(*dialog, "CONNECT");  // the account dialog comes first
        ASSERT_TRUE(peer.Accept());
        firstLogin = PeerReads(1);
        PeerSends(MSG_WRONG_NAME, "", "anna");
        PumpFor([&] { return !wrongNameBox.empty(); });
        // A result of -1 means that the dialog is still running. A wrong name shows a box but
        // leaves the dialog open for another answer.
        openAfterWrongName = dialog->Result() == -1;
        PeerSends(MSG_LOGIN_REFUSED, "", "anna");
        // The refusal shows the same text as the wrong name, but after it the account dialog opens
        // again with the refused name filled in. That second dialog is answered by the last
        // AnswerAccount below.
        PumpFor([&] { return !refusedBox.empty(); });
        secondLogin = PeerReads(1);
        // A list of players is the answer that accepts the login and ends the dialog with 1.
        PeerSends(MSG_LOGIN, "", "", "anna(0)1\nanna2(5)1\nbob(7)0\n");
        PumpFor([&] { return dialog->Result() != -1; });
    });
    AnswerAccount(U"anna", U"Tr0ub4dor-3");
    AnswerBox(wrongNameBox);
    AnswerBox(refusedBox);
    AnswerAccount(U"anna2", U"второй-Secret", &preset);
    EXPECT_EQ(dialog->DoModal(), 1);
    EXPECT_THAT(firstLogin, ElementsAre("0 anna> " + secret));
    EXPECT_EQ(wrongNameBox, "Wrong name anna");
    EXPECT_TRUE(openAfterWrongName);
    EXPECT_EQ(refusedBox, "Wrong name anna");
    EXPECT_EQ(preset, "anna");
    EXPECT_THAT(secondLogin, ElementsAre("0 anna2> второй-Secret"));
    // The document takes the socket and the name the server accepted.
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(dialog->m_strName, "anna2");
    // The player's own line is left out of the list. The match must be on the whole name: anna2 is
    // removed while anna, which it begins with, stays.
    EXPECT_THAT(players, ElementsAre("anna(0)1", "bob(7)0"));
    EXPECT_EQ(settings.GetString("netip\\ip", ""), "127.0.0.1");
    // The stored name is the one typed in the connect dialog, not the one given later in the
    // account dialog.
    EXPECT_EQ(settings.GetString("netip\\name", ""), "anna");
    // Both passwords are kept, protected: no settings value holds them in the clear.
    EXPECT_EQ(StoredPassword("anna"), secret);
    EXPECT_EQ(StoredPassword("anna2"), "второй-Secret");
    EXPECT_EQ(settings.GetString("passanna", ""), "");
    // Searches the raw files as well, since a copy under some other value name would escape the
    // check above.
    EXPECT_EQ(FolderBytes().find(secret), std::string::npos);
    EXPECT_EQ(FolderBytes().find("второй-Secret"), std::string::npos);
}

TEST_F(ConnectTest, AStoredPasswordIsUsedAndAPlainOneIsProtectedOnTheNextWrite) {
    settings.WriteString("passbob", "plain-pw");  // as an older version kept it
    std::vector<std::string> login;
    // No account step is queued, because a stored password, even a plain one, is used without
    // asking.
    backend.Script([&] {
        Name(U"bob");
        // Typing the name left the focus in the edit; moving it to the dialog sends Enter there.
        dialog->SetFocus();
        Press(plat::key::Return);  // Enter connects as CONNECT does
        ASSERT_TRUE(peer.Accept());
        login = PeerReads(1);
        PeerSends(MSG_LOGIN, "", "", "bob(1)1\n");
        PumpFor([&] { return dialog->Result() != -1; });
    });
    EXPECT_EQ(dialog->DoModal(), 1);
    EXPECT_THAT(login, ElementsAre("0 bob> plain-pw"));
    // The server listed just the player himself, and his own line is not kept.
    EXPECT_TRUE(players.empty());
    EXPECT_EQ(StoredPassword("bob"), "plain-pw");
    // The plain value is gone once the login has rewritten the password in its protected form.
    EXPECT_EQ(settings.GetString("passbob", ""), "");
}

TEST_F(ConnectTest, ASecondConnectClosesTheFirstConnection) {
    settings.WriteProtectedString("passcarl", "pw-carl");
    std::vector<std::string> logins;
    // Stays -1 if the step stops early, which the check for at least 0 then catches.
    long long closedWithinMs = -1;
    backend.Script([&] {
        Name(U"carl");
        ClickButton(*dialog, "CONNECT");
        ASSERT_TRUE(peer.Accept());
        logins = PeerReads(1);
        // The old connection ends before the new one is made.
        ClickButton(*dialog, "CONNECT");
        const auto start = std::chrono::steady_clock::now();
        // The read comes back empty when the connection closes but also when the wait runs out, so
        // the time taken decides: under 1500 it was the close and not the limit of 2000. It has to
        // come before the next Accept, while the peer still holds the first connection.
        EXPECT_TRUE(peer.ReadBytes(1, 2000).empty());
        closedWithinMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        ASSERT_TRUE(peer.Accept());
        for (const std::string& s : PeerReads(1)) logins.push_back(s);
        EXPECT_NE(holder.get(), nullptr);
        EXPECT_TRUE(holder->IsConnected());
        ClickButton(*dialog, "NET_CANCEL");
    });
    EXPECT_EQ(dialog->DoModal(), 2);
    EXPECT_THAT(logins, ElementsAre("0 carl> pw-carl", "0 carl> pw-carl"));
    EXPECT_GE(closedWithinMs, 0);
    EXPECT_LT(closedWithinMs, 1500);
    // Cancelling deletes the socket even though it was connected and logged in.
    EXPECT_EQ(holder, nullptr);
}

TEST_F(ConnectTest, NoServerThereLeavesNoSocket) {
    settings.WriteProtectedString("passdora", "pw");
    // With nobody listening on the port, the attempt fails at connecting and no login is sent.
    peer.StopListening();
    std::string shown;
    backend.Script([&] {
        Name(U"dora");
        ClickButton(*dialog, "CONNECT");
        // A failed attempt removes its socket at once, unlike a cancelled account dialog, which
        // leaves one until the connect dialog closes. The result of -1 below shows that the user
        // may try again.
        EXPECT_EQ(holder, nullptr);
        EXPECT_EQ(dialog->Result(), -1);
        Press(plat::key::Escape);
    });
    AnswerBox(shown);
    EXPECT_EQ(dialog->DoModal(), 2);
    EXPECT_EQ(shown, "Cant establish connection");
}

TEST_F(ConnectTest, ABrokenConnectionEndsTheConnectDialog) {
    settings.WriteProtectedString("passeve", "pw");
    std::string shown;
    backend.Script([&] {
        Name(U"eve");
        ClickButton(*dialog, "CONNECT");
        ASSERT_TRUE(peer.Accept());
        // The server hangs up without answering the login. The dialog then ends by itself with its
        // own result, so callers can tell this from a cancel, which gives 2.
        peer.CloseClient();
        PumpFor([&] { return dialog->Result() != -1; });
    });
    AnswerBox(shown);
    EXPECT_EQ(dialog->DoModal(), IDNET_BROKEN);
    EXPECT_EQ(shown, "Connection was broken");
    EXPECT_EQ(holder, nullptr);
}

TEST_F(ConnectTest, TheServerListFillsTheAddress) {
    settings.WriteInt("numservers", 2);
    // The stored addresses end in spaces, which must be gone when one reaches the IP1 edit.
    settings.WriteString("server0", "one.example  ");
    settings.WriteString("server1", "two.example  ");
    std::string ip;
    backend.Script([&] {
        ClickButton(*dialog, "SERV_LIST");
        // Read after the list dialog has closed, as the click returns only then. The address must
        // have replaced the stored 127.0.0.1.
        ip = EditText(*dialog, "IP1");
        Press(plat::key::Escape);
    });
    backend.Script([&] {
        CServerListDlg* list = Modal<CServerListDlg>();
        ASSERT_NE(list, nullptr);
        // The index counts from 0, so 1 picks server1.
        list->ListBoxes().at(0)->SetCurSel(1);
        ClickButton(*list, "USE");
    });
    EXPECT_EQ(dialog->DoModal(), 2);
    EXPECT_EQ(ip, "two.example");
}

}  // namespace
}  // namespace nettest
