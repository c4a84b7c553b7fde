// Turns a character map into the cells of a floor, with the ground that it implies and the scenery around it.
#pragma once

namespace Velmora {

class CharacterMap;
struct FloorGrid;
struct MapLegend;

/// Appends to the grid's lists, in reading order. Throws for a mistake in the map.
void LayOutFloor(const CharacterMap& map, const MapLegend& legend, FloorGrid& grid);

}  // namespace Velmora
