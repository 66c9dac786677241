#pragma once
// A raw client for the server tests: a blocking loopback socket that writes
// messages with the wire encoder and reads them back with the wire decoder,
// every wait bounded.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_message.h"

namespace plat {
// Readable failures: type, kind, names and data bytes.
void PrintTo(const WireMessage& message, std::ostream* out);
}  // namespace plat

namespace server_test {

plat::WireMessage Message(int type, const std::string& from, const std::string& to,
                          std::vector<std::uint8_t> data = {});
plat::WireMessage TextMessage(int type, const std::string& from, const std::string& to,
                              const std::string& text);
// The 17-byte move record: only the squares and the promotion matter to receivers.
std::vector<std::uint8_t> MoveRecord(int from, int to, int promotion = 7);
int SquareOf(const char* name);  // "e2" -> 52 (a8 is 0, h1 is 63)

class TestClient {
public:
    TestClient() = default;
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    // A receive buffer in bytes (0: the system's) makes a client that reads little look slow sooner.
    bool Connect(std::uint16_t port, int receiveBuffer = 0);
    void Send(const plat::WireMessage& message);
    void SendBytes(const std::vector<std::uint8_t>& bytes);
    // The next message, or nothing when none came within the time.
    std::optional<plat::WireMessage> Receive(int timeoutMs = 10000);
    // The next message of the type, skipping others; nothing on time-out.
    std::optional<plat::WireMessage> ReceiveType(int type, int timeoutMs = 10000);
    // True when the server closed the connection within the time (messages before the close are read and
    // dropped).
    bool WaitClosed(int timeoutMs = 10000);
    // Resets the connection at once, as a crashed client would.
    void Abort();

    // Logs in and returns the players list that accepts it (nothing if refused).
    std::optional<std::string> LogIn(const std::string& name, const std::string& password);
    // Asks for the news page and returns every message that arrived before its answer: the server
    // handles one connection's messages in order, so this is all it sent us until now. Nothing
    // when the answer never came.
    std::optional<std::vector<plat::WireMessage>> Drain(const std::string& ownName);

    // The data of the last players list this client has read, whoever read it.
    const std::optional<std::string>& LastListText() const { return m_lastList; }

private:
    int m_fd = -1;
    std::optional<std::string> m_lastList;
    plat::WireDecoder m_decoder{plat::kClientWireLimits};
};

// Offer and accept, each received by the other side: white is the offerer.
bool AgreeGame(TestClient& white, const std::string& whiteName, TestClient& black,
               const std::string& blackName);

}  // namespace server_test
