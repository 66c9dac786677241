// The client's side of the wire in a network game: the document logged in on a connection from
// a server on the loopback interface, in a game with "bob" that it offered. The first byte picks
// the colour (even: bob agreed and we play White; odd: we accepted and play Black); the rest is
// what the server sends, read by the connection's own reader and handed to the document. Nothing
// a server sends leaves an unsound board, or a log that does not replay to it.
#include <netinet/in.h>
#include <sys/socket.h>

#include "net/net_socket.h"
#include "support/document.h"

namespace {

// The server's end: one listening socket for the process, one accepted connection per input.
class Listener {
public:
    Listener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        fuzz::Require(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                          ::listen(m_fd, 4) == 0,
                      "no loopback port to listen on");
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    std::uint16_t Port() const { return m_port; }
    int Accept() const { return ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC); }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

const Listener& Server() {
    static const Listener* listener = new Listener;
    return *listener;
}

void SendAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return;
        data += sent;
        size -= std::size_t(sent);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Document document;
    NetSocketOptions options;
    options.port = Server().Port();
    options.showNotice = [](const std::string&) {};
    auto socket = std::make_unique<CNetSocket>(nullptr, options);
    fuzz::Require(socket->Connect("127.0.0.1"), "the loopback connection fails");
    const int peer = Server().Accept();
    fuzz::Require(peer >= 0, "the loopback connection is not accepted");

    Chess& chess = *document.chess;
    chess.AdoptConnection(std::move(socket), "me", {"bob(0)1"});
    document.frame.offerAnswer = data[0] % 2 == 0 ? IDNET_AGREED : IDNET_ACCEPTED;
    chess.OfferGame("bob");

    // The server's bytes, then its end of the connection.
    SendAll(peer, data + 1, size - 1);
    ::shutdown(peer, SHUT_WR);
    for (int pass = 0; pass < 10000 && chess.GetSocket(); ++pass) chess.GetSocket()->Service();
    ::close(peer);

    fuzz::RequireSoundBoard(chess.GetBoard());
    fuzz::RequireLogGivesBoard(chess);
    return 0;
}
