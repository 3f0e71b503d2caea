/*
 * Keeps entities under names in a letter tree and finds them by a full name or by the way a name
 * begins. The static methods share the tree that `Anchors` returns, so a registration lasts until
 * it is removed or `Stop` clears the tree. `GetAnchor` first lets `NameFor` settle on a full name;
 * an empty answer sends it to the oldest or the newest name under the prefix. `VerifyId` proposes
 * a name without holding it, so `Register` has to follow.
 */
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::UI {
namespace {

/// The registered names, letter by letter. Each node counts the names that go through it and knows the first and the
/// last of them to be registered, so that neither a registration nor a look-up by the beginning of a name walks the
/// other names: a window of a thousand cards registers its anchors in time that grows with the cards.
class NameTree {
public:
    const Ref<Entity>* Find(std::string_view name) const {
        const Node* node = Reach(name);
        return node && node->own ? &node->own->entity : nullptr;
    }

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// False, with nothing changed, when the name is taken.
    bool Add(std::string_view name, Ref<Entity> entity) {
        if (Contains(name)) {
            return false;
        }
        std::vector<Node*> path = Path(name, true);
        Node* end = path.back();
        end->own = Own{++_lastOrder, std::move(entity)};
        // The new name has the highest order so far, so it becomes the last one of each node on
        // its path without a comparison. It becomes the first one where no name went through the
        // node before.
        for (Node* node : path) {
            ++node->count;
            node->last = end;
            if (!node->first) {
                node->first = end;
            }
        }
        return true;
    }

    void Remove(std::string_view name) {
        if (!Contains(name)) {
            return;
        }
        std::vector<Node*> path = Path(name, false);
        path.back()->own.reset();
        // Goes from the deepest node up, because a node's ends are recounted from its children's,
        // which must be right by then. A child left without names is dropped before that recount.
        // Removing "card_2" beside "card" drops the nodes for "_" and "2" and leaves a count of 1
        // at "card".
        for (std::size_t depth = path.size(); depth-- > 0;) {
            Node& node = *path[depth];
            --node.count;
            if (depth + 1 < path.size() && path[depth + 1]->count == 0) {
                std::erase_if(node.children, [](const auto& child) { return child.second->count == 0; });
            }
            Recount(node);
        }
    }

    std::size_t CountBeginningWith(std::string_view prefix) const {
        const Node* node = Reach(prefix);
        return node ? node->count : 0;
    }

    /// The first or the last name registered among those that begin with the prefix, or null.
    const Ref<Entity>* Earliest(std::string_view prefix) const {
        const Node* node = Reach(prefix);
        return node && node->first ? &node->first->own->entity : nullptr;
    }
    const Ref<Entity>* Latest(std::string_view prefix) const {
        const Node* node = Reach(prefix);
        return node && node->last ? &node->last->own->entity : nullptr;
    }

    void Clear() { _root = {}; }

private:
    struct Own {
        std::uint64_t order;
        Ref<Entity> entity;
    };

    // `first` and `last` point to this node or to one below it whose `own` is set, and are null
    // while the count is 0. Children are held by pointer, so a node's address stays the same when
    // the vector around it grows or shifts.
    struct Node {
        /// By letter.
        std::vector<std::pair<char, std::unique_ptr<Node>>> children;
        std::optional<Own> own;
        std::size_t count = 0;
        const Node* first = nullptr;
        const Node* last = nullptr;
    };

    static Node* Child(const Node& node, char letter) {
        const auto found =
            std::ranges::lower_bound(node.children, letter, {}, &std::pair<char, std::unique_ptr<Node>>::first);
        return found != node.children.end() && found->first == letter ? found->second.get() : nullptr;
    }

    // Null as soon as a letter has no node. An empty name ends at the root, so an empty prefix
    // covers all names.
    const Node* Reach(std::string_view name) const {
        const Node* node = &_root;
        for (std::size_t at = 0; node && at < name.size(); ++at) {
            node = Child(*node, name[at]);
        }
        return node;
    }

    /// The nodes from the root to the name's, made where `make` is set.
    std::vector<Node*> Path(std::string_view name, bool make) {
        std::vector<Node*> path{&_root};
        for (const char letter : name) {
            Node& node = *path.back();
            Node* next = Child(node, letter);
            if (!next && make) {
                // Inserting at the lower bound keeps the children sorted, which the binary search
                // in `Child` relies on.
                const auto place =
                    std::ranges::lower_bound(node.children, letter, {}, &std::pair<char, std::unique_ptr<Node>>::first);
                next = node.children.emplace(place, letter, std::make_unique<Node>())->second.get();
            }
            path.push_back(next);
        }
        return path;
    }

    // The node and its direct children are enough, since each child already knows the ends of its
    // own subtree.
    static void Recount(Node& node) {
        node.first = node.last = node.own ? &node : nullptr;
        for (const auto& [letter, child] : node.children) {
            const auto order = [](const Node* end) { return end->own->order; };
            if (child->first && (!node.first || order(child->first) < order(node.first))) {
                node.first = child->first;
            }
            if (child->last && (!node.last || order(child->last) > order(node.last))) {
                node.last = child->last;
            }
        }
    }

    Node _root;
    std::uint64_t _lastOrder = 0;
};

NameTree& Anchors() {
    return PerRun<NameTree>();
}

// Gives a full name to look up, or an empty string when the caller must choose by prefix. Index 1
// stands for the bare id and 3 for "id_3", as in the names that `VerifyId` makes.
std::string NameFor(std::string_view id, std::optional<int> index) {
    if (id.empty() || Anchors().CountBeginningWith(id) == 0) {
        return std::string(AnchorManager::DEFAULT);
    }
    if (index) {
        const std::string exact = index == 1 ? std::string(id) : fmt::format("{}_{}", id, *index);
        if (Anchors().Contains(exact)) {
            return exact;
        }
    }
    return {};
}

} // namespace

void AnchorManager::Register(const std::string& id, Ref<Entity> entity) {
    if (!id.empty()) {
        Anchors().Add(id, std::move(entity));
    }
}

void AnchorManager::Unregister(const std::string& id) {
    Anchors().Remove(id);
}

std::string AnchorManager::VerifyId(const std::string& id) {
    std::string name = id;
    // Starting one past the count saves trying the suffixes in turn: with "x" and "x_2" taken,
    // "x_3" is tried first. A name such as "xy" counts too, so a number may be skipped.
    for (std::size_t suffix = Anchors().CountBeginningWith(id) + 1; Anchors().Contains(name); ++suffix) {
        name = fmt::format("{}_{}", id, suffix);
    }
    return name;
}

Entity* AnchorManager::GetAnchor(std::string_view id, std::optional<int> index) {
    const std::string name = NameFor(id, index);
    const Ref<Entity>* anchor = !name.empty() ? Anchors().Find(name)
                                : index == 1  ? Anchors().Earliest(id)
                                              : Anchors().Latest(id);
    return anchor ? anchor->Get() : nullptr;
}

bool AnchorManager::TryGetAnchor(std::string_view id, Ref<Entity>& target) {
    // The target is overwritten even when nothing is found, then with null. Success can also mean
    // the default anchor.
    target = GetAnchor(id);
    return static_cast<bool>(target);
}

void AnchorManager::Stop() {
    Anchors().Clear();
}

} // namespace Core::UI
