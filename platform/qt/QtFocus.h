// The keyboard of shown forms and the component model kept in step, both ways: a control given the
// focus by code takes it in its widget too, a widget the user focuses (click, Tab) focuses its control
// with the control's enter and exit handling, and the form's navigation keys (Tab, Enter, Escape) go
// through the component model, which knows the tab order, the default buttons and the keys a
// control wants for itself.
#pragma once

void InstallQtFocusFollower();
void RemoveQtFocusFollower();
