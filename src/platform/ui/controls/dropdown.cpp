/*
 * Shows the options as a copy of a list template above an invisible backdrop that fills the root
 * canvas. Show builds both objects and keeps them in list_ and backdrop_; Hide discards both, and
 * a set list_ also means that the list is open. Each item and the backdrop carry a small click
 * component that calls Hide and then, for an item, SetValue. The options change only after Hide,
 * so open items do not outlive the options they were made from.
 */
#include "platform/ui/controls/dropdown.h"

#include <algorithm>

#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/graphics/text.h"

namespace Engine {

namespace {

// The backdrop sorts one lower, at 999,999, so it lies over canvases of lower order but under the
// list.
constexpr int kListOrder = 1'000'000;

/// Closes the list at a click, and selects its option if it has one.
class DropdownChoice : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override {
        if (!dropdown || event.button != PointerButton::Left) return;
        dropdown->Hide();
        // Hide deactivates the object this component sits on, and other code may run meanwhile, so
        // the handle is tested again.
        if (dropdown && option) dropdown->SetValue(*option);
    }

    Handle<Dropdown> dropdown;
    std::optional<int> option;
};

void AddChoice(SceneObject& object, Dropdown& dropdown, std::optional<int> option) {
    auto& choice = object.AddComponent<DropdownChoice>();
    choice.dropdown = dropdown;
    choice.option = option;
}

void BringToFront(SceneObject& object, int order) {
    auto& canvas = object.GetOrAddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    object.GetOrAddComponent<GraphicRaycaster>();
}

void LiftOntoScreen(RectTransform& list, const RectTransform& screen) {
    // With the screen's bottom at -300 and the list's at -340, `below` is 40 and the list moves up
    // by 40. The shift is measured in the screen's units, so it is turned into a world vector
    // before it is added to the position.
    const float below = screen.LocalRect().y - screen.InverseTransformPoint(list.WorldCorners().front()).y;
    if (below > 0) list.SetPosition(list.Position() + screen.LocalToWorld().MultiplyVector({0, below, 0}));
}

void Discard(Handle<SceneObject> object) {
    if (!object) return;
    // Hidden at once, without relying on when the destruction takes effect.
    object->SetActive(false);
    Destroy(object.Get());
}

}  // namespace

void Dropdown::SetValue(int value) {
    // The size is cast before the subtraction, so that no options give an upper bound of 0 and not
    // a wrapped number. With three options, 7 becomes 2.
    if (!Assign(value_, std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1)))) return;
    ShowCaption();
    onValueChanged(value_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    options_ = std::move(options);
    if (value_ >= static_cast<int>(options_.size())) value_ = 0;
    ShowCaption();
}

// In place, so that options added one at a time take a time that grows with their number, not its square.
void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Hide();
    options_.insert(options_.end(), options.begin(), options.end());
    ShowCaption();
}

Text* Dropdown::CaptionText() const {
    return captionText_.Get();
}

void Dropdown::SetCaptionText(Text* caption) {
    captionText_ = caption;
    ShowCaption();
}

void Dropdown::Show() {
    const Canvas* canvas = Canvas::Above(GetSceneObject());
    // Tested before the template, so a dropdown that cannot open now does not raise for a bad one.
    if (list_ || !canvas || !AcceptsInput()) return;
    const Toggle* item = listTemplate ? listTemplate->GetComponentInChildren<Toggle>(true) : nullptr;
    // The toggle's parent receives the items, so the toggle must not be the template itself: that
    // parent would then lie outside the copy.
    if (!item || &item->GetTransform() == listTemplate.Get()) {
        throw Error("the dropdown '{}' needs a list template with a toggle below it", Name());
    }

    SceneObject& list = Instantiate(listTemplate->GetSceneObject(), listTemplate->Parent());
    list_ = list;
    list.SetName("Dropdown List");
    AddItems(RectTransform::Of(list), list.GetComponentInChildren<Toggle>(true)->GetRectTransform());
    BringToFront(list, kListOrder);

    RectTransform& screen = canvas->RootCanvas().GetRectTransform();
    // Comes after AddItems, which may shorten the list and so move its lower edge.
    LiftOntoScreen(RectTransform::Of(list), screen);
    AddBackdrop(screen);
    list.SetActive(true);
}

void Dropdown::Hide() {
    // The member is emptied before the object goes, so a nested Hide finds nothing left to
    // discard.
    Discard(std::exchange(list_, nullptr));
    Discard(std::exchange(backdrop_, nullptr));
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) Show();
}

void Dropdown::OnSubmit() {
    Show();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Hide();
}

void Dropdown::ShowCaption() const {
    // The index is not checked here. SetValue and SetOptions keep value_ within the options, and
    // AddOptions only appends.
    if (captionText_) captionText_->SetText(options_.empty() ? "" : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::AddItems(RectTransform& list, RectTransform& model) {
    RectTransform& content = RectTransform::Of(model.Parent()->GetSceneObject());
    // Read before the anchors change, since they affect the rectangle. The offsets below then
    // restore this height at the top edge of the content.
    const float itemHeight = model.LocalRect().height;
    const float totalHeight = itemHeight * static_cast<float>(options_.size());
    model.SetAnchors({0, 1}, {1, 1});
    model.SetOffsets({0, -itemHeight}, {0, 0});

    // Walks a copy, so the loop stays valid if code run by the new items changes options_.
    for (int index = 0; const std::string& option : std::vector(options_)) {
        SceneObject& item = Instantiate(model.GetSceneObject(), &content);
        item.SetName(fmt::format("Item {}", index));
        RectTransform::Of(item).SetAnchoredPosition(model.AnchoredPosition() -
                                                    Vector2{0, itemHeight * static_cast<float>(index)});
        if (auto* label = item.GetComponentInChildren<Text>(true)) label->SetText(option);
        item.GetComponent<Toggle>()->SetIsOn(index == value_);
        AddChoice(item, *this, index++);
        item.SetActive(true);
    }
    // Only now, as the items are copied from it. It stays in the list, unseen.
    model.GetSceneObject().SetActive(false);

    // The list shrinks to few items but never grows: at height 20, three items cut a list of 150
    // to 60, while ten leave it at 150 with a content of 200.
    if (totalHeight < list.LocalRect().height) list.SetSize(1, totalHeight);
    content.SetSize(1, totalHeight);
}

void Dropdown::AddBackdrop(RectTransform& screen) {
    SceneObject& backdrop = SceneObject::New("Dropdown Backdrop", &screen);
    backdrop_ = backdrop;
    backdrop.SetLayer(GetSceneObject().Layer());
    RectTransform::Of(backdrop).Stretch();
    // Invisible, yet still a graphic that a click can land on.
    backdrop.AddComponent<Graphic>().GetRenderer().alpha = 0;
    BringToFront(backdrop, kListOrder - 1);
    AddChoice(backdrop, *this, std::nullopt);
}

}  // namespace Engine
