#pragma once

#include "extras/ChangeTextColor.h"

// A colour switch that also tints the image of its own object behind the labels: a darker
// green when chosen, a dark blue when not.
class ChangeBackgroundColor : public ChangeTextColor {
public:
    void GreenTextColor() override;
    void GrayTextColor() override;

private:
    void PaintBackground(engine::Color color);
};
