/*
 * Encrypts and authenticates values with a secret key kept in a file. Load has to succeed first,
 * reading the key or creating it on request; until then Seal and Unseal return nothing. A sealed
 * value is the magic, a random nonce and the libsodium box, and Unseal takes them apart in that
 * order. The key stays in m_key until Unload or the destructor wipes it.
 */
#include "platform/store/value_protector.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

// Leads every sealed value and is compared by Unseal, so changing it makes values already stored
// unreadable.
constexpr std::uint8_t kMagic[4] = {'K', 'V', 'P', '1'};

static_assert(crypto_secretbox_KEYBYTES == 32);

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// write may take only part of the data, so the loop goes on from where it stopped and repeats a
// call interrupted by a signal.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// Reads exactly `size` bytes of a regular file; false for any other length.
bool ReadExactly(const std::string& path, std::uint8_t* out, std::size_t size, std::string* error) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        SetError(error, "cannot read " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) == size;
    std::size_t got = 0;
    while (ok && got < size) {
        const ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        // Zero here means the file ended before the size fstat reported, which counts as failure
        // just like a read error.
        if (n <= 0)
            ok = false;
        else
            got += std::size_t(n);
    }
    ::close(fd);
    if (!ok) SetError(error, path + " is not a key file");
    return ok;
}

}  // namespace

ValueProtector::~ValueProtector() {
    Unload();
}

void ValueProtector::Unload() {
    // Unlike a plain memset, sodium_memzero is not dropped by the optimiser when the memory is not
    // read again.
    sodium_memzero(m_key.data(), m_key.size());
    m_loaded = false;
}

bool ValueProtector::Load(const std::string& keyPath, bool create, std::string* error) {
    // Cleared first, so a failed Load leaves the object unloaded even if an earlier key was in
    // use.
    m_loaded = false;
    if (sodium_init() < 0) {
        SetError(error, "the cryptography library cannot start");
        return false;
    }
    if (::access(keyPath.c_str(), F_OK) != 0) {
        if (!create) {
            SetError(error, "no key file " + keyPath);
            return false;
        }
        // Write the new key under a private name, then link it into place:
        // link() fails if another process got there first, and we use theirs.
        std::array<std::uint8_t, kKeyBytes> fresh{};
        randombytes_buf(fresh.data(), fresh.size());
        // The process id keeps two programs creating the key at the same moment from writing to
        // one temporary file.
        const std::string tmp = keyPath + ".new." + std::to_string(::getpid());
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        // fchmod is needed because a leftover file would keep its old mode, and fsync puts the key
        // on disk before the file gets its final name.
        const bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 && WriteAll(fd, fresh.data(), fresh.size()) &&
                             ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        sodium_memzero(fresh.data(), fresh.size());
        const bool linked = written && (::link(tmp.c_str(), keyPath.c_str()) == 0 || errno == EEXIST);
        // Saved at once because unlink may overwrite errno.
        const int linkErrno = errno;
        ::unlink(tmp.c_str());
        if (!linked) {
            SetError(error, "cannot create " + keyPath + ": " + std::strerror(written ? linkErrno : errno));
            return false;
        }
    }
    // Read back from the file even after creating it, so that when two processes race both end up
    // with the key that was linked first.
    if (!ReadExactly(keyPath, m_key.data(), m_key.size(), error)) return false;
    m_loaded = true;
    return true;
}

std::optional<std::vector<std::uint8_t>> ValueProtector::Seal(std::span<const std::uint8_t> plain) const {
    if (!m_loaded) return std::nullopt;
    // The overhead is 4 + 24 + 16 = 44 bytes, so a 10-byte value seals to 54.
    std::vector<std::uint8_t> out(sizeof kMagic + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                  plain.size());
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    std::uint8_t* nonce = out.data() + sizeof kMagic;
    // Each value needs its own nonce, since repeating one under the same key would expose the
    // contents. Sealing equal values therefore gives different bytes.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    std::uint8_t* box = nonce + crypto_secretbox_NONCEBYTES;
    static const std::uint8_t kNothing = 0;
    if (crypto_secretbox_easy(box, plain.empty() ? &kNothing : plain.data(), plain.size(), nonce,
                              m_key.data()) != 0)
        return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> ValueProtector::Unseal(std::span<const std::uint8_t> sealed) const {
    constexpr std::size_t head = sizeof kMagic + crypto_secretbox_NONCEBYTES;
    // The length test also keeps the subtractions below from wrapping; 44 bytes, an empty value,
    // is the shortest accepted.
    if (!m_loaded || sealed.size() < head + crypto_secretbox_MACBYTES) return std::nullopt;
    if (std::memcmp(sealed.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    const std::uint8_t* nonce = sealed.data() + sizeof kMagic;
    const std::size_t boxSize = sealed.size() - head;
    std::vector<std::uint8_t> plain(boxSize - crypto_secretbox_MACBYTES +
                                    1);  // +1: never a zero-sized buffer
    // Fails when the box or nonce was altered or another key sealed it, so no unauthenticated
    // bytes are returned.
    if (crypto_secretbox_open_easy(plain.data(), sealed.data() + head, boxSize, nonce, m_key.data()) != 0)
        return std::nullopt;
    // Removes the spare byte: 54 sealed bytes give a box of 26, a buffer of 11 and a value of 10.
    plain.pop_back();
    return plain;
}

}  // namespace plat
