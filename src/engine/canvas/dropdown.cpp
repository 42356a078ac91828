/*
 * Shows the chosen option as a caption and, while open, a list with one copied button per option.
 * `Choose` limits and shows a value in silence; `SetValue` adds the event. Picking an item,
 * pressing outside, replacing the options and disabling the dropdown all go through `Close`, which
 * removes the copies.
 */
#include "engine/canvas/dropdown.h"

#include "engine/canvas/hit_test.h"
#include "engine/scene/lifetime.h"

namespace engine {
namespace {

void ShowOption(const DropdownOption& option, Ref<TextBase> text, Ref<Image> image) {
    if (text) text->SetText(option.Text);
    if (!image) return;
    image->Sprite = option.Sprite;
    // An option without a sprite hides the image, and a later one with a sprite brings it back.
    image->SetEnabled(static_cast<bool>(option.Sprite));
}

}  // namespace

ENGINE_DESCRIBE(DropdownOption, Text, Sprite)
ENGINE_DESCRIBE(Dropdown, CaptionText, CaptionImage, List, Item, ItemText, ItemImage, OnValueChanged,
                ENGINE_STORED(Options, _options), ENGINE_STORED(Value, _value), IsOpen, Open, Close)

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    // Open items carry indices into the old options, so they must go first.
    Close();
    _options = std::move(options);
    // Raises no event, even if the value moves: going from five options to two turns 4 into 1
    // quietly.
    Choose(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    Choose(value);
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Dropdown::Choose(int value) {
    // Without options the caption is cleared, but the value stays for options set later.
    if (_options.empty()) return ShowOption({}, CaptionText, CaptionImage);
    _value = ClampInt(value, 0, static_cast<int>(_options.size()) - 1);
    ShowOption(_options[_value], CaptionText, CaptionImage);
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    // Five options with an item height of 40 make the list 200 high. The list is sized and filled
    // before it is switched on.
    List->SetSize({List->Size().x, RectTransformOf(*Item).Size().y * static_cast<float>(_options.size())});
    for (int i = 0; i < std::ssize(_options); ++i) AddItem(i);
    List->GetSceneObject().SetActive(true);
}

void Dropdown::AddItem(int index) {
    // Writes into the template itself, so that the copy made next already carries this option's
    // text and sprite.
    ShowOption(_options[index], ItemText, ItemImage);
    const Ref<Button> item = Instantiate(Item, List);
    SceneObject& object = item->GetSceneObject();
    object.SetName("Item" + std::to_string(index));
    _items.emplace_back(object);

    RectTransform& rect = RectTransformOf(object);
    const float height = RectTransformOf(*Item).Size().y;
    // Stretches the item across the top edge of the list and hangs it from there: at a height of
    // 40, index 2 sits at -80.
    rect.SetAnchorMin(Vector2::Up);
    rect.SetAnchorMax(Vector2::One);
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -height * static_cast<float>(index)});
    item->OnClick.AddListener(this, [this, index] {
        // Closes first, so listeners to the new value find the dropdown shut and may open it or
        // change its options.
        Close();
        SetValue(index);
    });
    object.SetActive(true);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // Empties `_items` before touching any item, so code that runs as an item is switched off
    // finds none left to close.
    for (const Ref<SceneObject> item : std::exchange(_items, {})) {
        if (item) item->SetActive(false);
        Destroy(item);
    }
    if (List) List->GetSceneObject().SetActive(false);
}

void Dropdown::WhenDisabled() {
    Control::WhenDisabled();
    Close();
}

void Dropdown::WhenClicked(const PointerEvent&) {
    // Needs no permission to close: a dropdown that was locked while open can still be shut.
    if (IsOpen()) return Close();
    if (IsInteractable()) Open();
}

void Dropdown::EachFrame() {
    if (IsOpen() && HitTest::WasPressedOutside(GetTransform())) Close();
}

}  // namespace engine
