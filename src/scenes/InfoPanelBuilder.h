#pragma once

#include <string>

#include "core/SceneGlobals.h"
#include "panels/InfoPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/InfoPanelTemplate.h"
#include "scenes/SceneLabels.h"
#include "scenes/UiObject.h"

namespace scenes {

// Builds the panel's scene data: each part named as the panel's field, captions registered.
class PanelBuilder {
public:
    using InfoPanel = Orvenna::InfoPanel;
    using P = Orvenna::InfoPanel;

    PanelBuilder(InfoPanel& panel, SceneGlobals* globals) : panel_(panel), globals_(globals) {}

    // A section under parent: child 0 its content, child 1 its heading.
    engine::GameObject* Section(engine::Transform* parent, P::ObjectRef P::*field, const char* name,
                                const std::string& heading) {
        engine::GameObject* section = MakeUi(name, parent);
        section->tag = PanelSectionTag;
        MakeUi("Content", section->transform());
        engine::GameObject* title = MakeUi("Heading", section->transform());
        title->tag = PanelHeadingTag;
        Caption(title->transform(), heading);
        if (field != nullptr) {
            panel_.*field = section;
        }
        return section;
    }

    static engine::Transform* Content(engine::GameObject* section) {
        return section->transform()->GetChild(0);
    }

    engine::GameObject* Row(engine::Transform* parent, const std::string& name) {
        engine::GameObject* row = MakeUi(name, parent);
        row->tag = PanelRowTag;
        return row;
    }

    // A row with its caption.
    engine::GameObject* CaptionedRow(engine::Transform* parent, const std::string& caption) {
        engine::GameObject* row = Row(parent, caption + "Row");
        Caption(row->transform(), caption);
        return row;
    }

    // A caption pair named after its English text, translated with the scene.
    void Caption(engine::Transform* parent, const std::string& english) {
        const LabelPair pair = MakeNamedLabelPair(parent, english);
        pair.plain->gameObject()->SetActive(false);
        if (globals_ != nullptr) {
            RegisterLabels(*globals_, pair);
        }
    }

    // The label of a field with its rich copy when it has one; the copy is the one shown
    // until a language asks for the plain label.
    ui::Text* Label(engine::Transform* parent, P::TextRef P::*field) {
        const InfoPanel::RichCopy* copy = CopyOf(field);
        const std::string name = copy ? copy->plainName : "Label";
        auto* plain = MakeUi(name, parent)->AddComponent<ui::Text>();
        panel_.*field = plain;
        if (copy != nullptr) {
            plain->gameObject()->SetActive(false);
            panel_.*(copy->rich) = MakeUi(copy->richName, parent)->AddComponent<ui::RichText>();
        }
        return plain;
    }

    ui::Text* NamedLabel(engine::Transform* parent, const char* name, P::TextRef P::*field) {
        auto* label = MakeUi(name, parent)->AddComponent<ui::Text>();
        panel_.*field = label;
        return label;
    }

    ui::Image* Icon(engine::Transform* parent, const char* name, P::ImageRef P::*field) {
        auto* image = MakeUi(name, parent)->AddComponent<ui::Image>();
        if (field != nullptr) {
            panel_.*field = image;
        }
        return image;
    }

    engine::GameObject* Object(engine::Transform* parent, const char* name,
                               P::ObjectRef P::*field) {
        engine::GameObject* object = MakeUi(name, parent);
        panel_.*field = object;
        return object;
    }

    engine::GameObject* Button(engine::Transform* parent, const char* name,
                               P::ObjectRef P::*field) {
        engine::GameObject* button = Object(parent, name, field);
        button->AddComponent<ui::Image>();
        button->AddComponent<ui::Button>();
        return button;
    }

private:
    static const InfoPanel::RichCopy* CopyOf(P::TextRef P::*field) {
        for (const InfoPanel::RichCopy& copy : InfoPanel::RichCopies()) {
            if (copy.plain == field) {
                return &copy;
            }
        }
        return nullptr;
    }

    InfoPanel& panel_;
    SceneGlobals* globals_;
};

// The component list and the component sections, after the pair orbit.
void BuildComponentSections(PanelBuilder& build, Orvenna::InfoPanel& panel,
                            engine::Transform* parent);

// Binds the favourite buttons and places the tutorial's tooltips, after the buttons are built.
void BindPanelButtons(PanelBuilder& build, Orvenna::InfoPanel& panel, engine::Transform* view);

}  // namespace scenes
