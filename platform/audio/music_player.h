#pragma once
// Background music: the MP3 files of a folder, one random track after
// another. A finished track is announced through the poster (from whatever
// thread the backend uses) with a token; the UI thread hands the token back to
// OnTrackEnd, which starts the next random track. Tokens of tracks that were
// stopped or replaced meanwhile are ignored, so a late notice never starts a
// second track.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/music_backend.h"

namespace plat {

enum class MusicStatus {
    Stopped,  // nothing asked to play, or stopped
    Playing,
    NoDevice,    // no audio device: silent
    NoFolder,    // the music folder cannot be found: silent
    NoTracks,    // no MP3 file to play: silent
    Unplayable,  // every track failed to open or play: silent until new tracks come
};

// Every "*.mp3" file (any letter case) in the folder's tree, in path order.
// The folder may be a stored path ("MP3\GUITAR\", any case), relative to base.
// Nothing when it cannot be found.
std::vector<std::string> ListMusicFiles(std::string_view folder, const std::string& base);

class MusicPlayer {
public:
    using TrackEndPoster = std::function<void(std::uint64_t token)>;
    // Like the C library's rand(): any non-negative int.
    using RandomSource = std::function<int()>;

    MusicPlayer(std::unique_ptr<MusicBackend> backend, TrackEndPoster poster, RandomSource random);

    // Replaces the list of tracks; what plays goes on until the next choice.
    void SetTracks(std::vector<std::string> tracks);
    // ListMusicFiles(folder, base) as the new list, then a random track;
    // NoFolder (and silence) when the folder cannot be found.
    MusicStatus PlayFolder(std::string_view folder, const std::string& base);
    // Track random() % count replaces what plays. A track that fails is
    // followed by the next ones of the list, each tried once.
    MusicStatus PlayRandomTrack();
    void Stop();
    void OnTrackEnd(std::uint64_t token);

    MusicStatus Status() const { return m_status; }
    const std::vector<std::string>& Tracks() const { return m_tracks; }
    // The playing track's path; empty when nothing plays.
    const std::string& CurrentTrack() const { return m_playing; }

private:
    std::unique_ptr<MusicBackend> m_backend;
    TrackEndPoster m_poster;
    RandomSource m_random;
    std::vector<std::string> m_tracks;
    std::string m_playing;
    std::uint64_t m_token = 0;
    MusicStatus m_status = MusicStatus::Stopped;
};

}  // namespace plat
