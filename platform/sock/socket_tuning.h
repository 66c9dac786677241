#pragma once
// Options every connected game socket gets, on both ends of the connection.

namespace plat {

// No delay for small interactive messages, and keepalive probes: the protocol has no ping, so a
// peer that vanished without a word is found this way.
void TuneStreamSocket(int fd);

}  // namespace plat
