#pragma once

#include "document/configlines.h"

#include <QString>

// Skill, buy and storage blocks move between the document and three memos as
// raw text. A memo text is lines each followed by CR LF (appending a line adds
// the line and then a break), so a memo filled by the loaders ends with a break.
//
// The loaders leave the document alone and return the memo texts; the stores
// change the document only when they succeed, so a failure leaves it as it was.
// Failures raise "List index out of bounds (n)" for the line that is missing.

namespace blocks {
inline constexpr QLatin1StringView kCommentPrefix{"##### "};
inline constexpr QLatin1StringView kSkillAnchor{"######## Block options ########"};
inline constexpr QLatin1StringView kSkillEnd{"autoSwitch_default_rightHand"};
inline constexpr QLatin1StringView kSmartHeal{"useSelf_skill_smartHeal"};
inline constexpr QLatin1StringView kBuyAnchor{"######## Autostorage/autosell ########"};
inline constexpr QLatin1StringView kBuyEnd{"sellAuto"};
inline constexpr QLatin1StringView kStorageAnchor{"relogAfterStorage"};
inline constexpr QLatin1StringView kStorageEnd{"########"};
inline constexpr QLatin1StringView kBuyStart{"buyAuto"};
inline constexpr QLatin1StringView kGetStart{"getAuto"};
inline constexpr int kBuyBlockLines = 7;
inline constexpr int kGetBlockLines = 5;

bool isSkillBlockStart(const QString& line);

// Appends one memo line (the line, then CR LF) to a memo text.
void appendMemoLine(QString& memo, const QString& line);
} // namespace blocks

struct TradeMemos {
    QString buy;
    QString store;
};

// Every skill block, with the comment line in front of it, in document order.
QString LoadSkillBlocks(const ConfigLines& lines);
// Every buy block and every get request, with their comment lines.
TradeMemos LoadTradeBlocks(const ConfigLines& lines);

// Replaces the skill area with the memo text. Without the area's anchor the
// document stays unchanged and the memo is not saved.
void StoreSkillBlocks(ConfigLines& lines, const QString& skillsMemo);
// Replaces the buy area, then the storage area.
void StoreTradeBlocks(ConfigLines& lines, const QString& buyMemo, const QString& storeMemo);

// The empty get request the user fills in, as memo text.
QString emptyGetRequest();
