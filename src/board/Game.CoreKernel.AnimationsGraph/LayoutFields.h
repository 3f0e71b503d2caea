#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphObjectView.h"

namespace Game::CoreKernel {

enum class LayoutRefFlags {
    Default = 0,
    AllowNull = 1,
    WaitForAnimationStart = 2,
    AllowConcurrent = 4,
    DontBlockInteractivity = 8,
};

/// What happens when a model has no view. Skipping wins over creating, and creating over allowing null.
enum class LayoutInjectViewFlags {
    None = 0,
    CreateIfNotExist = 1,
    AllowNull = 2,
    SkipAnimationIfNotExist = 4,
    /// Only tells the reader.
    WillBeDestroyedAfterAnimation = 8,
    DeactivateCreatedView = 16,
    CreateAndDeactivateIfNotExist = CreateIfNotExist | DeactivateCreatedView,
    Default = CreateIfNotExist,
};

template <class Flags>
concept LayoutFlags = std::same_as<Flags, LayoutRefFlags> || std::same_as<Flags, LayoutInjectViewFlags>;

template <LayoutFlags Flags>
constexpr Flags operator|(Flags a, Flags b) {
    return Flags(int(a) | int(b));
}

template <LayoutFlags Flags>
constexpr bool HasFlag(Flags flags, Flags flag) {
    return (int(flags) & int(flag)) != 0;
}

/// What `GraphAnim::DescribeLayout` fills: the models that an animation touches, and the members that get their views
/// just before it plays.
///
///     layout.Model("_block", _block).View("_blockView", _blockView);
///     layout.Model("_exit", _exit, LayoutRefFlags::AllowConcurrent);
///     layout.Models("_blocks", _blocks).Views("_views", _views, LayoutInjectViewFlags::AllowNull);
class LayoutFields {
public:
    struct RefSettings {
        std::string_view Name;
        std::vector<Object*> Objects;
        LayoutRefFlags Flags;
        float Delay;
    };

    struct ViewSettings {
        /// Index of the field that holds its models.
        std::size_t ModelField;
        std::string_view Name;
        LayoutInjectViewFlags Flags;
        /// Stores the view of the model with that index. False when it is of the wrong class.
        std::function<bool(std::size_t, GraphObjectView*)> Store;
    };

    struct SingleField {
        LayoutFields& Layout;
        std::size_t Index;

        template <class T>
        void View(std::string_view name, Ref<T>& member, LayoutInjectViewFlags flags = LayoutInjectViewFlags::Default) {
            Layout._views.push_back(
                {Index, name, flags, [&member](std::size_t, GraphObjectView* view) { return Assign(member, view); }});
        }
    };

    struct ListField {
        LayoutFields& Layout;
        std::size_t Index;

        template <class T>
        void Views(std::string_view name, std::vector<Ref<T>>& members,
                   LayoutInjectViewFlags flags = LayoutInjectViewFlags::Default) {
            members.resize(Layout._refs[Index].Objects.size());
            Layout._views.push_back({Index, name, flags, [&members](std::size_t index, GraphObjectView* view) {
                                         return Assign(members[index], view);
                                     }});
        }
    };

    template <class T>
    SingleField Model(std::string_view name, const std::shared_ptr<T>& model,
                      LayoutRefFlags flags = LayoutRefFlags::Default, float delay = 0) {
        return {*this, Add({name, {AsObject(model.get())}, flags, delay})};
    }

    template <class T>
    ListField Models(std::string_view name, const std::vector<std::shared_ptr<T>>& models,
                     LayoutRefFlags flags = LayoutRefFlags::Default, float delay = 0) {
        std::vector<Object*> objects;
        for (const auto& model : models) {
            objects.push_back(AsObject(model.get()));
        }
        return {*this, Add({name, std::move(objects), flags, delay})};
    }

    const std::vector<RefSettings>& Refs() const { return _refs; }
    const std::vector<ViewSettings>& Views() const { return _views; }

private:
    template <class T>
    static bool Assign(Ref<T>& member, GraphObjectView* view) {
        member = dynamic_cast<T*>(view);
        return member || !view;
    }

    std::size_t Add(RefSettings field) {
        field.Delay = std::max(field.Delay, 0.0f);
        _refs.push_back(std::move(field));
        return _refs.size() - 1;
    }

    std::vector<RefSettings> _refs;
    std::vector<ViewSettings> _views;
};

} // namespace Game::CoreKernel
