/*
 * Checks the Event listener list and the widgets that raise such events. Each test adds listeners
 * that count or collect, then acts as a user would with calls like Tap and TypeText or sets values
 * from code, and compares the widget's state with the events raised. For the values tested here, a
 * setter raises its event only on a real change, and the WithoutNotify forms change the value
 * silently.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Event.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {

using WidgetEventsTest = UiTest;

TEST_F(WidgetEventsTest, EventRunsListenersInOrderAndSurvivesThrowingOnes) {
    ui::Event<int> event;
    std::vector<std::string> calls;
    event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    // Placed between the two others, so "c7" in the result shows that an exception ends just this
    // listener and not the whole Invoke.
    event.AddListener([](int) { throw std::runtime_error("boom"); });
    event.AddListener([&](int v) { calls.push_back("c" + std::to_string(v)); });

    event.Invoke(7);

    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "c7"}));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(WidgetEventsTest, ListenersChangedDuringInvokeTakeEffectNextTime) {
    ui::Event<> event;
    int first = 0, second = 0, added = 0;
    // Assigned after the first listener has been added. The lambda captures it by reference, so it
    // sees the real id by the time it runs.
    ui::ListenerId secondId = 0;
    event.AddListener([&] {
        ++first;
        event.RemoveListener(secondId);
        event.AddListener([&] { ++added; });
    });
    secondId = event.AddListener([&] { ++second; });

    event.Invoke();
    EXPECT_EQ(first, 1);
    // A removal counts at once, even for a listener still due in the running Invoke, while an
    // added listener waits for the next one.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);

    event.Invoke();
    // The first listener runs again here and adds a second copy, which has to wait in turn. So
    // just the copy from the first round runs, and the count is 1, not 2.
    EXPECT_EQ(added, 1);
}

TEST_F(WidgetEventsTest, SetListenerReplacesEveryEarlierListener) {
    ui::Event<> event;
    int old = 0, current = 0;
    event.AddListener([&] { ++old; });
    event.AddListener([&] { ++old; });
    event.SetListener([&] { ++current; });
    event.Invoke();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(event.GetListenerCount(), 1u);
}

TEST_F(WidgetEventsTest, ToggleRaisesItsEventsOnlyWhenTheValueChangesAndNotify) {
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<ui::Toggle>();
    std::vector<bool> values;
    int ons = 0, offs = 0;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    toggle->onToggleOn.AddListener([&] { ++ons; });
    toggle->onToggleOff.AddListener([&] { ++offs; });

    toggle->SetIsOn(true);
    toggle->SetIsOn(true);  // unchanged: no event
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);  // already off
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);

    // The first call gives true, the repeat nothing. The silent change to off leaves the next
    // SetIsOn(false) without effect, and the last two calls give true and false. The silent one
    // raised no off event either, hence two ons but one off.
    EXPECT_EQ(values, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(ons, 2);
    EXPECT_EQ(offs, 1);
}

TEST_F(WidgetEventsTest, TapFlipsAToggleOnlyWhenItCanBeUsed) {
    auto* object = engine::GameObject::Create("Toggle");
    auto* toggle = object->AddComponent<ui::Toggle>();
    int clicks = 0;
    toggle->onClick.AddListener([&] { ++clicks; });

    toggle->Tap();
    EXPECT_TRUE(toggle->isOn());

    toggle->interactable = false;
    toggle->Tap();
    EXPECT_TRUE(toggle->isOn());

    toggle->interactable = true;
    // The toggle's own flag is on again, but a CanvasGroup on its object can still block it. A
    // blocked tap raises no click, so the count stays at 1.
    object->AddComponent<ui::CanvasGroup>()->interactable = false;
    toggle->Tap();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetEventsTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<ui::ToggleGroup>();
    std::vector<ui::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* toggle =
            engine::GameObject::Create("T" + std::to_string(i))->AddComponent<ui::Toggle>();
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    engine::Loop::Step();  // the group starts: its first toggle goes on
    EXPECT_TRUE(toggles[0]->isOn());

    int offEvents = 0;
    // Added after the group has started, so the changes made at the start are not counted. Only
    // changes to off add to the count.
    toggles[0]->onValueChanged.AddListener([&](bool on) { offEvents += on ? 0 : 1; });
    // Turning one on makes the group turn the other off, and that change is notified like any
    // other.
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(offEvents, 1);

    // Turning the only one on off is refused unless the group allows it.
    toggles[2]->Tap();
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    toggles[2]->Tap();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetEventsTest, SliderClampsRoundsAndRaisesOnChange) {
    auto* slider = engine::GameObject::Create("Slider")->AddComponent<ui::Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The value is left as it was, so this adds nothing to values.
    slider->SetMaxValue(100);

    struct Case {
        float set;
        float expected;
    };
    // The second 42.5 is no change, 150 is cut to the maximum and -3 to the minimum of 0: four
    // calls, three events.
    const Case cases[] = {{42.5f, 42.5f}, {42.5f, 42.5f}, {150, 100}, {-3, 0}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(values, (std::vector<float>{42.5f, 100, 0}));

    slider->SetValue(40);
    slider->SetWholeNumbers(true);
    // Rounded to the nearest whole number, 8, and not cut down to 7.
    slider->SetValue(7.6f);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    slider->SetValueWithoutNotify(20);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    // The silent change to 20 added no entry, so the last one is still the 8.
    EXPECT_FLOAT_EQ(values.back(), 8);
    // The share of the range from 0 to 100: 20 / 100 = 0.2.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
}

TEST_F(WidgetEventsTest, ButtonClicksOnlyWhileActiveAndInteractable) {
    auto* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    button->Tap();
    button->Press();
    button->interactable = false;
    button->Press();
    button->interactable = true;
    object->SetActive(false);
    button->Press();

    // Tap and the first Press count once each. The Press on a button that is not interactable and
    // the one on an inactive object add nothing.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetEventsTest, InputFieldLimitsCharactersAndReportsEdits) {
    auto* field = engine::GameObject::Create("Input")->AddComponent<ui::InputField>();
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    field->SetCharacterLimit(4);

    field->Tap();
    // Four characters but five bytes in UTF-8, since the é takes two. It fits the limit of 4 only
    // when characters are counted, not bytes.
    field->TypeText("Véga");
    field->TypeText("x");  // over the limit: nothing changes
    // Leaving the field raises onEndEdit once with the text as it stands. The silent change to
    // "Sol" after it reaches neither list.
    field->DeactivateInputField();
    field->SetTextWithoutNotify("Sol");

    EXPECT_EQ(changes, (std::vector<std::string>{"Véga"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Véga"}));
    EXPECT_EQ(field->text(), "Sol");
}

}  // namespace
