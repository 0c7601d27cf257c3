#pragma once

#include "document/blocksections.h"

#include <array>
#include <optional>

// Stores memos as their changes, so that a save rewrites only the lines the
// player changed.
//
// Each memo line that came from the document knows its line there
// (MemoSource). A memo is compared with its source line by line, keeping
// blocks whole: a block is kept, removed or changed as a unit, so a line
// standing between two blocks is never pulled into one, and of two blocks
// with equal bodies, removing the first never keeps the second's lines under
// the first's opener. A kept line stays where it stands, unchanged; a removed
// line that has a document line leaves the document; inserted lines go, in
// their order, right after the document line of the nearest line before them
// in the source that has one (where it stood, if it was removed) - and right
// in front of a block's first kept line when they begin that block (a
// comment typed above it). Lines with no such line before them go where a
// whole memo would go (blocks::areaInsertionPoint), or, in a document without
// the memo's area, at its end after an empty line. Lines of an area the memo
// never showed (settings, comments, empty lines among the blocks) stay.
//
// The result is checked: loading the stored document must give exactly the
// memo's blocks, in the memo's order. When the finest edit does not (a comment typed above a
// block with other lines between them, two blocks merged into one), changed
// blocks are written whole, and failing that the whole memo.

// What each memo shows (indexed by blocks::Kind), as blocks::shownLines
// gives it; none stores nothing.
using MemoChanges = std::array<std::optional<QStringList>, blocks::kKindCount>;

// Stores `memos` into `doc` as their changes against `sources`, and moves
// every source onto the stored document: a stored memo's lines each get the
// line the save wrote them to. A memo whose lines equal its source's changes
// nothing. Raises an error naming the memo and line when a stored memo holds
// a block without "}"; nothing changes then.
void storeMemoChanges(ConfigLines& doc, std::array<MemoSource, blocks::kKindCount>& sources,
                      MemoChanges memos);
