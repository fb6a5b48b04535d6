// The keyboard focus of shown forms following the component model's: a control given the focus by
// code (a field that moves the user on) takes it in its widget too.
#pragma once

void InstallQtFocusFollower();
void RemoveQtFocusFollower();
