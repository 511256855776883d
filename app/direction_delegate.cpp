/*
 * Edits a phase's direction cell with a combo box of Charge, Idle and Discharge, each item
 * carrying the direction's int as data, the value the model gives and receives.
 */
#include "app/direction_delegate.h"

#include <QComboBox>

#include "cycle/schedule.h"
#include "wording/phase_words.h"

QWidget* TDirectionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* choice = new QComboBox(parent);
    for (const TDirection direction : {TDirection::Charge, TDirection::Idle, TDirection::Discharge})
        choice->addItem(DirectionWord(direction), static_cast<int>(direction));
    // The choice counts as soon as it is made, not only when the cell loses the focus.
    connect(choice, &QComboBox::activated, this, [this, choice] { emit const_cast<TDirectionDelegate*>(this)->commitData(choice); });
    return choice;
}

void TDirectionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* choice = static_cast<QComboBox*>(editor);
    // findData gives -1 for a value not listed, which leaves the box with no current item.
    choice->setCurrentIndex(choice->findData(index.data(Qt::EditRole).toInt()));
}

void TDirectionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Writes the item's data, the direction's int, not its shown word.
    model->setData(index, static_cast<QComboBox*>(editor)->currentData(), Qt::EditRole);
}
