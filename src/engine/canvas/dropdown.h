#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace engine {

/// One choice of a dropdown.
struct DropdownOption {
    std::string Text;
    Ref<engine::Sprite> Sprite;

    ENGINE_STRUCT(DropdownOption)
};

/// Shows the chosen option, and when clicked a list of all of them. A choice or a press elsewhere closes the list.
class Dropdown : public Control, public ClickHandler {
public:
    Ref<TextBase> CaptionText;
    Ref<Image> CaptionImage;
    /// An inactive panel below the dropdown's object. It is made as high as its items.
    Ref<RectTransform> List;
    /// An inactive child of the list, which is copied for each option, and the graphics in it that show the option.
    Ref<Button> Item;
    Ref<TextBase> ItemText;
    Ref<Image> ItemImage;
    SceneEvent<int> OnValueChanged;

    const std::vector<DropdownOption>& Options() const { return _options; }
    /// Raises nothing, even when the value has to move into the new range.
    void SetOptions(std::vector<DropdownOption> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Clamps to the options. Raises the event at once, and only for a real change.
    void SetValue(int value);

    bool IsOpen() const { return !_items.empty(); }
    void Open();
    void Close();

private:
    void WhenEnabled() override { Choose(_value); }
    void WhenDisabled() override;
    void WhenClicked(const PointerEvent&) override;
    void EachFrame() override;
    void Choose(int value);
    void AddItem(int index);

    std::vector<DropdownOption> _options;
    int _value = 0;
    std::vector<Ref<SceneObject>> _items;

    ENGINE_CLASS(Dropdown, Control)
};

}  // namespace engine
