#pragma once

#include "core/console/runtime_console.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/rects/ui_component.h"

namespace RuntimeConsole {

/// The console's buttons. It needs the children "FilterRegex" (an input field), "Close", "Clear", "Filter" and
/// "ClearRegex".
class ControlPanel final : public Engine::Component {
public:
    static constexpr std::string_view StoreKey = "filterRegex";

    void Close() { console->SetShowing(false); }
    void Clearlog() { console->Clear(); }
    /// Applies the typed filter and stores it for the next run.
    void Setfilter();
    void ClearRegex();
    /// Forgets the stored login, for a template to wire to a button.
    void ClearLogin();

    Engine::Handle<RuntimeConsole> console;

protected:
    void Start() override;

private:
    template <class T>
    T& RequireChild(std::string_view name) const;

    Engine::Handle<Engine::InputField> filterRegexInput_;
};

/// Opens the console when its button is clicked, and can be dragged out of the way.
class FloatButton final : public Engine::UiComponent, public Engine::DragHandler {
public:
    void OnBeginDrag(Engine::PointerEvent& event) override { SetDraggedPosition(event, true); }
    void OnDrag(Engine::PointerEvent& event) override { SetDraggedPosition(event, true); }
    void OnEndDrag(Engine::PointerEvent& event) override { SetDraggedPosition(event, false); }

    Engine::Handle<RuntimeConsole> console;

protected:
    void Start() override;

private:
    void onClick();
    void SetDraggedPosition(const Engine::PointerEvent& event, bool dragging);

    bool dragging_ = false;
};

}  // namespace RuntimeConsole
