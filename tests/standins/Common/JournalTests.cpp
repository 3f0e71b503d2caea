/*
 * Runs a journal against a disk that fails on demand, then checks what is left in its files and in
 * the log. Each test makes the folder first, then writes through a Journal or plants raw text in
 * its file; a fresh Journal("probe") stands for the next run. That run sorts what it finds: unfit
 * lines go to probe.cut, a full journal to probe.old, and what cannot be used is renamed with
 * .bad.
 */
#include "engine/core/Sealed.h"
#include "standins/Common/Journal.h"
#include "standins/Common/StandInStore.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/FailingDisk.h"

namespace StandIns {
namespace {

class JournalTest : public Kit::EngineTest {
protected:
    // The test and the platform share this one disk, so a fault armed through _disk strikes the
    // journal's own reads and writes.
    void Configure(Platform& platform) override { platform.Files = _disk = std::make_shared<Kit::FailingDisk>(); }

    /// A line as a journal writes it, with its digest.
    static std::string Line(std::string_view text) { return SealedLine(text) + '\n'; }

    std::shared_ptr<Kit::FailingDisk> _disk;
};

TEST_F(JournalTest, ALineThatTheDiskRefusesIsLostAndTheNextOnesFollowTheOlderOnes) {
    _disk->CreateDirectories(StandInStore::Folder());
    // This temporary journal ends with its statement; the one below starts a new run on the same
    // file.
    Journal("probe").Write("before");

    Journal journal("probe");
    // Past the look at the file's last line, which a journal takes before its first line of a run.
    _disk->Arm(1, 1, "probe");
    journal.Write("lost");
    EXPECT_TRUE(_disk->HasFailed());
    journal.Write("kept", {{"n", 2}});
    journal.Write("last");

    EXPECT_EQ(_disk->Read(journal.File()),
              Line(R"({"call":"before"})") + Line(R"({"call":"kept","n":2})") + Line(R"({"call":"last"})"));
}

TEST_F(JournalTest, ALineThatTheFullDiskCutsLeavesNoPieceForTheNextOneToJoin) {
    _disk->CreateDirectories(StandInStore::Folder());
    Journal journal("probe");
    journal.Write("before");
    // The text of the next line alone takes 20 bytes, so only a piece of it fits.
    _disk->FillUp(10);
    journal.Write("cut", {{"n", 1}});
    _disk->Mend();
    journal.Write("after");
    Journal("probe").Write("next run");

    EXPECT_EQ(_disk->Read(journal.File()),
              Line(R"({"call":"before"})") + Line(R"({"call":"after"})") + Line(R"({"call":"next run"})"));
}

TEST_F(JournalTest, ACutLastLineThatARunLeftIsSetAsideRatherThanJoined) {
    _disk->CreateDirectories(StandInStore::Folder());
    // Used for its File() alone; the run under test is the temporary journal below.
    const Journal journal("probe");
    _disk->Write(journal.File(), "{\"call\":\"before\"}\n{\"call\":\"cu");

    Journal("probe").Write("next");

    EXPECT_EQ(_disk->Read(journal.File()), "{\"call\":\"before\"}\n" + Line(R"({"call":"next"})"));
    // The 11 bytes of the piece are closed with a line break here.
    EXPECT_EQ(_disk->Read(StandInStore::Folder() / "probe.cut"), "{\"call\":\"cu\n");
    EXPECT_TRUE(Logged().Has("[StandIns] probe.jsonl ended in a cut line of 11 bytes, which is kept in probe.cut"));
}

TEST_F(JournalTest, ACutLastLineThatCannotBeSetAsideStandsOnItsOwnLine) {
    _disk->CreateDirectories(StandInStore::Folder());
    const Journal journal("probe");
    _disk->Write(journal.File(), "{\"call\":\"before\"}\n{\"call\":\"cu");
    // The journal is read, and then the disk has no room for the copy of its whole lines.
    _disk->Arm(1, 1, "probe.jsonl");

    Journal next("probe");
    next.Write("next");
    next.Write("then");

    EXPECT_TRUE(_disk->HasFailed());
    // The piece stays in the journal, but is closed with a line break. Without it, "next" would be
    // joined to the piece and lost with it.
    EXPECT_EQ(_disk->Read(journal.File()),
              "{\"call\":\"before\"}\n{\"call\":\"cu\n" + Line(R"({"call":"next"})") + Line(R"({"call":"then"})"));
}

TEST_F(JournalTest, LinesThatNoJournalWritesAreNamedAndSetAsideAndTheRestKept) {
    _disk->CreateDirectories(StandInStore::Folder());
    const Journal journal("probe");
    // A flipped byte, a line of another shape, one without its call, and one whose call is no text.
    _disk->Write(journal.File(), "{\"call\":\"a\"}\n{\"call\":\"b\xFF\"}\n[1,2]\n{\"cal!\":\"c\"}\n"
                                 "{\"call\":4}\n{\"call\":\"d\"}\n");
    ExpectError("[StandIns] probe.jsonl holds 4 lines that no journal writes (2, 3, 4, 5), kept in probe.cut");

    Journal("probe").Write("next");

    // The lines "a" and "d" stay although they carry no digest: such a line passes if it is an
    // object whose call is text.
    EXPECT_EQ(_disk->Read(journal.File()), "{\"call\":\"a\"}\n{\"call\":\"d\"}\n" + Line(R"({"call":"next"})"));
    EXPECT_EQ(_disk->Read(StandInStore::Folder() / "probe.cut"),
              "{\"call\":\"b\xFF\"}\n[1,2]\n{\"cal!\":\"c\"}\n{\"call\":4}\n");
    // The four lines left the journal in the run before, so this run has nothing to name and the
    // count stays 1.
    Journal("probe").Write("then");
    EXPECT_EQ(Logged().Count("no journal writes"), 1) << "named again in the next run";
}

TEST_F(JournalTest, AJournalThatCannotBeReadIsKeptAsideAndANewOneBegins) {
    _disk->CreateDirectories(StandInStore::Folder());
    const Journal journal("probe");
    // A folder in the journal's place cannot be read as a file. Its inner folder shows later that
    // it was moved whole.
    _disk->CreateDirectories(journal.File() / "inside");
    ExpectError("[StandIns] probe.jsonl cannot be read, and is kept as probe.jsonl.bad; a new one begins");

    Journal("probe").Write("next");

    EXPECT_TRUE(_disk->IsDirectory(StandInStore::Folder() / "probe.jsonl.bad" / "inside"));
    EXPECT_EQ(_disk->Read(journal.File()), Line(R"({"call":"next"})"));
}

TEST_F(JournalTest, LinesThatTheDiskRefusesAreNamedAFewTimesARun) {
    _disk->CreateDirectories(StandInStore::Folder());
    _disk->Arm(0, Kit::FailingDisk::Always, "probe");
    Journal journal("probe");
    for (int line = 0; line < 10; ++line) {
        journal.Write("lost");
    }
    // Ten losses give three named ones and a single notice about the rest, so a dead disk does not
    // flood the log.
    EXPECT_EQ(Logged().Count("[StandIns] A 'lost' is lost from probe.jsonl"), 3);
    EXPECT_EQ(Logged().Count("later losses are not named"), 1);
}

TEST_F(JournalTest, AJournalThatTheDiskCannotReadIsNamedOnceForEachSpell) {
    _disk->CreateDirectories(StandInStore::Folder());
    Journal("probe").Write("before");
    Journal journal("probe");
    // One spell is 20 refused lines in a row, written by the same journal, so its limits on naming
    // carry over from spell to spell.
    const auto spell = [&](std::string_view call) {
        _disk->Arm(0, Kit::FailingDisk::Always, "probe");
        for (int line = 0; line < 20; ++line) {
            journal.Write(call);
        }
        _disk->Mend();
    };

    spell("lost");
    EXPECT_EQ(Logged().Count("[StandIns] probe.jsonl cannot be read now"), 1);
    // A line that gets through ends the spell, which is why the next failure is named again.
    journal.Write("kept");
    spell("lost again");
    EXPECT_EQ(Logged().Count("[StandIns] probe.jsonl cannot be read now"), 2) << "a new spell is named again";
    journal.Write("last");
    // These are spells three to seven. Only the third is named, so seven spells leave three
    // messages and one notice.
    for (int more = 0; more < 5; ++more) {
        spell("lost once more");
        journal.Write("between");
    }
    EXPECT_EQ(Logged().Count("[StandIns] probe.jsonl cannot be read now"), 3);
    EXPECT_EQ(Logged().Count("later spells of this are not named"), 1);

    // Only the start is compared, as the "between" lines follow it.
    EXPECT_TRUE(
        _disk->Read(journal.File())
            .starts_with(Line(R"({"call":"before"})") + Line(R"({"call":"kept"})") + Line(R"({"call":"last"})")));
}

TEST_F(JournalTest, WhatLiesInThePlaceOfTheFilesThatAJournalSetsAsideIsKeptAsideItself) {
    _disk->CreateDirectories(StandInStore::Folder());
    const Journal journal("probe");
    const Path cut = StandInStore::Folder() / "probe.cut";
    const Path old = StandInStore::Folder() / "probe.old";
    _disk->CreateDirectories(cut / "inside");
    _disk->CreateDirectories(old / "inside");
    ExpectError("[StandIns] probe.cut cannot be used, and is kept as probe.cut.bad; a new one takes its place. It is a "
                "folder.");
    ExpectError("[StandIns] probe.old cannot be used, and is kept as probe.old.bad; a new one takes its place. It is a "
                "folder.");

    // A cut line to set aside, in a journal that is full.
    const std::string line = "{\"call\":\"filler\"}\n";
    std::string full;
    // A filler line takes 18 bytes with its break, and the loop stops when one more would pass
    // LargestSize. The room left is under 18 bytes, too little for the sealed "next" line, so the
    // journal has to move to probe.old.
    while (full.size() + line.size() <= Journal::LargestSize) {
        full += line;
    }
    _disk->Write(journal.File(), full + "{\"call\":\"cu");
    Journal("probe").Write("next");

    EXPECT_EQ(_disk->Read(cut), "{\"call\":\"cu\n");
    // The piece is taken out before the full journal moves, so probe.old holds whole lines only.
    EXPECT_EQ(_disk->Read(old), full);
    EXPECT_EQ(_disk->Read(journal.File()), Line(R"({"call":"next"})"));
    EXPECT_TRUE(_disk->IsDirectory(StandInStore::Folder() / "probe.cut.bad" / "inside"));
    EXPECT_TRUE(_disk->IsDirectory(StandInStore::Folder() / "probe.old.bad" / "inside"));
}

// A changed digit of an amount leaves a line that still reads: its digest tells that it is not the one written.
TEST_F(JournalTest, ALineThatChangedOnTheDiskIsSetAsideAsItIsAndTheSoundOnesAreKept) {
    _disk->CreateDirectories(StandInStore::Folder());
    Journal journal("probe");
    journal.Write("a");
    journal.Write("b", {{"amount", 30}});
    journal.Write("c");
    std::string text = _disk->Read(journal.File());
    // The amount 30 becomes 40, which is still valid JSON of the right shape, so only the digest
    // can give it away.
    text[text.find("30")] = '4';
    _disk->Write(journal.File(), text);
    ExpectError("[StandIns] probe.jsonl holds 1 line that no journal writes (2), kept in probe.cut");

    Journal("probe").Write("next");

    const std::vector<std::string> lines = Split(text, '\n');
    EXPECT_EQ(_disk->Read(StandInStore::Folder() / "probe.cut"), lines[1] + '\n');
    EXPECT_EQ(_disk->Read(journal.File()), lines[0] + '\n' + lines[2] + '\n' + Line(R"({"call":"next"})"));
}

TEST_F(JournalTest, NoChangeOfOneByteInALineIsTakenForASoundLine) {
    _disk->CreateDirectories(StandInStore::Folder());
    const Journal journal("probe");
    const std::string line = SealedLine(R"({"call":"buy","amount":30,"item":"chest"})");
    std::string damaged;
    std::size_t count = 0;
    // Each position, those of the digest included, takes 254 values: 256 less its own and less the
    // line break.
    for (std::size_t at = 0; at < line.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            std::string changed = line;
            changed[at] = char(value);
            // A line break makes two lines of one.
            if (changed != line && changed[at] != '\n') {
                damaged += changed + '\n';
                ++count;
            }
        }
    }
    _disk->Write(journal.File(), damaged);
    // The message lists the first five line numbers and only counts the others.
    ExpectError(fmt::format("[StandIns] probe.jsonl holds {} lines that no journal writes (1, 2, 3, 4, 5 and {} more)",
                            count, count - 5));

    Journal("probe").Write("next");

    // Not even a line with a damaged digest may pass as one that never had a digest, since those
    // are accepted.
    EXPECT_EQ(_disk->Read(journal.File()), Line(R"({"call":"next"})"));
    EXPECT_EQ(_disk->Read(StandInStore::Folder() / "probe.cut"), damaged);
}

} // namespace
} // namespace StandIns
