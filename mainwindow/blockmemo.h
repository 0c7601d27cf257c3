#pragma once

#include <QPlainTextEdit>

// A block memo: a plain text field whose paste and copy go through the
// memo's own form of its text (stand-ins, long lines folded, lines grouped in
// paragraphs; see memotext.h), so that a paste of megabytes costs what a load
// of the same text costs, and what is copied out is the text itself.
class BlockMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};
