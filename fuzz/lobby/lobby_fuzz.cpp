// The server's side of the wire: what clients send, read with the server's limits and handed to
// the lobby. The input is the bytes of three connections interleaved message by message: each
// message goes to the connection its kind byte names (kind % 3; receivers ignore the kind), and
// a kind from 240 up drops that connection and opens it again. The lobby's clock moves a second
// per message. Everything the lobby sends is a message every client reads back as sent, and
// each players list it sends reads as whole lines.
#include <filesystem>

#include "net/player_lines.h"
#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_encoder.h"
#include "server/deferred_password_work.h"
#include "server/lobby.h"
#include "support/fuzz_check.h"
#include "support/work_folder.h"

namespace {

constexpr int kConnections = 3;

class CheckingOutput final : public server::LobbyOutput {
public:
    void Send(server::SessionId, const plat::WireMessage& message) override {
        const std::vector<std::uint8_t> bytes = plat::EncodeMessage(message);
        plat::WireMessage read;
        std::size_t used = 0;
        fuzz::Require(
            plat::DecodeMessage(bytes, plat::kClientWireLimits, read, &used) == plat::DecodeStatus::Message,
            "a client cannot read what the server sends");
        fuzz::Require(used == bytes.size() && read == message,
                      "a client reads another message than the server sent");
        if (message.type == 0 && !message.data.empty())
            for (const std::string& line : SplitPlayerLines(plat::WireDataToText(message.data)))
                fuzz::Require(line.back() == '0' || line.back() == '1',
                              "a players list line without its status");
    }
    void Close(server::SessionId) override {}
    void Log(const std::string&) override {}
};

// A store of no accounts for each input, so that each input runs the same way every time.
void OpenFresh(server::AccountStore& accounts) {
    const auto path = fuzz::WorkFolder() / "accounts.db";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(path.string() + suffix);
    fuzz::Require(accounts.Open(path.string()), "the account store does not open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    server::AccountStore accounts;
    OpenFresh(accounts);
    CheckingOutput output;
    server::Clock::time_point now{};
    server::LobbySettings settings;
    settings.hashCost = server::HashCost::Minimum();
    settings.news = [] { return std::string("Tournament on Sunday\nAll welcome"); };
    settings.now = [&now] { return now; };
    server::DeferredPasswordWork passwords;
    server::Lobby lobby(accounts, output, passwords, std::move(settings));
    for (int c = 0; c < kConnections; ++c) lobby.Connected(c, "10.0.0." + std::to_string(c));

    plat::WireDecoder decoder(plat::kServerWireLimits);
    decoder.Feed(std::span<const std::uint8_t>(data, size));
    plat::WireMessage message;
    while (decoder.Next(message) == plat::DecodeStatus::Message) {
        const int connection = message.kind % kConnections;
        if (message.kind >= 240) {
            lobby.Disconnected(connection);
            lobby.Connected(connection, "10.0.0." + std::to_string(connection));
        } else {
            lobby.Received(connection, message);
        }
        passwords.RunAll(lobby);
        now += std::chrono::seconds(1);
        lobby.Tick();
    }
    for (int c = 0; c < kConnections; ++c) lobby.Disconnected(c);
    return 0;
}
