// The peers of push buttons, check boxes and radio buttons.
#pragma once

#include <memory>

#include "platform/qt/QtPeerBase.h"

class QAbstractButton;
class TCheckBox;
class TRadioButton;

// What a button takes beside its text: frame and margins, or indicator and spacing.
int ButtonChrome(const QAbstractButton& button);
// A button's caption has the control's width less the button's own chrome.
bool ButtonTextToFit(const QAbstractButton& button, const TControl& control, QString& text, int& room);

// Every kind of push button: the standard ones, the third-party ones, speed and tool buttons.
std::unique_ptr<TQtPeer> MakeButtonPeer(TControl& button);
std::unique_ptr<TQtPeer> MakeCheckBoxPeer(TCheckBox& box);
std::unique_ptr<TQtPeer> MakeRadioButtonPeer(TRadioButton& button);
