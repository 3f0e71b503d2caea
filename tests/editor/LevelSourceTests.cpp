/*
 * Puts two level stores, one of folders and one of database documents, through the same operations
 * and compares all they hold before and after. A test picks its store with Use, Arrange replaces
 * the contents by a given map, an operation runs, and Read turns the store back into such a map.
 * Because whole contents are compared, a level that vanishes or lands elsewhere fails a test even
 * when the operation reports the right result. The order of level IDs is tested apart, without a
 * store.
 */
#include "editor/Game.CoreKernel.LevelToolkit.Files/LevelFilesServer.h"
#include "editor/Game.CoreKernel.LevelToolkit.Firebase/LevelFirebaseServer.h"
#include "standins/Documents/DocumentsStandIn.h"
#include "tests/kit/game/GameTest.h"

using namespace Core;
using namespace Game::LevelEditor;

namespace {

/// What each level holds, by "group/level". A group without levels is "group/".
using Contents = std::map<std::string, std::string>;

// The helpers dereference the source, so a test has to call Use before any of them.
class LevelStoreTest : public Kit::AdminGameTest {
protected:
    // A second call replaces the source with a new one, injected from the container of that
    // moment; this is how a test goes on after Reboot.
    template <class TSource>
    void Use() {
        _source = std::make_shared<TSource>();
        ProjectContainer().InjectInto(*_source);
    }

    // The source goes before the base class tears down, so that it does not outlive the game whose
    // container filled it in.
    void TearDown() override {
        _source.reset();
        AdminGameTest::TearDown();
    }

    // The text goes between quotes unescaped, so it must hold no quotes or backslashes. Creating a
    // group that is already there counts as success, which lets several levels be put into one
    // group. When the group is refused, Save is not called.
    bool Put(const std::string& group, const std::string& level, const std::string& text) {
        const auto data = JsonValue::Parse(fmt::format(R"("{}")", text));
        return Await(_source->CreateGroup(group)).Success &&
               Await(_source->Save(std::make_shared<ILevel>(group, level, data))).Success;
    }

    // Empties the store through the source's own catalogue and deletions, then writes the
    // contents. A failed assertion leaves only this function, not the test that called it.
    void Arrange(const Contents& contents) {
        for (const GroupMetadata& group : Await(_source->GetCatalog())) {
            // The folders delete only an empty group.
            std::vector<Task<>> deletions;
            for (const std::string& level : group.Levels) {
                deletions.push_back(_source->DeleteLevel(group.ID, level));
            }
            Await(WhenAll(std::move(deletions)));
            Await(_source->DeleteGroup(group.ID));
        }
        for (const auto& [place, text] : contents) {
            // Keys need a slash, and the first one splits them: "a_b/1" gives group "a_b" and
            // level "1". In "TMP/" the slash is at 3 and the size is 4, so just the group is
            // created.
            const std::size_t slash = place.find('/');
            const std::string group = place.substr(0, slash);
            ASSERT_TRUE(slash + 1 == place.size() ? Await(_source->CreateGroup(group)).Success
                                                  : Put(group, place.substr(slash + 1), text))
                << place;
        }
    }

    Contents Read() {
        Contents contents;
        for (const GroupMetadata& group : Await(_source->GetCatalog())) {
            if (group.Levels.empty()) {
                // Indexing alone adds the entry, with an empty text. Without it, an empty group
                // would look the same as a missing one.
                contents[group.ID + "/"];
            }
            for (const std::string& level : group.Levels) {
                contents[group.ID + "/" + level] =
                    ReadValue<std::string>(JsonReader(Await(_source->Load(group.ID, level))->Data));
            }
        }
        return contents;
    }

    void CheckCatalogueCases();
    /// Each is refused, or else stored under itself; and nothing is written outside the store.
    void CheckOddIds();

    // Null until Use is called. The base type lets the shared checks run on either store.
    std::shared_ptr<LevelToolkitSource> _source;
};

void LevelStoreTest::CheckCatalogueCases() {
    // The name "a" begins "a_b", which catches a store that picks out a group's levels by prefix.
    // Both groups hold a level "1", so that moves and copies can collide.
    const Contents start{{"a/1", "A1"}, {"a/2", "A2"}, {"a_b/1", "B1"}};
    Arrange(start);
    ILevelSource& source = *_source;
    // The operations run later, in the loop, once the contents are restored. A case without an
    // outcome expects a refusal. Deleting what is missing and creating a group that is there
    // succeed without a change, while moving, renaming, copying or swapping what is missing is
    // refused.
    const struct {
        const char* name;
        std::function<ILevelSource::Result()> operation;
        /// None for a refusal, or a failure of the medium.
        std::optional<Contents> outcome;
    } cases[] = {
        {"move", [&] { return source.MoveLevel("a", "a_b", "2"); },
         Contents{{"a/1", "A1"}, {"a_b/1", "B1"}, {"a_b/2", "A2"}}},
        {"move onto itself", [&] { return source.MoveLevel("a", "a", "1"); }, start},
        {"move onto another", [&] { return source.MoveLevel("a", "a_b", "1"); }},
        {"move a missing one", [&] { return source.MoveLevel("a", "a_b", "9"); }},
        {"move into a missing group", [&] { return source.MoveLevel("a", "z", "1"); }},
        {"rename", [&] { return source.RenameLevel("a", "1", "été.v2_x"); },
         Contents{{"a/été.v2_x", "A1"}, {"a/2", "A2"}, {"a_b/1", "B1"}}},
        {"rename onto itself", [&] { return source.RenameLevel("a", "1", "1"); }, start},
        {"rename onto another", [&] { return source.RenameLevel("a", "1", "2"); }},
        {"rename a missing one", [&] { return source.RenameLevel("a", "9", "3"); }},
        {"rename to nothing", [&] { return source.RenameLevel("a", "1", ""); }},
        {"copy", [&] { return source.CopyLevel("a", "a_b", "2"); },
         Contents{{"a/1", "A1"}, {"a/2", "A2"}, {"a_b/1", "B1"}, {"a_b/2", "A2"}}},
        {"copy a missing one", [&] { return source.CopyLevel("a", "a_b", "9"); }},
        {"copy into a missing group", [&] { return source.CopyLevel("a", "z", "1"); }},
        {"swap", [&] { return source.SwapLevels("a", "2", "a_b", "1"); },
         Contents{{"a/1", "A1"}, {"a/2", "B1"}, {"a_b/1", "A2"}}},
        {"swap with itself", [&] { return source.SwapLevels("a", "1", "a", "1"); }, start},
        {"swap with a missing one", [&] { return source.SwapLevels("a", "1", "a", "9"); }},
        {"create over another", [&] { return source.CreateLevel("a", "1"); }},
        {"delete the last of a group", [&] { return source.DeleteLevel("a_b", "1"); },
         Contents{{"a/1", "A1"}, {"a/2", "A2"}, {"a_b/", ""}}},
        {"rename a group whose name begins another's", [&] { return source.RenameGroup("a", "c"); },
         Contents{{"c/1", "A1"}, {"c/2", "A2"}, {"a_b/1", "B1"}}},
        {"rename a group to itself", [&] { return source.RenameGroup("a", "a"); }, start},
        {"rename a group onto another", [&] { return source.RenameGroup("a", "a_b"); }},
        {"rename a missing group", [&] { return source.RenameGroup("z", "y"); }},
        {"delete a missing group", [&] { return source.DeleteGroup("z"); }, start},
        {"delete a missing level", [&] { return source.DeleteLevel("a", "9"); }, start},
        {"create a group that is there", [&] { return source.CreateGroup("a"); }, start},
    };
    for (const auto& [name, operation, outcome] : cases) {
        SCOPED_TRACE(name);
        // Arranges anew only when the case before changed something; a refused one should have
        // left the start in place.
        if (Read() != start) {
            Arrange(start);
        }
        // A refusal may come back as a package without success or as a thrown Error. Either will
        // do, but a throw fails a case that has an outcome.
        try {
            const RequestPackage package = Await(operation());
            EXPECT_EQ(package.Success, outcome.has_value());
            EXPECT_EQ(package.Error.empty(), package.Success);
        } catch (const Error&) {
            EXPECT_FALSE(outcome);
        }
        // A refusal must also change nothing: after moving "a/1" onto "a_b/1", both A1 and B1 are
        // still in place.
        EXPECT_EQ(Read(), outcome.value_or(start));
    }
}

TEST(LevelIdOrder, NumbersGoByValueAndTheRestAsTextWithoutCase) {
    // Whole numbers go by value, with signs, outer blanks and leading zeros allowed. 2147483648 is
    // one more than a 32-bit int holds and goes as text, so it comes before "3".
    const struct {
        const char* first;
        const char* second;
        int order;
    } cases[] = {
        {"9", "10", -1},  {"a10", "a9", -1}, {"5", "x", -1},          {"7", "07", 0},    {"Level1", "level1", 0},
        {" 12 ", "9", 1}, {"+3", "-4", 1},   {"2147483648", "3", -1}, {"1.5", "1a", -1}, {"", "0", -1},
    };
    for (const auto& [first, second, order] : cases) {
        // Only the sign of the result matters, hence the clamp. The swapped call must give the
        // opposite sign, and 0 must stay 0.
        EXPECT_EQ(std::clamp(NumericStringComparer(first, second), -1, 1), order) << first << " " << second;
        EXPECT_EQ(std::clamp(NumericStringComparer(second, first), -1, 1), -order) << first << " " << second;
    }
    GroupMetadata group{"g", {"b", "10", "A", "2", "9"}};
    group.Sort();
    EXPECT_EQ(group.Levels, (std::vector<std::string>{"2", "9", "10", "A", "b"}));
    // The order goes round (2 < 10 < 1a < 2), which a sort must survive, leaving no neighbours the wrong way round.
    group.Levels = {"1a", "10", "x", "2", "b1", "1a", "9", "02"};
    // 2 comes before 10 by value, but 10 before 1a and 1a before 2 as text. No arrangement can
    // suit all pairs, so the checks ask just that nothing is lost and that neighbours are in
    // order.
    group.Sort();
    EXPECT_EQ(group.Levels.size(), 8u);
    for (std::size_t i = 1; i < group.Levels.size(); ++i) {
        EXPECT_LE(NumericStringComparer(group.Levels[i - 1], group.Levels[i]), 0) << i;
    }
}

TEST_F(LevelStoreTest, TheFoldersLoseNoLevel) {
    Use<LevelToolkitFilesSource>();
    CheckCatalogueCases();
}

TEST_F(LevelStoreTest, TheDatabaseLosesNoLevel) {
    Use<LevelToolkitFirebaseSource>();
    CheckCatalogueCases();
}

void LevelStoreTest::CheckOddIds() {
    const Contents start{{"a/1", "A1"}};
    Arrange(start);
    // What lies beside the store's folder, and beside each folder above it up to the data folder.
    const auto outside = [&] {
        std::error_code ignored;
        std::set<Path> files;
        // Steps to the parent before listing, so the store's own contents are left out and the
        // data folder is listed last. The root must lie below the data folder, or the loop would
        // not end. A folder that cannot be opened counts as empty.
        for (Path folder = LevelToolkitFilesSource::Root(); folder != DataFolder();) {
            folder = folder.parent_path();
            for (const auto& entry : std::filesystem::directory_iterator(
                     folder, std::filesystem::directory_options::skip_permission_denied, ignored)) {
                files.insert(entry.path());
            }
        }
        return files;
    };
    const std::set<Path> before = outside();
    // The explicit length 3 keeps the null character, where a plain literal would end after "a".
    // The last ID is a full path, which replaces the folder it is appended to when paths are
    // joined.
    const std::string ids[] = {"été",  "v2.1", "x_y",  "saving.tmp",           ".", "..",
                               "../x", "a/b",  "a\\b", std::string("a\0b", 3), "",  (DataFolder() / "x").string()};
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // Tries the ID once as a group and once as a level in "a".
        for (const auto& [group, level] : {std::pair(id, std::string("1")), std::pair(std::string("a"), id)}) {
            Contents stored = start;
            if (Put(group, level, "B")) {
                stored[group + "/" + level] = "B";
            }
            // A refused group must not stay behind empty either, as Read would show it.
            EXPECT_EQ(Read(), stored);
            Arrange(start);
        }
        const RequestPackage renamed = Await(_source->RenameLevel("a", "1", id));
        EXPECT_EQ(Read(), renamed.Success ? (Contents{{"a/" + id, "A1"}}) : start);
        Arrange(start);
    }
    EXPECT_EQ(outside(), before);
}

TEST_F(LevelStoreTest, OddIdsStayInsideTheFolders) {
    Use<LevelToolkitFilesSource>();
    CheckOddIds();
    // What leads out of a folder, or is no name there, is refused.
    for (const std::string id : {"", ".", "..", "../x", "a/b", "a\\b"}) {
        // Here creating the group is refused; in the next line the group "a" is fine, so it is
        // Save that has to refuse.
        EXPECT_FALSE(Put(id, "1", "B")) << id;
        EXPECT_FALSE(Put("a", id, "B")) << id;
        // Deleting a group that is merely missing succeeds, so this failure shows that the ID
        // itself is turned down.
        EXPECT_FALSE(Await(_source->DeleteGroup(id)).Success) << id;
    }
}

TEST_F(LevelStoreTest, OddIdsStayInsideTheDatabase) {
    Use<LevelToolkitFirebaseSource>();
    CheckOddIds();
}

TEST_F(LevelStoreTest, TheFoldersSwapOnlyThroughAnEmptyParkingPlace) {
    Use<LevelToolkitFilesSource>();
    // The level in TMP occupies the place through which a swap passes. The swap must fail rather
    // than overwrite P.
    const Contents start{{"a/1", "A1"}, {"b/1", "B1"}, {"TMP/51C07803", "P"}};
    Arrange(start);
    const RequestPackage blocked = Await(_source->SwapLevels("a", "1", "b", "1"));
    EXPECT_FALSE(blocked.Success);
    EXPECT_FALSE(blocked.Error.empty());
    EXPECT_EQ(Read(), start);

    Arrange({{"a/1", "A1"}, {"b/1", "B1"}, {"TMP/", ""}});
    EXPECT_TRUE(Await(_source->SwapLevels("a", "1", "b", "1")).Success);
    // A parking folder that was there stays.
    EXPECT_EQ(Read(), (Contents{{"a/1", "B1"}, {"b/1", "A1"}, {"TMP/", ""}}));
}

TEST_F(LevelStoreTest, TheDatabaseKeepsGroupsWithLikeNamesApart) {
    Use<LevelToolkitFirebaseSource>();
    // Joined by an underscore, "a" with "b_1" and "a_b" with "1" both give "a_b_1". Likewise a
    // level "1" in a group "a_c" would meet "a/c_1". Both requests are refused, and B1 survives.
    Arrange({{"a/1", "A1"}, {"a/c_1", "AC1"}, {"a_b/1", "B1"}});
    EXPECT_FALSE(Put("a", "b_1", "lost"));
    EXPECT_FALSE(Await(_source->CreateGroup("a_c")).Success);
    // Takes "a/1" and "a/c_1" along, but not the level of "a_b", whose name also begins with "a_".
    EXPECT_TRUE(Await(_source->DeleteGroup("a")).Success);
    EXPECT_EQ(Read(), (Contents{{"a_b/1", "B1"}}));
}

TEST_F(LevelStoreTest, TheDatabaseIsSeededOnceAndFailsAloud) {
    Use<LevelToolkitFirebaseSource>();
    // Nothing has been saved yet, so this level comes from the seed. Arrange then deletes it, and
    // it must not return after the reboot.
    EXPECT_THAT(Await(_source->Load("main", "1"))->Data.ToText(), testing::HasSubstr("Blocks"));
    Arrange({{"a/1", "A1"}});

    _source.reset();
    Reboot();
    Use<LevelToolkitFirebaseSource>();
    EXPECT_EQ(Read(), (Contents{{"a/1", "A1"}}));

    Get<StandIns::DocumentsStandIn>().Fails = true;
    // Deleting a missing level counts as success, so a failing database has to throw to be told
    // apart from it.
    EXPECT_THROW(Await(_source->DeleteLevel("a", "1")), Error);
}

// A list of groups that no longer reads as it was written is never read as one that holds fewer groups: a request
// that needs it fails, rather than write it back without them, and it is kept aside once.
TEST_F(LevelStoreTest, TheDatabaseWritesNothingOverADocumentThatChanged) {
    Use<LevelToolkitFirebaseSource>();
    const Contents start{{"a/1", "A1"}, {"b/1", "B1"}};
    Arrange(start);
    auto& store = Get<StandIns::StandInStore>();
    const std::string section = fmt::format("documents/{}", LevelFirebaseServer::CollectionName);
    const std::string sound = *store.Get(section, LevelFirebaseServer::GroupsName);
    const std::size_t name = sound.find(R"("b")");
    ASSERT_NE(name, std::string::npos);
    // The first damage turns group "b" into "c", which leaves the text well formed and equally
    // long; the second keeps just the first third.
    for (const std::string& damaged :
         {std::string(sound).replace(name + 1, 1, "c"), sound.substr(0, sound.size() / 3)}) {
        SCOPED_TRACE(damaged);
        store.Set(section, LevelFirebaseServer::GroupsName, damaged);
        ExpectError("[Documents] levels/");
        EXPECT_THROW(Await(_source->CreateGroup("d")), Error);
        EXPECT_THROW(Await(_source->GetCatalog()), Error);
        EXPECT_EQ(store.Get(section, LevelFirebaseServer::GroupsName), damaged);
        store.Set(section, LevelFirebaseServer::GroupsName, sound);
        EXPECT_EQ(Read(), start);
        // Removes the copy kept aside, so that the next round starts without one.
        store.Remove(section + ".bad", LevelFirebaseServer::GroupsName);
    }
    // Two damaged texts give two messages, although two requests fail on each.
    EXPECT_EQ(Logged().Count("[Documents] levels/"), 2);
}

} // namespace
