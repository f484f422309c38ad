#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace ColorPickerUtil {

// The magnified square an eyedropper shows round the pointer: 2 x resolution + 1 cells a
// side, a grid over them and a marker on the centre cell.
class EyedropperPreview : public engine::Component {
public:
    engine::Ref<ui::RawImage> image;
    engine::Ref<ui::Image> grid;
    engine::Ref<ui::Image> gridCenter;
    float gridLineWidth = 2;
    int resolution = 5;

    // Cells a side.
    int CellCount() const { return 2 * resolution + 1; }
    // Sizes the centre marker to one cell and hands the grid's material its cell count and
    // line width.
    void RefreshGrid();

    void Awake() override { RefreshGrid(); }
    void OnEnable() override { RefreshGrid(); }
};

}  // namespace ColorPickerUtil
