/*
 * Lists a folder's MP3 files and keeps one randomly drawn track after another going through the
 * backend. Starting or stopping moves m_token on, and each track's end callback carries the token
 * it was started with, so OnTrackEnd can tell the current track's notice from a late one. The
 * fields have no lock, so the callback touches none of them: it holds its own copy of the poster,
 * and OnTrackEnd must run on the thread that uses the player.
 */
#include "platform/audio/music_player.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/res/fold_case.h"
#include "platform/res/path_resolve.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> FindFolder(std::string_view folder, const std::string& base) {
    auto root = ResolvePath(folder.empty() ? std::string_view(".") : folder, base);
    std::error_code ec;
    if (!root || !fs::is_directory(*root, ec)) return std::nullopt;
    return root;
}

}  // namespace

std::vector<std::string> ListMusicFiles(std::string_view folder, const std::string& base) {
    std::vector<std::string> files;
    const auto root = FindFolder(folder, base);
    if (!root) return files;
    std::error_code ec;
    // Folder links are not followed, so a link loop cannot make the walk endless.
    fs::recursive_directory_iterator it(*root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (EqualsNoCase(p.extension().string(), ".mp3") && it->is_regular_file(ec))
            files.push_back(p.string());
    }
    // Directory order is unspecified; sorting makes a given draw pick the same track for the same
    // files.
    std::sort(files.begin(), files.end());
    return files;
}

MusicPlayer::MusicPlayer(std::unique_ptr<MusicBackend> backend, TrackEndPoster poster, RandomSource random)
    : m_backend(std::move(backend)), m_poster(std::move(poster)), m_random(std::move(random)) {}

void MusicPlayer::SetTracks(std::vector<std::string> tracks) {
    m_tracks = std::move(tracks);
}

MusicStatus MusicPlayer::PlayFolder(std::string_view folder, const std::string& base) {
    SetTracks(ListMusicFiles(folder, base));
    const MusicStatus status = PlayRandomTrack();
    // An empty list has two causes, so the folder is looked up again to tell a missing one from
    // one without MP3 files.
    if (status == MusicStatus::NoTracks && !FindFolder(folder, base)) return m_status = MusicStatus::NoFolder;
    return status;
}

MusicStatus MusicPlayer::PlayRandomTrack() {
    ++m_token;  // whatever played before is no longer ours to follow
    m_playing.clear();
    if (!m_backend || !m_backend->IsAvailable()) return m_status = MusicStatus::NoDevice;
    if (m_tracks.empty()) {
        // SetTracks leaves the old track playing, so an empty new list has to silence it here.
        m_backend->Stop();
        return m_status = MusicStatus::NoTracks;
    }
    const std::size_t count = m_tracks.size();
    const int drawn = m_random ? m_random() : 0;
    // Negative draws are folded without overflow, even for the lowest int: -7 becomes 6, which
    // with 4 tracks is index 2.
    const std::size_t first = std::size_t(drawn < 0 ? -(drawn + 1) : drawn) % count;
    for (std::size_t attempt = 0; attempt < count; ++attempt) {
        const std::size_t index = (first + attempt) % count;
        // A fresh token per attempt keeps a notice from a failed track from passing as the next
        // one's.
        const std::uint64_t token = ++m_token;
        auto finished = [poster = m_poster, token] {
            if (poster) poster(token);
        };
        if (m_backend->Play(m_tracks[index], std::move(finished))) {
            m_playing = m_tracks[index];
            return m_status = MusicStatus::Playing;
        }
    }
    return m_status = MusicStatus::Unplayable;
}

void MusicPlayer::Stop() {
    ++m_token;
    m_playing.clear();
    if (m_backend) m_backend->Stop();
    if (m_status == MusicStatus::Playing) m_status = MusicStatus::Stopped;
}

void MusicPlayer::OnTrackEnd(std::uint64_t token) {
    // After every track has failed, m_token still equals the last attempt's token, so the status
    // must be checked too.
    if (token != m_token || m_status != MusicStatus::Playing) return;
    PlayRandomTrack();
}

}  // namespace plat
