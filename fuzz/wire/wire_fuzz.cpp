// The client's reader of the game's wire: messages back to back, in pieces of any size. The same
// bytes read whole and read in small pieces give the same messages and the same end; every
// message read writes back as bytes that read to it again, and passes through CMessage intact.
#include <vector>

#include "net/message.h"
#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_encoder.h"
#include "support/fuzz_check.h"

namespace {

struct Reading {
    std::vector<plat::WireMessage> messages;
    plat::DecodeStatus end = plat::DecodeStatus::NeedMore;
};

Reading ReadInPieces(std::span<const std::uint8_t> bytes, std::size_t piece) {
    plat::WireDecoder decoder(plat::kClientWireLimits);
    Reading reading;
    for (std::size_t pos = 0; pos < bytes.size(); pos += piece) {
        decoder.Feed(bytes.subspan(pos, std::min(piece, bytes.size() - pos)));
        plat::WireMessage message;
        while ((reading.end = decoder.Next(message)) == plat::DecodeStatus::Message)
            reading.messages.push_back(message);
        if (reading.end == plat::DecodeStatus::Error) break;
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const Reading whole = ReadInPieces(bytes, size == 0 ? 1 : size);
    const Reading pieces = ReadInPieces(bytes, 1 + size % 7);
    fuzz::Require(whole.messages == pieces.messages, "pieces read other messages than the whole");
    fuzz::Require(whole.end == pieces.end, "pieces end otherwise than the whole");

    for (const plat::WireMessage& message : whole.messages) {
        fuzz::Require(
            message.count > 0 ? message.data.size() == std::size_t(message.count) : message.data.empty(),
            "data does not match its count");
        const std::vector<std::uint8_t> written = plat::EncodeMessage(message);
        plat::WireMessage again;
        std::size_t used = 0;
        fuzz::Require(plat::DecodeMessage(written, plat::kClientWireLimits, again, &used) ==
                          plat::DecodeStatus::Message,
                      "a written message does not read back");
        fuzz::Require(used == written.size() && again == message, "a written message reads back otherwise");

        const CMessage cmessage = CMessage::FromWire(message);
        plat::WireMessage expected = message;
        if (expected.count < 0) expected.count = 0;
        fuzz::Require(cmessage.ToWire() == expected, "a message changes on its way through CMessage");
        fuzz::Require(cmessage.Text() == plat::WireDataToText(message.data), "CMessage reads another text");
    }
    return 0;
}
