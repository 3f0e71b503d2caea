/*
 * Defines the dialogs that inform or ask, each driven by a model that is filled in before it is
 * shown. The titled ones copy title and message to the screen in `BeforeShow`, so a later change
 * of the model is not seen until the next showing. The busy notice can also be refreshed while it
 * is up.
 */
#pragma once

#include "editor/Core.Interface.UISolution/Windows.h"

namespace Game::LevelEditor {

using Toolkit::Element;

struct MessageModel {
    std::string Message;
};

/// Says what the editor is busy with.
class MessageModalWindow final : public UISolution::ModalWindowOf<MessageModel> {
public:
    explicit MessageModalWindow(Element& root);

    /// After a change of the model.
    void Refresh() { _label->SetText(Model.Message); }

private:
    void BeforeShow() override { Refresh(); }

    Ref<Toolkit::Label> _label;
};

/// Appends the text of a dialog, which scrolls when it is long.
Toolkit::Label& AddMessage(Element& body);

/// Shows its model's `Title` and `Message`.
template <class TModel>
class TitledWindowOf : public UISolution::ModalWindowOf<TModel> {
protected:
    // The base is built first, so its body is there for the label. `this->` is needed because the
    // base depends on `TModel`, and a bare name would not be looked up in it.
    TitledWindowOf(Element& root, std::string name)
        : UISolution::ModalWindowOf<TModel>(root, std::move(name)), _label(AddMessage(this->Body())) {}

    /// `handler` may be empty.
    void HideAfter(const std::function<void()>& handler) {
        // The handler runs while the window is still up. An empty one is skipped, as calling it
        // would throw.
        if (handler) {
            handler();
        }
        this->Hide();
    }

private:
    void BeforeShow() override {
        this->SetTitle(this->Model.Title);
        _label->SetText(this->Model.Message);
    }

    Ref<Toolkit::Label> _label;
};

struct InfoMessageModel {
    std::string Title;
    std::string Message;
    std::function<void()> OkHandler;
};

class InfoModalWindow final : public TitledWindowOf<InfoMessageModel> {
public:
    explicit InfoModalWindow(Element& root);

private:
    // The OK button leads here too, so closing the window also runs the handler.
    void CloseClicked() override { HideAfter(Model.OkHandler); }
};

struct ConfirmationModalWindowModel {
    std::string Title;
    std::string Message;
    // Takes a single result, so each question needs a fresh one.
    CompletionSource<bool> Answer;
};

class ConfirmationModalWindow final : public TitledWindowOf<ConfirmationModalWindowModel> {
public:
    explicit ConfirmationModalWindow(Element& root);

private:
    // Closing counts as a no, so that the waiting code still gets an answer.
    void CloseClicked() override { Answer(false); }
    void Answer(bool yes);
};

struct YesNoModel {
    std::string Title = "Important Decision";
    std::string Message;
    std::function<void()> YesHandler;
    std::function<void()> NoHandler;
};

class YesNoModalWindow final : public TitledWindowOf<YesNoModel> {
public:
    explicit YesNoModalWindow(Element& root);

private:
    void CloseClicked() override { HideAfter(Model.NoHandler); }
};

} // namespace Game::LevelEditor
