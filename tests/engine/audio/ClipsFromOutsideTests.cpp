#include "engine/audio/AudioClip.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/FileSystem.h"
#include "tests/kit/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <fstream>
#include <functional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define TINTROVE_LEAK_CHECK 1
#endif
#endif

namespace Engine {
namespace {

std::string Shipped(std::string_view address) {
    std::ifstream in(Path(BuildPaths::GeneratedAssets) / fmt::format("{}.ogg", address), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The same Ogg pages, each given to `edit` with its index and whether it is the last, and sealed again.
std::string EditPages(const std::string& bytes, const std::function<void(ogg_page&, int, bool)>& edit) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer);
    ogg_sync_wrote(&sync, long(bytes.size()));
    std::vector<ogg_page> pages;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        pages.push_back(page);
    }
    std::string edited;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        ogg_page& page = pages[index];
        edit(page, int(index), index + 1 == pages.size());
        ogg_page_checksum_set(&page);
        edited.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
        edited.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    }
    ogg_sync_clear(&sync);
    return edited;
}

void PutLittleEndian(unsigned char* at, std::uint64_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) {
        at[byte] = static_cast<unsigned char>(value >> (8 * byte));
    }
}

/// A Vorbis clip whose identification header claims `rate`, and whose last page, when given, ends at `lastGranule`.
std::string WithRate(const std::string& bytes, std::uint32_t rate, std::optional<ogg_int64_t> lastGranule = {}) {
    return EditPages(bytes, [&](ogg_page& page, int index, bool isLast) {
        if (index == 0) {
            PutLittleEndian(page.body + 12, rate, 4); // after the packet type, "vorbis", the version and the channels
        }
        if (isLast && lastGranule) {
            PutLittleEndian(page.header + 6, std::uint64_t(*lastGranule), 8);
        }
    });
}

/// A mono 16-bit wave file of `frames` frames of silence at `rate`.
std::string Wave(std::uint32_t rate, std::uint32_t frames) {
    std::string bytes(44 + 2 * frames, '\0');
    auto* at = reinterpret_cast<unsigned char*>(bytes.data());
    std::copy_n("RIFF", 4, bytes.data());
    PutLittleEndian(at + 4, 36 + 2 * frames, 4);
    std::copy_n("WAVEfmt ", 8, bytes.data() + 8);
    PutLittleEndian(at + 16, 16, 4);
    PutLittleEndian(at + 20, 1, 2); // integer samples
    PutLittleEndian(at + 22, 1, 2); // one channel
    PutLittleEndian(at + 24, rate, 4);
    PutLittleEndian(at + 28, std::uint64_t(rate) * 2, 4);
    PutLittleEndian(at + 32, 2, 2);
    PutLittleEndian(at + 34, 16, 2);
    std::copy_n("data", 4, bytes.data() + 36);
    PutLittleEndian(at + 40, 2 * frames, 4);
    return bytes;
}

/// Why the clip is refused, or nothing when it loads.
std::optional<std::string> Refusal(const Path& file) {
    try {
        AudioClip{file};
        return std::nullopt;
    } catch (const FormatError& error) {
        return error.what();
    }
}

TEST(ClipsFromOutside, ThatClaimARateNoSoundHasAreRefusedInOneLine) {
    const Kit::TemporaryFolder folder;
    const std::string win = Shipped("audio/board/win");
    const struct {
        std::string name;
        std::string bytes;
        std::optional<int> rate; // when it loads
    } cases[] = {
        // Four seconds by its granules, and 32 GB once decoded.
        {"vorbis-2GHz.ogg", WithRate(win, 2'000'000'000, 8'000'000'000), {}},
        {"vorbis-4GHz.ogg", WithRate(win, 4'000'000'000), {}},
        {"vorbis-192kHz.ogg", WithRate(win, 192'000), 192'000},
        {"wave-2GHz.wav", Wave(2'000'000'000, 64), {}},
        {"wave-192kHz.wav", Wave(192'000, 64), 192'000},
        {"wave-192001Hz.wav", Wave(192'001, 64), {}},
    };
    for (const auto& [name, bytes, rate] : cases) {
        SCOPED_TRACE(name);
        const Path file = folder.Write(name, bytes);
        const std::optional<std::string> refusal = Refusal(file);
        if (rate) {
            EXPECT_EQ(refusal, std::nullopt);
            if (!refusal) {
                EXPECT_EQ(AudioClip(file).SampleRate(), *rate);
            }
            continue;
        }
        ASSERT_TRUE(refusal) << "it loads as " << AudioClip(file).Length() << " s";
        EXPECT_TRUE(refusal->starts_with(file.string() + ": ")) << *refusal;
        EXPECT_EQ(refusal->find('\n'), std::string::npos) << *refusal;
        EXPECT_NE(refusal->find("sample rate"), std::string::npos) << *refusal;
    }
}

TEST(ClipsFromOutside, DamagedOnesAreRefusedWithoutLeakingWhatWasOpenedForThem) {
    const Kit::TemporaryFolder folder;
    int refused = 0;
    int count = 0;
    const auto load = [&](const std::string& bytes) {
        const Path file = folder.Write(fmt::format("{}.ogg", count++), bytes);
        const std::optional<std::string> refusal = Refusal(file);
        refused += refusal.has_value();
        if (refusal) {
            EXPECT_EQ(refusal->find('\n'), std::string::npos) << *refusal;
        }
    };
    // A clip of one page, and one of several, cut at every point and with a byte changed here and there, so that the
    // headers, the first page of sound and the last all come apart.
    for (const std::string_view address : {"audio/board/lock-hit", "audio/board/key"}) {
        const std::string bytes = Shipped(address);
        for (std::size_t cut = 0; cut < bytes.size(); cut += bytes.size() / 24) {
            load(bytes.substr(0, cut));
        }
        for (std::size_t at = 0; at < bytes.size(); at += bytes.size() / 24) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(~damaged[at]);
            load(damaged);
        }
        load(WithRate(bytes, 0));
    }
    EXPECT_GT(refused, count / 3);
#ifdef TINTROVE_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "what was set up for a refused clip is lost";
#endif
}

TEST(ClipsFromOutside, ARefusedClipIsRefusedFromMemoryUntilItsFileChanges) {
    const Kit::TemporaryFolder folder;
    const std::string whole = Shipped("audio/board/win");
    const std::string damaged = WithRate(whole, 0);
    ASSERT_EQ(damaged.size(), whole.size());
    const Path file = folder.Write("clip.ogg", damaged);
    const std::optional<std::string> refusal = Refusal(file);
    ASSERT_TRUE(refusal);

    // Whole again, with the size and time that the refused one had: the file is not read again.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file);
    folder.Write("clip.ogg", whole);
    std::filesystem::last_write_time(file, written);
    EXPECT_EQ(Refusal(file), refusal);

    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    EXPECT_EQ(Refusal(file), std::nullopt) << "read again once it has changed";
}

} // namespace
} // namespace Engine
