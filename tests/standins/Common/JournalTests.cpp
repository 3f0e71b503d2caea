#include "standins/Common/Journal.h"
#include "standins/Common/StandInStore.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/FailingDisk.h"

namespace StandIns {
namespace {

class JournalTest : public Kit::EngineTest {
protected:
    void Configure(Platform& platform) override { platform.Files = _disk = std::make_shared<Kit::FailingDisk>(); }

    std::shared_ptr<Kit::FailingDisk> _disk;
};

TEST_F(JournalTest, ALineThatTheDiskRefusesIsLostAndTheNextOnesFollowTheOlderOnes) {
    _disk->CreateDirectories(StandInStore::Folder());
    Journal("probe").Write("before");

    Journal journal("probe");
    _disk->Arm(0, 1, "probe");
    journal.Write("lost");
    EXPECT_TRUE(_disk->HasFailed());
    journal.Write("kept", {{"n", 2}});
    journal.Write("last");

    EXPECT_EQ(_disk->Read(journal.File()), "{\"call\":\"before\"}\n{\"call\":\"kept\",\"n\":2}\n{\"call\":\"last\"}\n");
}

} // namespace
} // namespace StandIns
