#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// A node that is reached by a path of keys, as a file is by the names of folders.
template <class TKey, class TValue>
class TreeNode {
public:
    using Entries = std::vector<std::pair<std::vector<TKey>, TValue>>;

    explicit TreeNode(TKey key = {}, TValue value = {}) : Key(std::move(key)), Value(std::move(value)) {}
    TreeNode(const TreeNode&) = delete;

    ~TreeNode() {
        for (const auto& [key, child] : _children) {
            child->_parent = nullptr;
        }
    }

    const TKey Key;
    TValue Value;

    TreeNode* Parent() const { return _parent; }
    int Count() const { return int(_children.size()); }
    const OrderedMap<TKey, std::shared_ptr<TreeNode>>& Children() const { return _children; }

    /// Null when there is no such child.
    std::shared_ptr<TreeNode> Get(const TKey& key) const {
        const auto* child = _children.Find(key);
        return child ? *child : nullptr;
    }

    /// The child, which is added if need be.
    std::shared_ptr<TreeNode> Fetch(const TKey& key) { return _children.contains(key) ? Get(key) : Add(key, {}); }

    std::shared_ptr<TreeNode> Add(TKey key, TValue value) {
        return Add(std::make_shared<TreeNode>(std::move(key), std::move(value)));
    }

    /// Takes the node, with all below it, from its former parent. A key that is in use is an `ArgumentError`.
    std::shared_ptr<TreeNode> Add(std::shared_ptr<TreeNode> node) {
        if (!_children.TryAdd(Require(node).Key, node)) {
            throw ArgumentError("A child with the same key has already been added.");
        }
        if (TreeNode* former = std::exchange(node->_parent, this)) {
            former->_children.erase(node->Key);
        }
        return node;
    }

    /// Depth first. Default keys are left out of the paths, and nodes with the default value give no entry.
    void Flatten(std::vector<TKey> keychain, Entries& entries) const {
        if (Key != TKey()) {
            keychain.push_back(Key);
        }
        if (Value != TValue()) {
            entries.emplace_back(keychain, Value);
        }
        for (const auto& [key, child] : _children) {
            child->Flatten(keychain, entries);
        }
    }

private:
    OrderedMap<TKey, std::shared_ptr<TreeNode>> _children;
    TreeNode* _parent = nullptr;
};

/// Stores values under paths of keys.
template <class TKey, class TValue>
class TreeRoot {
public:
    using Node = TreeNode<TKey, TValue>;

    Node Root;

    /// Searches only the first level.
    std::shared_ptr<Node> Get(const TKey& key) const { return Root.Get(key); }

    void Add(const std::vector<TKey>& keys, TValue value) {
        Node* node = &Root;
        for (const TKey& key : keys) {
            node = node->Fetch(key).get();
        }
        node->Value = std::move(value);
    }

    typename Node::Entries Flatten() const {
        typename Node::Entries entries;
        Root.Flatten({}, entries);
        return entries;
    }
};

} // namespace Core
