#include "standins/Common/StoreLog.h"

#include "engine/core/Finally.h"

#include <array>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StandIns {
namespace {

using Engine::Path;

// The log's layout. Its header and each frame's header hold big-endian numbers; the checksums run over 32-bit words in
// the order that the magic number names.
constexpr std::uint32_t LittleEndianMagic = 0x377f0682;
constexpr std::uint32_t BigEndianMagic = 0x377f0683;
constexpr std::uint32_t FormatVersion = 3007000;
constexpr std::size_t LogHeaderSize = 32;
constexpr std::size_t FrameHeaderSize = 24;
constexpr std::uint32_t SmallestPage = 512;
constexpr std::uint32_t LargestPage = 65536;

// The index's layout: two copies of its header, in the machine's own byte order, then how far the log has been copied
// into the file.
constexpr std::size_t IndexHeaderSize = 48;
constexpr std::size_t IndexChecksumAt = 40;
constexpr std::size_t CopiedFramesAt = 2 * IndexHeaderSize;

using Bytes = std::vector<unsigned char>;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[3]) << 24 | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[1]) << 8 | bytes[0];
}

std::uint32_t Native(const unsigned char* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct Checksum {
    std::uint32_t First = 0;
    std::uint32_t Second = 0;

    bool operator==(const Checksum&) const = default;

    /// Goes on over `size` bytes, a multiple of 8, read as words by `word`.
    template <class Word>
    void Add(const unsigned char* bytes, std::size_t size, Word word) {
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            First += word(bytes + at) + Second;
            Second += word(bytes + at + 4) + First;
        }
    }
};

/// A file opened to be read, which never waits: what is no regular file has no size.
class Reader {
public:
    explicit Reader(const Path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat status{};
        if (_descriptor >= 0 && fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            _size = static_cast<std::uintmax_t>(status.st_size);
        }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

    std::optional<std::uintmax_t> Size() const { return _size; }

    /// Whether all of `into` could be read from `offset`.
    bool ReadAt(std::uintmax_t offset, Bytes& into) const {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t count =
                pread(_descriptor, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(count);
        }
        return true;
    }

private:
    int _descriptor;
    std::optional<std::uintmax_t> _size;
};

std::string_view KindOf(std::filesystem::file_type type) {
    return type == std::filesystem::file_type::directory ? "a folder" : "not a file";
}

/// What the index says of the log.
struct Index {
    std::uint32_t Frames = 0;
    std::uint32_t PageSize = 0;
    Checksum Last;
    std::array<unsigned char, 8> Salt{};
    std::uint32_t CopiedFrames = 0;
};

struct IndexRead {
    std::optional<Index> Known;
    std::optional<std::string> Damage;
};

std::optional<Index> ReadHeader(const unsigned char* header) {
    Checksum sum;
    sum.Add(header, IndexChecksumAt, Native);
    const bool isInitialised = header[12] == 1;
    if (Native(header) != FormatVersion || !isInitialised ||
        sum != Checksum{Native(header + IndexChecksumAt), Native(header + IndexChecksumAt + 4)}) {
        return std::nullopt;
    }
    Index index;
    std::uint16_t pageSize = 0;
    std::memcpy(&pageSize, header + 14, sizeof pageSize);
    // A page of 65536 bytes does not fit in its 16 bits, and is written as 1.
    index.PageSize = (pageSize & 0xfe00u) + ((pageSize & 1u) << 16);
    index.Frames = Native(header + 16);
    index.Last = {Native(header + 24), Native(header + 28)};
    std::memcpy(index.Salt.data(), header + 32, index.Salt.size());
    return index;
}

IndexRead ReadIndex(const Path& path) {
    std::error_code missing;
    const auto status = std::filesystem::status(path, missing);
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        return {};
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return {std::nullopt, fmt::format("It is {}.", KindOf(status.type()))};
    }
    const Reader file(path);
    Bytes bytes(CopiedFramesAt + 4);
    // One that the database has only begun to make, blank or short, says nothing yet; so does one that cannot be read,
    // which the database will then refuse itself.
    if (!file.Size() || *file.Size() < CopiedFramesAt || !file.ReadAt(0, bytes)) {
        return {};
    }
    const auto isBlank = [&](std::size_t from) {
        return std::all_of(bytes.begin() + from, bytes.begin() + from + IndexHeaderSize, [](auto b) { return b == 0; });
    };
    // The database writes the second copy of the header, then the first, so that a kill leaves one of them whole, or
    // one blank when it first makes them.
    std::optional<Index> index = ReadHeader(bytes.data());
    if (!index) {
        index = ReadHeader(bytes.data() + IndexHeaderSize);
    }
    if (!index) {
        return isBlank(0) || isBlank(IndexHeaderSize) ? IndexRead{}
                                                      : IndexRead{std::nullopt, "Neither copy of its header is sound."};
    }
    if (*file.Size() >= CopiedFramesAt + 4) {
        index->CopiedFrames = std::min(index->Frames, Native(bytes.data() + CopiedFramesAt));
    }
    return {index, std::nullopt};
}

} // namespace

LogReport CheckLog(const Path& database) {
    LogReport report;
    const IndexRead index = ReadIndex(database.string() + "-shm");
    report.IndexDamage = index.Damage;
    // Frames that the log alone holds: the database copies them into its file over time.
    const std::uint32_t owed = index.Known ? index.Known->Frames - index.Known->CopiedFrames : 0;
    const auto lacks = [&](std::string_view what) {
        report.LogDamage = fmt::format("{}, though the store committed {} frames to it.", what, index.Known->Frames);
        report.CommittedFrames = 0;
        return report;
    };

    const Path path = database.string() + "-wal";
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        return owed > 0 ? lacks("It is missing") : report;
    }
    const auto status = std::filesystem::status(path, missing);
    if (status.type() != std::filesystem::file_type::regular) {
        report.LogDamage = fmt::format("It is {}.", KindOf(status.type()));
        return report;
    }
    const Reader file(path);
    if (!file.Size()) {
        // It cannot be opened: the database will say so.
        return report;
    }
    const std::uintmax_t size = *file.Size();
    if (size == 0) {
        return owed > 0 ? lacks("It is empty") : report;
    }
    Bytes header(LogHeaderSize);
    if (size < LogHeaderSize || !file.ReadAt(0, header)) {
        report.LogDamage = fmt::format("It is cut to {} bytes.", size);
        return report;
    }
    const std::uint32_t magic = BigEndian(header.data());
    const std::uint32_t pageSize = BigEndian(header.data() + 8);
    const auto word = magic == BigEndianMagic ? BigEndian : LittleEndian;
    Checksum sum;
    sum.Add(header.data(), 24, word);
    if ((magic != LittleEndianMagic && magic != BigEndianMagic) || BigEndian(header.data() + 4) != FormatVersion ||
        pageSize < SmallestPage || pageSize > LargestPage || (pageSize & (pageSize - 1)) != 0 ||
        sum != Checksum{BigEndian(header.data() + 24), BigEndian(header.data() + 28)}) {
        report.LogDamage = "Its header is damaged.";
        return report;
    }
    const std::array<unsigned char, 8> salt = {header[16], header[17], header[18], header[19],
                                               header[20], header[21], header[22], header[23]};
    if (index.Known && index.Known->Frames == 0) {
        // The log begins again with the next write: what it holds now is all in the file.
        return report;
    }

    // The sound frames at its head, as the database walks them, up to the last one that the index names.
    const std::uintmax_t frameSize = FrameHeaderSize + pageSize;
    const std::uintmax_t whole = (size - LogHeaderSize) / frameSize;
    const std::uintmax_t frames = index.Known ? std::min<std::uintmax_t>(whole, index.Known->Frames) : whole;
    Bytes frame(frameSize);
    std::uintmax_t sound = 0;
    Checksum atCommit;
    for (std::uintmax_t number = 1; number <= frames; ++number) {
        const bool isRead = file.ReadAt(LogHeaderSize + (number - 1) * frameSize, frame);
        sum.Add(frame.data(), 8, word);
        sum.Add(frame.data() + FrameHeaderSize, pageSize, word);
        if (!isRead || BigEndian(frame.data()) == 0 || !std::equal(salt.begin(), salt.end(), frame.begin() + 8) ||
            sum != Checksum{BigEndian(frame.data() + 16), BigEndian(frame.data() + 20)}) {
            break;
        }
        sound = number;
        if (BigEndian(frame.data() + 4) != 0) {
            report.CommittedFrames = static_cast<std::uint32_t>(number);
            atCommit = sum;
        }
    }
    if (!index.Known) {
        // What follows was never committed, as far as anyone can tell: the database too stops there.
        return report;
    }

    const auto damaged = [&](std::string_view what) {
        const std::uint32_t committed = report.CommittedFrames;
        lacks(what);
        Bytes head(LogHeaderSize + committed * frameSize);
        if (committed > 0 && file.ReadAt(0, head)) {
            report.SoundHead.assign(head.begin(), head.end());
            report.CommittedFrames = committed;
        }
        return report;
    };
    if (index.Known->Salt != salt || index.Known->PageSize != pageSize) {
        return damaged("Its header is that of another round of writes");
    }
    if (whole < index.Known->Frames) {
        return damaged(fmt::format("It holds {} whole frames", whole));
    }
    if (sound < index.Known->Frames) {
        return damaged(fmt::format("Its frame {} is damaged", sound + 1));
    }
    if (report.CommittedFrames != index.Known->Frames || atCommit != index.Known->Last) {
        return damaged("Its last frame is not the one that the store committed last");
    }
    return report;
}

} // namespace StandIns
