/*
 * Places a node relative to a named anchor that may sit anywhere in the tree. The public calls
 * check their names and pass a factory to Insert, which either finds the anchor at once or, for a
 * late insertion, parks the node under the anchor's name and appends an empty fallback group. When
 * AddNode later adds a node with that name, ApplyLateInsertions moves the parked ones next to it.
 * Whatever is still parked at the commit goes into its fallback group.
 */
#include "board/Game.CoreKernel.AnimationsGraph/AnimationsGraph.h"
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationBuilder.h"

namespace Game::CoreKernel {

namespace {

// The anchor is tested first, so when both names are empty the error names the anchor's parameter.
// The Replace calls do not come through here, because they use one name for both roles.
void CheckNames(std::string_view anchorParameter, const std::string& anchor, std::string_view nameParameter,
                const std::string& name) {
    if (anchor.empty() || name.empty()) {
        throw ArgumentError(std::string(anchor.empty() ? anchorParameter : nameParameter));
    }
    if (anchor == name) {
        throw ArgumentError("Arguments {} and {} must be different!", anchorParameter, nameParameter);
    }
}

} // namespace

// The new node takes over the name of the one it replaces, so later calls can still use that name
// as an anchor.
bool GraphAnimationBuilder::Replace(std::string name, const AnimationEntry& animation) {
    return InsertAnimation(name, name, animation, InsertMode::Replace, {});
}

Ref<IGraphAnimGroup> GraphAnimationBuilder::ReplaceWithGroup(std::string name) {
    return InsertGroup(name, name, InsertMode::Replace, {});
}

Ref<IGraphAnimQueue> GraphAnimationBuilder::ReplaceWithQueue(std::string name) {
    return InsertGroup(name, name, InsertMode::Replace, {});
}

// `previousName` is the anchor here, and it ends up right behind the new node.
bool GraphAnimationBuilder::AddBefore(std::string previousName, std::string name, const AnimationEntry& animation,
                                      Options options) {
    CheckNames("previousName", previousName, "name", name);
    return InsertAnimation(previousName, std::move(name), animation, InsertMode::AddBefore, options);
}

Ref<IGraphAnimGroup> GraphAnimationBuilder::AddGroupBefore(std::string nextName, std::string groupName,
                                                           Options options) {
    CheckNames("nextName", nextName, "groupName", groupName);
    return InsertGroup(nextName, std::move(groupName), InsertMode::AddBefore, options);
}

Ref<IGraphAnimQueue> GraphAnimationBuilder::AddQueueBefore(std::string nextName, std::string queueName,
                                                           Options options) {
    CheckNames("nextName", nextName, "queueName", queueName);
    return InsertGroup(nextName, std::move(queueName), InsertMode::AddBefore, options);
}

// `nextName` is the anchor here, and it ends up right in front of the new node.
bool GraphAnimationBuilder::AddAfter(std::string nextName, std::string name, const AnimationEntry& animation,
                                     Options options) {
    CheckNames("nextName", nextName, "name", name);
    Log::Warning("[Graph] AddAfter->{}->{} ({})", nextName, name, animation.ClassName());
    return InsertAnimation(nextName, std::move(name), animation, InsertMode::AddAfter, options);
}

Ref<IGraphAnimGroup> GraphAnimationBuilder::AddGroupAfter(std::string previousName, std::string groupName,
                                                          Options options) {
    CheckNames("previousName", previousName, "groupName", groupName);
    return InsertGroup(previousName, std::move(groupName), InsertMode::AddAfter, options);
}

Ref<IGraphAnimQueue> GraphAnimationBuilder::AddQueueAfter(std::string previousName, std::string queueName,
                                                          Options options) {
    CheckNames("previousName", previousName, "queueName", queueName);
    return InsertGroup(previousName, std::move(queueName), InsertMode::AddAfter, options);
}

bool GraphAnimationBuilder::InsertAnimation(const std::string& anchor, std::string name,
                                            const AnimationEntry& animation, InsertMode mode, Options options) {
    // The name is moved out, so this may run once at most. Insert keeps to that by calling it in
    // one branch or not at all.
    const auto make = [&] { return std::make_shared<AnimationNode>(std::move(name), animation); };
    return Insert(anchor, mode, options, make) != nullptr;
}

Ref<GroupNode> GraphAnimationBuilder::InsertGroup(const std::string& anchor, std::string name, InsertMode mode,
                                                  Options options) {
    const auto make = [&] { return std::make_shared<GroupNode>(std::move(name), *this); };
    // The static cast holds because `make` builds nothing but a GroupNode. A null from Insert
    // stays null.
    return std::static_pointer_cast<GroupNode>(Insert(anchor, mode, options, make));
}

std::shared_ptr<BuilderNode> GraphAnimationBuilder::Insert(const std::string& anchor, InsertMode mode, Options options,
                                                           const std::function<std::shared_ptr<BuilderNode>()>& make) {
    // This is the one check for an empty name that the Replace calls get.
    if (anchor.empty()) {
        throw ArgumentError("name");
    }
    std::shared_ptr<BuilderNode> node;
    if (options.LateInsertion) {
        // The node is made at once and returned, so a caller can fill a late group before its
        // anchor exists. The tree is not searched: a node that already has the anchor's name is
        // passed over, and the next one added gets the insertion.
        node = make();
        // The suffix keeps the group from being taken for the anchor itself. For anchor "Move" it
        // is called "Move (Fallback Root)", so appending it does not set off the insertions parked
        // under "Move".
        const auto fallback = std::make_shared<GroupNode>(anchor + " (Fallback Root)", *this);
        Append(fallback);
        _lateInsertions[anchor].push_back({fallback, mode, options.SequentialPlaying, node});
    } else if (const auto place = BuilderNode::Find(_nodes, anchor)) {
        node = make();
        InsertNode(*place, mode, options.SequentialPlaying, node);
    }
    return node;
}

void GraphAnimationBuilder::InsertNode(NodePlace anchor, InsertMode mode, bool withSync,
                                       const std::shared_ptr<BuilderNode>& node) {
    BuilderNodeList& list = *anchor.List;
    if (mode == InsertMode::Replace) {
        // The new node inherits both sync lists, so nodes that waited for the old one, or that it
        // waited for, stay linked to the same slot.
        node->SetSyncObjects = list[anchor.Index]->SetSyncObjects;
        node->WaitSyncObjects = list[anchor.Index]->WaitSyncObjects;
        list[anchor.Index] = node;
        return;
    }
    // The comparison adds 0 or 1 to the index. With the anchor at 2, AddBefore puts the node at 2
    // and pushes the anchor to 3, while AddAfter puts it at 3. Either way the pair sits at 2 and
    // 3, so the link below needs no look at the mode: the earlier one sets it and the later one
    // waits.
    list.insert(list.begin() + std::ptrdiff_t(anchor.Index) + (mode == InsertMode::AddAfter), node);
    if (withSync) {
        const SyncObject link = _animationsGraph->NewSyncObject();
        list[anchor.Index]->SetSyncObjects.push_back(link);
        list[anchor.Index + 1]->WaitSyncObjects.push_back(link);
    }
}

void GraphAnimationBuilder::ApplyLateInsertions(NodePlace anchor) {
    // A copy, because a Replace insertion can drop the anchor node from the list while the name is
    // still needed for the erase.
    const std::string name = (*anchor.List)[anchor.Index]->Name();
    if (const auto* insertions = _lateInsertions.Find(name)) {
        for (const LateInsertion& insertion : *insertions) {
            InsertNode(anchor, insertion.Mode, insertion.WithSync, insertion.Node);
        }
        // The first node with this name takes all the insertions parked under it; a later namesake
        // gets none of them.
        _lateInsertions.erase(name);
    }
}

void GraphAnimationBuilder::PlaceLateInsertionsInFallbacks() {
    for (const auto& [anchor, insertions] : std::exchange(_lateInsertions, {})) {
        for (const LateInsertion& insertion : insertions) {
            Log::Warning("Late insertion of IGraphAnimBuilderNode \"{}\" to position of \"{}\" failed! "
                         "Using fallback insertion position...",
                         insertion.Node->Name(), anchor);
            // The node goes straight into the group's list, since AddNode refuses everything once
            // the commit has begun. Mode and sync are not applied here, so a late Replace simply
            // plays as an extra node. The guard lets the remaining insertions go on if one fails.
            Guarded([&] { insertion.FallbackRoot->LastStep().push_back(insertion.Node); });
        }
    }
}

} // namespace Game::CoreKernel
