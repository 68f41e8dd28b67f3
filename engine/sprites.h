#pragma once
// The sprite engine in one include: an album of scene buffers, toons and decors, and pools
// of numbered sprites animated with dirty rectangles.

#include "album.h"
#include "numbers.h"
#include "pool.h"
#include "sprite.h"
#include "surface.h"
#include "tables.h"
#include "toon.h"
