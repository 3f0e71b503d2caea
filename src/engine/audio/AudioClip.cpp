#include "engine/audio/AudioClip.h"

#include "engine/core/Finally.h"
#include "engine/core/PerRun.h"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <unordered_map>

namespace Engine {
namespace {

constexpr std::int64_t LongestSeconds = 3600;
/// Above any sound that the game ships, and with `LongestSeconds` it bounds what decoding a clip can ask for: a file
/// that claims more would have a few seconds of it take gigabytes.
constexpr int HighestRate = 192000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& file, SF_INFO& info) {
    return {sf_open(file.c_str(), SFM_READ, &info), sf_close};
}

/// What a sound file's head says, or why it is refused, and the file as it was when it was read.
struct Head {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    SF_INFO info{};
    std::optional<std::string> refusal;
};

/// The heads of the files read so far, and the refusals: each scene loads its clips again, and each head means reading
/// the file's first and last pages. One small entry a file, however often it is loaded.
struct Heads {
    std::unordered_map<std::string, Head> byFile;
};

/// The file's size and time, or nothing when they cannot be read.
std::optional<Head> Stamp(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::directory_entry entry(file, error);
    Head head;
    head.size = error ? 0 : entry.file_size(error);
    head.written = error ? std::filesystem::file_time_type() : entry.last_write_time(error);
    return error ? std::nullopt : std::optional(head);
}

/// Owns what libvorbis and libogg set up for reading an Ogg Vorbis file's head.
struct VorbisHead {
    VorbisHead() {
        ogg_sync_init(&sync);
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    VorbisHead(const VorbisHead&) = delete;
    VorbisHead& operator=(const VorbisHead&) = delete;
    ~VorbisHead() {
        if (hasStream) {
            ogg_stream_clear(&stream);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        ogg_sync_clear(&sync);
    }

    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool hasStream = false;
    vorbis_info info{};
    vorbis_comment comment{};
};

/// Feeds the next bytes of the file to `sync`; false at its end.
bool Feed(ogg_sync_state& sync, std::FILE& stream) {
    constexpr long Chunk = 16384;
    char* buffer = ogg_sync_buffer(&sync, Chunk);
    const std::size_t read = std::fread(buffer, 1, Chunk, &stream);
    ogg_sync_wrote(&sync, static_cast<long>(read));
    return read > 0;
}

/// The granule position of the file's last page of stream `serial`, or nothing when that page does not end the stream,
/// as in a file that was cut short.
std::optional<ogg_int64_t> LastGranule(std::FILE& stream, long serial) {
    // A page is at most 65,307 bytes long.
    constexpr long Tail = 65536 + 27 + 255;
    if (std::fseek(&stream, 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long size = std::ftell(&stream);
    if (size < 0 || std::fseek(&stream, std::max(0L, size - Tail), SEEK_SET) != 0) {
        return std::nullopt;
    }
    ogg_sync_state sync{};
    ogg_sync_init(&sync);
    const Finally cleared([&] { ogg_sync_clear(&sync); });
    while (Feed(sync, stream)) {
    }
    std::optional<ogg_int64_t> last;
    bool ends = false;
    ogg_page page;
    for (long step = 0; (step = ogg_sync_pageseek(&sync, &page)) != 0;) {
        if (step > 0 && ogg_page_serialno(&page) == serial && ogg_page_granulepos(&page) >= 0) {
            last = ogg_page_granulepos(&page);
            ends = ogg_page_eos(&page) != 0;
        }
    }
    return ends ? last : std::nullopt;
}

/// The head of an Ogg Vorbis file of one stream, from its three header packets, its first page of sound and its last
/// page, without setting up the decoder, which costs many times as much. The length counts, as the sound library
/// does, from the first sample that the stream's granule positions give. Nothing for any other file, or for one that
/// is not whole: the sound library reads those. Throws `FormatError` for a Vorbis stream whose headers cannot be read,
/// which the sound library would refuse too, leaking what it set up for it.
std::optional<SF_INFO> ReadVorbisHead(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) {
        return std::nullopt;
    }
    VorbisHead head;
    int headers = 0;
    bool isVorbis = false;
    const auto other = [&]() -> std::optional<SF_INFO> {
        if (isVorbis && headers < 3) {
            throw FormatError("{}: its Vorbis headers are damaged or cut short", file.string());
        }
        return std::nullopt;
    };
    // The samples of the complete packets on the first page of sound, counted as the decoder gives them out.
    ogg_int64_t duration = 0;
    int lastBlock = -1;
    ogg_page page;
    while (true) {
        if (ogg_sync_pageout(&head.sync, &page) != 1) {
            if (!Feed(head.sync, *stream)) {
                return other();
            }
            continue;
        }
        if (!head.hasStream) {
            if (!ogg_page_bos(&page) || ogg_stream_init(&head.stream, ogg_page_serialno(&page)) != 0) {
                return other();
            }
            head.hasStream = true;
        }
        // Another stream in the same file: the sound library reads those.
        if (ogg_page_serialno(&page) != head.stream.serialno || ogg_stream_pagein(&head.stream, &page) != 0) {
            return std::nullopt;
        }
        ogg_packet packet;
        for (int got = 0; (got = ogg_stream_packetout(&head.stream, &packet)) != 0;) {
            if (got < 0) {
                return other();
            }
            if (headers < 3) {
                isVorbis = isVorbis || (headers == 0 && packet.bytes >= 7 &&
                                        std::string_view(reinterpret_cast<const char*>(packet.packet), 7) ==
                                            std::string_view("\x01vorbis", 7));
                if (vorbis_synthesis_headerin(&head.info, &head.comment, &packet) != 0) {
                    return other();
                }
                ++headers;
                continue;
            }
            const long block = vorbis_packet_blocksize(&head.info, &packet);
            if (block < 0) {
                return other();
            }
            if (lastBlock >= 0) {
                duration += (lastBlock >> 2) + (block >> 2);
            }
            lastBlock = static_cast<int>(block);
        }
        if (headers == 3 && lastBlock >= 0 && ogg_page_granulepos(&page) >= 0) {
            break;
        }
    }
    // A stream that begins part of the way into its sound, as a cut from a longer one does. A last page may end the
    // sound short of what its packets hold, which a short clip's only page does.
    const ogg_int64_t firstGranule = ogg_page_granulepos(&page);
    const ogg_int64_t start = std::max<ogg_int64_t>(firstGranule - duration, 0);
    const std::optional<ogg_int64_t> last = LastGranule(*stream, head.stream.serialno);
    if (!last || *last < start || head.info.channels <= 0 || head.info.rate <= 0) {
        return std::nullopt;
    }
    SF_INFO info{};
    info.frames = *last - start;
    // Past what an `int` holds, it is refused as too high all the same.
    info.samplerate = static_cast<int>(std::min<long>(head.info.rate, std::numeric_limits<int>::max()));
    info.channels = head.info.channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    info.seekable = 1;
    return info;
}

/// Throws `FormatError` for a file that is no sound that the game can play.
SF_INFO ReadSound(const std::filesystem::path& file) {
    SF_INFO info{};
    if (const std::optional<SF_INFO> vorbis = ReadVorbisHead(file)) {
        info = *vorbis;
    } else if (!Open(file, info)) {
        throw FormatError("{}: {}", file.string(), sf_strerror(nullptr));
    }
    if (info.samplerate > HighestRate) {
        throw FormatError("{}: a sample rate of {} Hz, above the {} Hz that a clip may have", file.string(),
                          info.samplerate, HighestRate);
    }
    // A file that was cut short reports an endless length.
    if (info.channels > 2 || info.frames > LongestSeconds * info.samplerate) {
        throw FormatError("{}: not a whole sound of one or two channels", file.string());
    }
    return info;
}

/// A file that was refused is refused again, without reading it, until it changes.
SF_INFO ReadHead(const std::filesystem::path& file) {
    const std::optional<Head> stamp = Stamp(file);
    auto& heads = PerRun<Heads>().byFile;
    const auto known = heads.find(file.string());
    const bool isKnown =
        stamp && known != heads.end() && known->second.size == stamp->size && known->second.written == stamp->written;
    Head head = isKnown ? known->second : stamp.value_or(Head{});
    if (!isKnown) {
        try {
            head.info = ReadSound(file);
        } catch (const FormatError& error) {
            head.refusal = error.what();
        }
        if (stamp) {
            heads[file.string()] = head;
        }
    }
    if (head.refusal) {
        throw FormatError(*head.refusal);
    }
    return head.info;
}

} // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    const SF_INFO info = ReadHead(_file);
    _frames = info.frames;
    _sampleRate = info.samplerate;
    _channels = info.channels;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(_frames * _channels));
    Reader(*this, 0).Read(samples);
    return samples;
}

struct AudioClip::Reader::File {
    SoundFile handle{nullptr, sf_close};
};

AudioClip::Reader::Reader(const AudioClip& clip, std::int64_t frame)
    : _frames(clip._frames), _channels(clip._channels), _file(std::make_unique<File>()) {
    SF_INFO info{};
    _file->handle = Open(clip._file, info);
    if (info.channels != _channels) {
        _file->handle.reset();
    }
    Seek(frame);
}

AudioClip::Reader::~Reader() = default;

void AudioClip::Reader::Seek(std::int64_t frame) {
    _frame = std::clamp<std::int64_t>(frame, 0, _frames);
    if (_file->handle && sf_seek(_file->handle.get(), _frame, SEEK_SET) != _frame) {
        _file->handle.reset();
    }
}

std::int64_t AudioClip::Reader::Read(std::span<std::int16_t> samples) {
    const std::int64_t frames = std::min<std::int64_t>(std::ssize(samples) / _channels, _frames - _frame);
    std::int64_t read = 0;
    if (_file->handle && frames > 0) {
        read = std::max<sf_count_t>(sf_readf_short(_file->handle.get(), samples.data(), frames), 0);
    }
    std::fill(samples.begin() + read * _channels, samples.begin() + frames * _channels, std::int16_t{0});
    if (read < frames) {
        _file->handle.reset(); // What follows a failed read is no longer where the clip says.
    }
    _frame += frames;
    return frames;
}

} // namespace Engine
