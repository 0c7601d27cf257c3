#pragma once

// Registers the program's built-in pictures. The resources live in a static
// library, whose unreferenced parts the linker would drop; calling this from
// every user keeps them. Cheap to call more than once.
void initLumsetResources();
