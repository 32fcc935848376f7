// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Acts on the next modal window of type Window that opens, as a user would, once it is the active modal
// window. Call before the action that opens it: a modal window blocks the test until it is answered.
// The wait ends with `context` when given, so a window that never came cannot be answered by a later test;
// else with the application.
template <typename Window>
void AnswerNextModal(std::function<void(Window&)> answer, QObject* context = nullptr)
{
    auto* poll = new QTimer(context ? context : QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll->deleteLater();
        poll->stop();
        answer(*window);
    });
    poll->start(10);
}

// Presses `button` (the box's default button when NoButton) in the next message box; records its text, and
// under it its informative text when it has one.
inline void AnswerNextMessageBox(QMessageBox::StandardButton button = QMessageBox::NoButton, QString* text = nullptr,
                                 QObject* context = nullptr)
{
    AnswerNextModal<QMessageBox>(
        [button, text](QMessageBox& box) {
            if (text)
                *text = box.informativeText().isEmpty() ? box.text() : box.text() + u'\n' + box.informativeText();
            QAbstractButton* pressed = box.defaultButton();
            if (button != QMessageBox::NoButton)
                pressed = box.button(button);
            if (!pressed)
                pressed = box.button(QMessageBox::Ok);
            pressed->click();
        },
        context);
}

// Hands the next pop-up menu that opens to `answer` once it is on screen; a menu runs its own loop too.
inline void AnswerNextMenu(std::function<void(QMenu&)> answer, QObject* context = nullptr)
{
    auto* poll = new QTimer(context ? context : QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        answer(*menu);
    });
    poll->start(10);
}

// Types the folder into the picker's name box and confirms it with Enter, or cancels the picker.
inline void AnswerNextPicker(const QString& typed, bool bConfirm, QString* shownTitle = nullptr,
                             QString* startFolder = nullptr)
{
    AnswerNextModal<QFileDialog>([=](QFileDialog& picker) {
        // Typing goes to the focused name box, as it does for a user; the box only tidies the list's
        // selection while it has the focus.
        auto* name = picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!QTest::qWaitForWindowActive(&picker) || !name->hasFocus()) {
            picker.reject();
            QFAIL("the picker's name box has no focus");
        }
        if (shownTitle)
            *shownTitle = picker.windowTitle();
        if (startFolder)
            *startFolder = picker.selectedFiles().value(0);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, typed);
        if (bConfirm)
            QTest::keyClick(name, Qt::Key_Return);
        else
            QTest::keyClick(&picker, Qt::Key_Escape);
    });
}
