// The size of a text as the game draws it (the game's font, wrapped at a width), for layout
// tests. Kept apart from the widget headers: the renderer's and the widgets' headers both name
// a FillMethod and cannot meet in one file.
#pragma once

#include <cstddef>
#include <string>

#include <glm/vec2.hpp>

// Width and height in the units of pixelSize of text wrapped at maxWidth; lines gets the count.
// Fails the test (and gives zero) when the font cannot be read.
glm::vec2 MeasureGameText(const std::string& text, float pixelSize, float maxWidth, std::size_t& lines);
