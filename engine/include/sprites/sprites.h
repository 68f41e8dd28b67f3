#pragma once
// The sprite engine in one include: an album of scene buffers, toons and decors, and pools
// of numbered sprites animated with dirty rectangles.

#include <sprites/album.h>
#include <sprites/numbers.h>
#include <sprites/pool.h>
#include <sprites/services.h>
#include <sprites/sprite.h>
#include <sprites/surface.h>
#include <sprites/tables.h>
#include <sprites/toon.h>
