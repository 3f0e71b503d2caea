/*
 * Drives a ListView with lists of words and compares the views that show, joined into one string
 * such as "Short:a Long:bb". A test calls ShowList first, which registers the view type, builds
 * the list and injects its tree. It then spawns words and awaits the task, or cancels or orphans
 * it before it is done.
 */
#include "engine/scene/SceneContext.h"
#include "tests/ui/Core.UI/WidgetKitTest.h"
#include "ui/Core.UI/Lists/ListView.h"

namespace Core::UI {
namespace {

class WordView final : public ListViewComponentOf<std::string> {
    ENGINE_TYPE(WordView, ListViewComponentOf)

protected:
    // Two frames of work leave a spawn pending when it returns, so a test can cancel it or destroy
    // the list midway.
    Task<> OnInitialize(CancellationToken token) override { return Frames(2, std::move(token)); }
};

class ListViewTest : public WidgetKitTest {
protected:
    using Words = std::vector<std::string>;

    ListViewTest() {
        WriteAsset("templates/Short.json", R"({"WordView": {}})");
        WriteAsset("templates/Long.json", R"({"WordView": {}})");
    }

    ListView& ShowList() {
        TypeRegistry::Current().Add<WordView>();
        auto& list = Show<ListView>(R"({"ListView": {"element": "templates/Short"}, "children": {"Header": {}}})");
        InjectTree(ProjectContainer(), list.Owner());
        return list;
    }

    // An empty word gives an empty reference, for which the list shows no view: "dd", "", "e" ends
    // as two views.
    static TemplateReference ByLength(const std::string& word) {
        return TemplateReference(word.empty() ? "" : word.size() > 1 ? "templates/Long" : "templates/Short");
    }

    /// In the order of the children, each with its template's name.
    static std::string Shown(const ListView& list) {
        Words words;
        for (const Ref<WordView>& view : list.Owner().GetComponentsInChildren<WordView>()) {
            words.push_back(view->Owner().Name() + ":" + view->Model());
        }
        return Join(words, " ");
    }
};

TEST_F(ListViewTest, ViewsAreReusedByTemplateAndPutInTheModelsOrder) {
    ListView& list = ShowList();
    Await(list.Spawn(Words{"a", "bb", "c"}, ByLength));
    EXPECT_EQ(Shown(list), "Short:a Long:bb Short:c");

    Await(list.Spawn(Words{"dd", "", "e"}, ByLength));
    EXPECT_EQ(Shown(list), "Long:dd Short:e");
    EXPECT_EQ(list.ActiveInstances<WordView>().back()->Model(), "e");
    // The header and the three views of the first spawn. The second needs one Long and one Short,
    // so it makes nothing and leaves a Short idle.
    EXPECT_EQ(list.Owner().Children().size(), 4);
    EXPECT_EQ(Find("Header").SiblingIndex(), 0);
}

TEST_F(ListViewTest, AViewThatWasDestroyedIsReplaced) {
    ListView& list = ShowList();
    Await(list.Spawn(Words{"a"}));
    list.Instances().front()->Owner().DestroyImmediately();
    Await(list.Spawn(Words{"b"}));
    EXPECT_EQ(Shown(list), "Short:b");
}

TEST_F(ListViewTest, ASpawnEndsOnAWrongModelACancellationOrTheListsDestruction) {
    ListView& list = ShowList();
    // The views take strings, so a list of integers has to be refused.
    EXPECT_THROW(Await(list.Spawn(std::vector{1})), ArgumentError);

    const CancellationSource cancellation;
    const Task<> cancelled = list.Spawn(Words{"a", "b"}, cancellation.Token());
    cancellation.Cancel();
    EXPECT_THROW(Await(cancelled), Cancelled);

    const Task<> orphaned = list.Spawn(Words{"a", "b", "c"});
    list.Owner().DestroyImmediately();
    EXPECT_THROW(Await(orphaned), Cancelled);
}

} // namespace
} // namespace Core::UI
